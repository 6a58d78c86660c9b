#pragma once
#include <QIcon>
#include <QPixmap>

// The converter's pictures, drawn in code.
namespace Pictures {
QPixmap splash(int width, int height);
QPixmap about(int size);
QIcon open();
QIcon save();
QIcon convert();
}
