#pragma once

// Ctrl+A is the window's About command, yet in a text field or a number box
// a user presses it to select what is typed there. When the widget with the
// keyboard focus is such a field, its whole text is selected and true is
// returned; anywhere else nothing happens and the caller goes on with About.
bool SelectAllInFocusedField();
