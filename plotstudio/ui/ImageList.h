#pragma once
#include <QIcon>
#include <QPixmap>

// The 16 by 16 pictures of the tool buttons and menu items, by their index
// in the window's image list.
enum class ImageIndex { Save = 0, About = 1, Close = 2, Clear = 3, Digitize = 4, OpenPicture = 5 };

QIcon ImageListIcon(ImageIndex index);

// The program's own 128 by 128 picture, shown in the About box and used as
// the window's icon.
QPixmap ProgramPicture();
