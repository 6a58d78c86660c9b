#include "ConverterDialogs.h"
#include "DelimitedImportDialog.h"
#include <QFileDialog>

// .ods files open through the workbook filter as well: its reader tells
// the format by the content.
const char* const kOpenFilters[4] = {"Excel files (*.xls *.xlsx *.ods)", "TORVELL system data base (*.tsdb)",
                                     "Txt files (*.txt)", "Delimited text (*.csv *.tsv)"};
const char* const kSaveFilters[3] = {"TORVELL system data base (*.tsdb)", "Excel files (*.xls *.xlsx)",
                                     "Delimited text (*.csv)"};

namespace {

template <std::size_t N>
QStringList filterList(const char* const (&filters)[N])
{
    QStringList list;
    for (const char* filter : filters)
        list << QString::fromLatin1(filter);
    return list;
}

}

ConverterDialogs ConverterDialogs::standard()
{
    ConverterDialogs dialogs;
    dialogs.open = [](QWidget* parent) {
        return RunFileDialog(parent, FileDialog::open(QStringLiteral("Open data base"), filterList(kOpenFilters)));
    };
    dialogs.save = [](QWidget* parent, const QString& defaultSuffix) {
        FileDialog dialog = FileDialog::save(QStringLiteral("Save as..."), filterList(kSaveFilters), defaultSuffix);
        dialog.selectedFilter = defaultSuffix == QLatin1String("xlsx")  ? 1
                                : defaultSuffix == QLatin1String("csv") ? 2
                                                                        : 0;
        // The toolbar's format box has chosen the filter.
        dialog.remembersFilter = false;
        // Once an extension is offered, the dialog opens on its filter, and
        // the extension follows the filter the user chooses: a name typed
        // under the data-base filter never gets ".xlsx".
        return RunFileDialog(parent, dialog, [&defaultSuffix](QFileDialog& box) {
            if (defaultSuffix.isEmpty())
                return;
            QObject::connect(&box, &QFileDialog::filterSelected, &box, [&box](const QString& filter) {
                box.setDefaultSuffix(filter == QLatin1String(kSaveFilters[0])   ? QStringLiteral("tsdb")
                                     : filter == QLatin1String(kSaveFilters[2]) ? QStringLiteral("csv")
                                                                                : QStringLiteral("xlsx"));
            });
        });
    };
    dialogs.importDelimited = [](QWidget* parent, const QString& path, QChar decimalSeparator) {
        return ChooseDelimitedImport(parent, path, decimalSeparator);
    };
    return dialogs;
}
