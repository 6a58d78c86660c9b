#include "ImageList.h"
#include <QString>

// The pictures are compiled into this library; a static library's resources
// must be registered by hand, or the linker drops them. (Outside any
// namespace: the registration names a function of the global one.)
static void registerPictures()
{
    static const bool registered = [] {
        Q_INIT_RESOURCE(plotstudio);
        return true;
    }();
    Q_UNUSED(registered);
}

QIcon ImageListIcon(ImageIndex index)
{
    registerPictures();
    static const char* const kFiles[] = {"save", "about", "close", "clear", "digitize", "open"};
    return QIcon(QStringLiteral(":/plotstudio/%1.png").arg(QLatin1String(kFiles[static_cast<int>(index)])));
}

QPixmap ProgramPicture()
{
    registerPictures();
    return QPixmap(QStringLiteral(":/plotstudio/program.png"));
}
