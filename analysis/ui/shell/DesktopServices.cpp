/*
 * Supplies the working set of functions behind DesktopServices, the table of callbacks through
 * which the main window reaches dialogs and other programs. SystemDesktopServices fills every
 * callback with a lambda that keeps no state, so the struct can be copied or have single entries
 * replaced. The file callbacks pass their filter text through DialogFilters, and the import dialog
 * gets its captions afresh at each call, so a change of language shows the next time it opens.
 */
#include "DesktopServices.h"
#include "AddedCaptions.h"
#include "DelimitedImportDialog.h"
#include <QDesktopServices>
#include <QFileInfo>
#include <QMessageBox>
#include <QProcess>

QStringList DialogFilters(const QString& filters)
{
    const QStringList parts = filters.split(QLatin1Char('|'));
    QStringList result;
    // Steps over whole pairs; a caption left without patterns is dropped. "A|*.a|B" splits into
    // three parts and gives the one filter "A (*.a)".
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        // A caption that shows its patterns already ("bitmap file(*.bmp)")
        // is taken as it stands.
        if (parts[k].endsWith(QLatin1Char(')')) && parts[k].contains(QLatin1Char('('))) {
            // The patterns half of the pair is skipped too, or they would show twice.
            result << parts[k];
            continue;
        }
        QString patterns = parts[k + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << parts[k] + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return result;
}

DelimitedImportCaptions DelimitedImportDialogCaptions()
{
    DelimitedImportCaptions captions;
    // The built-in caption goes in as the second argument and is then overwritten by the answer,
    // so each field must still hold its default when it is taken.
    const auto take = [](QString& caption, const char* name) {
        caption = AddedCaptions::current().text(QString::fromLatin1(name), caption);
    };
    take(captions.title, "DelimitedImportDialogTitle");
    take(captions.delimiter, "DelimitedImportDelimiter");
    take(captions.decimalMark, "DelimitedImportDecimalMark");
    take(captions.headerRows, "DelimitedImportHeaderRows");
    take(captions.encoding, "DelimitedImportEncoding");
    take(captions.preview, "DelimitedImportPreview");
    take(captions.comma, "DelimitedImportComma");
    take(captions.semicolon, "DelimitedImportSemicolon");
    take(captions.tab, "DelimitedImportTab");
    take(captions.spaces, "DelimitedImportSpaces");
    take(captions.point, "DelimitedImportPoint");
    return captions;
}

DesktopServices SystemDesktopServices()
{
    DesktopServices services;
    services.chooseFileToOpen = [](QWidget* parent, const QString& title, const QString& filters) {
        return RunFileDialog(parent, FileDialog::open(title, DialogFilters(filters)));
    };
    // The picture and project commands add their own extensions to the
    // chosen name and decide themselves about an existing file.
    services.chooseFileToSave = [](QWidget* parent, const QString& title, const QString& filters) {
        FileDialog dialog = FileDialog::save(title, DialogFilters(filters));
        dialog.confirmOverwrite = false;
        return RunFileDialog(parent, dialog);
    };
    services.chooseDelimitedImport = [](QWidget* parent, const QString& path, QChar decimalSeparator) {
        return ChooseDelimitedImport(parent, path, decimalSeparator, DelimitedImportDialogCaptions());
    };
    services.askToSaveAnalysis = [](QWidget* parent, const QString& question) {
        QMessageBox box(QMessageBox::Question, parent ? parent->windowTitle() : QString(), question,
                        QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent);
        box.setDefaultButton(QMessageBox::Save);
        // Escape or closing the box lands in the default branch, so dismissing the question does
        // not discard the analysis.
        switch (box.exec()) {
        case QMessageBox::Save: return UnsavedAnswer::Save;
        case QMessageBox::Discard: return UnsavedAnswer::Discard;
        default: return UnsavedAnswer::Cancel;
        }
    };
    services.openDocument = [](const QUrl& document) { return QDesktopServices::openUrl(document); };
    services.startProgram = [](const QString& program) {
        // The program gets no arguments and its own folder as working directory, and being
        // detached it runs on after this one ends.
        return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
    };
    return services;
}
