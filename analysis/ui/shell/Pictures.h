#pragma once
#include <QIcon>
#include <QPixmap>

// The pictures of the analysis program, drawn in code: the toolbar and menu
// icons, the splash picture and the About box picture.
enum class ToolIcon { OpenDataBase, OpenProject, SaveProject, SavePicture, Print, Options, Help, About, Exit };

QIcon ToolIconPicture(ToolIcon icon);
// 831 x 263: the splash window's whole client area.
QPixmap SplashPicture();
// 128 x 128.
QPixmap AboutPicture();
