/*
 * Shows messages through one replaceable function, which is ShowMessageBox until
 * SetMessageFunction puts in another.
 */
#include "Messages.h"
#include <QMessageBox>

namespace {

MessageFunction& currentFunction()
{
    static MessageFunction function = ShowMessageBox;
    return function;
}

}

void ShowMessage(QWidget* parent, MessageKind kind, const QString& text)
{
    currentFunction()(parent, kind, text);
}

MessageFunction SetMessageFunction(MessageFunction function)
{
    // The previous function is moved out to the caller, who can put it back later.
    return std::exchange(currentFunction(), std::move(function));
}

void ShowMessageBox(QWidget* parent, MessageKind kind, const QString& text)
{
    QMessageBox box(kind == MessageKind::Error ? QMessageBox::Critical : QMessageBox::NoIcon,
                    QStringLiteral("Plot studio"), text, QMessageBox::Ok, parent);
    box.exec();
}
