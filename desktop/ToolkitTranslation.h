#pragma once

// The toolkit's own texts (file dialogs' buttons and labels, message boxes'
// buttons) in the language of the user's messages locale (LC_ALL, else
// LC_MESSAGES, else LANG): the toolkit's translation for it where one is
// installed, its English texts otherwise. For the programs whose captions
// follow no option of their own.
void InstallToolkitTranslation();
