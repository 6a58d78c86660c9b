#include "ConverterDialogs.h"
#include <QFileDialog>
#include <QMessageBox>

// .ods files open through the workbook filter as well: its reader tells
// the format by the content.
const char* const kOpenFilters[3] = {"Excel files (*.xls *.xlsx *.ods)", "TORVELL system data base (*.tsdb)", "Txt files (*.txt)"};
const char* const kSaveFilters[2] = {"TORVELL system data base (*.tsdb)", "Excel files (*.xls *.xlsx)"};

namespace {

template <std::size_t N>
QStringList filterList(const char* const (&filters)[N])
{
    QStringList list;
    for (const char* filter : filters)
        list << QString::fromLatin1(filter);
    return list;
}

std::optional<FileChoice> run(QFileDialog& dialog, const QStringList& filters, int selected = 0)
{
    dialog.setNameFilters(filters);
    dialog.selectNameFilter(filters[selected]);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return FileChoice{dialog.selectedFiles().front(), static_cast<int>(filters.indexOf(dialog.selectedNameFilter())) + 1};
}

}

ConverterDialogs ConverterDialogs::standard()
{
    ConverterDialogs dialogs;
    dialogs.open = [](QWidget* parent) {
        QFileDialog dialog(parent, QStringLiteral("Open data base"));
        dialog.setAcceptMode(QFileDialog::AcceptOpen);
        dialog.setFileMode(QFileDialog::ExistingFile);
        return run(dialog, filterList(kOpenFilters));
    };
    dialogs.save = [](QWidget* parent, const QString& defaultSuffix) {
        QFileDialog dialog(parent, QStringLiteral("Save as..."));
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix(defaultSuffix);
        // Once an extension is offered, the dialog opens on its filter, and
        // the extension follows the filter the user chooses: a name typed
        // under the data-base filter never gets ".xlsx".
        if (!defaultSuffix.isEmpty())
            QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
                dialog.setDefaultSuffix(filter == QLatin1String(kSaveFilters[0]) ? QStringLiteral("tsdb") : QStringLiteral("xlsx"));
            });
        return run(dialog, filterList(kSaveFilters), defaultSuffix == QLatin1String("xlsx") ? 1 : 0);
    };
    dialogs.message = [](QWidget* parent, MessageKind kind, const QString& text) {
        const QMessageBox::Icon icon = kind == MessageKind::Error ? QMessageBox::Critical
            : kind == MessageKind::Information                     ? QMessageBox::Information
                                                                   : QMessageBox::NoIcon;
        QMessageBox box(icon, parent ? parent->windowTitle() : QString(), text, QMessageBox::Ok, parent);
        box.exec();
    };
    return dialogs;
}
