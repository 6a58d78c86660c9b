#pragma once
#include <functional>

class QWidget;

// A Construct command: as the general error handler, but a failure first
// returns the view to Idle (backToIdle restores its controls, the Language
// group and the drawing lock) so that the view stays usable.
bool RunConstruct(QWidget* parent, const std::function<void()>& construct,
                  const std::function<void()>& backToIdle);
