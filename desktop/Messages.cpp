#include "Messages.h"
#include "Failure.h"
#include "TitleWidth.h"
#include <QGridLayout>
#include <QMessageBox>
#include <QRegularExpression>
#include <QScreen>
#include <algorithm>
#include <exception>
#include <new>

namespace {
MessageFunction& messageFunction()
{
    static MessageFunction function;
    return function;
}

MessageBoxLook& boxLook()
{
    static MessageBoxLook look;
    return look;
}

// The widest of the text's words, a file's path being one word.
int widestWord(const QFontMetrics& metrics, const QString& text)
{
    int widest = 0;
    for (const QString& word : text.split(QRegularExpression(QStringLiteral("\\s+")), Qt::SkipEmptyParts))
        widest = std::max(widest, metrics.horizontalAdvance(word));
    return widest;
}

QMessageBox::Icon iconOf(MessageKind kind)
{
    switch (kind) {
    case MessageKind::Error: return QMessageBox::Critical;
    case MessageKind::Information: return boxLook().informationIcon ? QMessageBox::Information : QMessageBox::NoIcon;
    case MessageKind::Plain: break;
    }
    return QMessageBox::NoIcon;
}
}

void SetMessageBoxLook(MessageBoxLook look)
{
    boxLook() = std::move(look);
}

MessageFunction SetMessageFunction(MessageFunction function)
{
    return std::exchange(messageFunction(), std::move(function));
}

namespace {
MessageWording& messageWording()
{
    static MessageWording wording;
    return wording;
}
}

void SetMessageWording(MessageWording wording)
{
    messageWording() = std::move(wording);
}

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text)
{
    const QString shown = messageWording() ? messageWording()(text) : text;
    if (messageFunction())
        messageFunction()(parent, kind, shown);
    else
        ShowMessageBox(parent, kind, shown);
}

void ShowMessageBox(QWidget* parent, MessageKind kind, const QString& text)
{
    const QString title = !boxLook().title.isEmpty() ? boxLook().title : parent ? parent->windowTitle() : QString();
    QMessageBox box(iconOf(kind), title, text, QMessageBox::Ok, parent);
    // A short message ("Ready") makes a box narrower than its title, which
    // the window manager then cuts: the box is kept as wide as its title
    // and the title bar's buttons need. A path, which the label would break
    // anywhere, is held on one line beside the icon, as far as the screen
    // allows.
    if (auto* grid = qobject_cast<QGridLayout*>(box.layout())) {
        constexpr int kIconAndMargins = 100;
        int wordRoom = widestWord(box.fontMetrics(), text) + kIconAndMargins;
        if (const QScreen* screen = box.screen())
            wordRoom = std::min(wordRoom, screen->availableGeometry().width() * 9 / 10);
        const int width = std::max(TitleWidth(box.fontMetrics(), title), wordRoom);
        grid->addItem(new QSpacerItem(width, 0, QSizePolicy::Minimum, QSizePolicy::Fixed), grid->rowCount(), 0, 1,
                      grid->columnCount());
    }
    box.exec();
}

QString CurrentFailureMessage()
{
    try {
        throw;
    } catch (const Failure& failure) {
        return failure.message();
    } catch (const std::bad_alloc&) {
        return QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        return QString::fromLocal8Bit(e.what());
    } catch (...) {
        return QStringLiteral("Unknown failure");
    }
}

bool RunCommand(QWidget* parent, const std::function<void()>& command, const std::function<void()>& beforeMessage)
{
    try {
        command();
        return true;
    } catch (...) {
        const QString message = CurrentFailureMessage();
        if (beforeMessage)
            beforeMessage();
        ShowMessage(parent, MessageKind::Error, message);
        return false;
    }
}
