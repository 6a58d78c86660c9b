#pragma once
#include "DelimitedTextFile.h"
#include <QDialog>
#include <QString>
#include <optional>

// What the dialog says, in the language of the program that shows it.
struct DelimitedImportCaptions {
    QString title = QStringLiteral("Import %1");  // %1: the file's name
    QString delimiter = QStringLiteral("Delimiter");
    QString decimalMark = QStringLiteral("Decimal mark");
    QString headerRows = QStringLiteral("Header rows");
    QString encoding = QStringLiteral("Encoding");
    QString preview = QStringLiteral("The first %1 rows as they will be read:");  // %1: their number
    QString comma = QStringLiteral("Comma (,)");
    QString semicolon = QStringLiteral("Semicolon (;)");
    QString tab = QStringLiteral("Tab");
    QString spaces = QStringLiteral("Spaces");
    QString point = QStringLiteral("Point (.)");
};

class QComboBox;
class QLabel;
class QSpinBox;
class QTableWidget;

// The import dialog of a delimited text file: the delimiter, decimal mark,
// header rows and encoding told from the file, each changeable, and the
// first rows as they will be read with them, shown again at every change.
// Its controls are named as DesktopNames says.
class DelimitedImportDialog : public QDialog {
public:
    static constexpr int kPreviewRows = 20;

    DelimitedImportDialog(const QString& path, QChar decimalSeparator, const DelimitedImportCaptions& captions = {},
                          QWidget* parent = nullptr);

    // The settings as the user left them.
    DelimitedTextChoice choice() const;

private:
    void showPreview();

    QString path_;
    QChar decimalSeparator_;
    QComboBox* delimiter_;
    QComboBox* decimalMark_;
    QSpinBox* headerRows_;
    QComboBox* encoding_;
    QTableWidget* preview_;
    QLabel* failure_;
};

// Runs the dialog modally: the settings on OK, nullopt on Cancel. A file
// that cannot be read fails as the reader does, before anything is shown.
std::optional<DelimitedTextChoice> ChooseDelimitedImport(QWidget* parent, const QString& path, QChar decimalSeparator,
                                                         const DelimitedImportCaptions& captions = {});
