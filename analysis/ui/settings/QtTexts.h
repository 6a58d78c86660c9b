#pragma once
#include <QString>

// The toolkit's own texts (the file dialogs' buttons and labels, the
// message boxes' buttons) in the language of the captions: Russian takes
// the toolkit's Russian translation where it is installed, any other
// language its English texts.
void FollowLanguageInQtTexts(const QString& lan);
