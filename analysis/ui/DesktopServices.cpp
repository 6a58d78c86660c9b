/*
 * Connects the program's file dialogs, document opening and program starting to the desktop
 * through a set of replaceable functions. Filters arrive as one string of captions and patterns
 * separated by bars, and DialogFilters turns them into the form Qt's dialogs take.
 */
#include "DesktopServices.h"
#include <QDesktopServices>
#include <QFileDialog>
#include <QFileInfo>
#include <QProcess>

QStringList DialogFilters(const QString& filters)
{
    // "Data|*.a;*.b" becomes "Data (*.a *.b)". Parts are read in pairs, so a last caption without
    // patterns is dropped.
    const QStringList parts = filters.split(QLatin1Char('|'));
    QStringList result;
    for (qsizetype k = 0; k + 1 < parts.size(); k += 2) {
        // A caption that shows its patterns already ("bitmap file(*.bmp)")
        // is taken as it stands.
        if (parts[k].endsWith(QLatin1Char(')')) && parts[k].contains(QLatin1Char('('))) {
            result << parts[k];
            continue;
        }
        QString patterns = parts[k + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        result << parts[k] + QStringLiteral(" (") + patterns + QStringLiteral(")");
    }
    return result;
}

DesktopServices SystemDesktopServices()
{
    DesktopServices services;
    services.chooseFileToOpen = [](QWidget* parent, const QString& title, const QString& filters) -> std::optional<ChosenFile> {
        const QStringList offered = DialogFilters(filters);
        // value(0) gives an empty string when there are no filters, where an index would be out of
        // range.
        QString selected = offered.value(0);
        const QString path = QFileDialog::getOpenFileName(parent, title, QString(), offered.join(QStringLiteral(";;")), &selected);
        // An empty path means that the user cancelled.
        if (path.isEmpty())
            return std::nullopt;
        // The filter's number counts from 1: the second one gives 1 + 1 = 2. A selection not found
        // in the list gives -1, which is raised to 0 and so reported as 1.
        return ChosenFile{path, static_cast<int>(std::max<qsizetype>(offered.indexOf(selected), 0)) + 1};
    };
    services.chooseFileToSave = [](QWidget* parent, const QString& title, const QString& filters) -> std::optional<ChosenFile> {
        const QStringList offered = DialogFilters(filters);
        QString selected = offered.value(0);
        const QString path = QFileDialog::getSaveFileName(parent, title, QString(), offered.join(QStringLiteral(";;")),
                                                          &selected, QFileDialog::DontConfirmOverwrite);
        // The dialog does not ask before an existing file is chosen, so a path returned from here
        // may name one.
        if (path.isEmpty())
            return std::nullopt;
        return ChosenFile{path, static_cast<int>(std::max<qsizetype>(offered.indexOf(selected), 0)) + 1};
    };
    services.openDocument = [](const QUrl& document) { return QDesktopServices::openUrl(document); };
    services.startProgram = [](const QString& program) {
        // The program starts in its own folder and runs on independently of this process.
        return QProcess::startDetached(program, {}, QFileInfo(program).absolutePath());
    };
    return services;
}
