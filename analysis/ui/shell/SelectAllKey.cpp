/*
 * Tries the focused widget against each kind of text field in turn and calls selectAll() on the
 * first that matches; the result tells the caller whether the key was used.
 */
#include "SelectAllKey.h"
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

bool SelectAllInFocusedField()
{
    QWidget* focused = QApplication::focusWidget();
    // An editable chooser keeps the focus on itself, not on its text field.
    if (auto* box = qobject_cast<QComboBox*>(focused); box && box->lineEdit())
        focused = box->lineEdit();
    if (auto* field = qobject_cast<QLineEdit*>(focused)) {
        field->selectAll();
        return true;
    }
    if (auto* number = qobject_cast<QAbstractSpinBox*>(focused)) {
        number->selectAll();
        return true;
    }
    if (auto* text = qobject_cast<QTextEdit*>(focused)) {
        text->selectAll();
        return true;
    }
    if (auto* plain = qobject_cast<QPlainTextEdit*>(focused)) {
        plain->selectAll();
        return true;
    }
    // Also reached when nothing has the focus: qobject_cast turns a null pointer into null, so
    // every test above fails.
    return false;
}
