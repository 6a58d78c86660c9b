/*
 * Lets the user correct the guessed settings of a delimited text file while watching their effect.
 * The constructor has the file examined once, fills the controls with what was found and then
 * hands over to showPreview, which reads the first rows again at every change with the settings
 * choice() collects. Box indexes stand for array positions, so the arrays and the order of the
 * items must stay in step.
 */
#include "DelimitedImportDialog.h"
#include "DesktopNames.h"
#include "Failure.h"
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFileInfo>
#include <QFormLayout>
#include <QHeaderView>
#include <QLabel>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>

namespace {

// The order is that of the captions in the constructor, and choice() turns a box index back into a
// character through it: index 2 is the tab.
constexpr char kDelimiters[] = {',', ';', '\t', ' '};
const struct {
    TextEncoding encoding;
    const char* caption;
} kEncodings[] = {{TextEncoding::Utf8, "UTF-8"}, {TextEncoding::Windows1251, "Windows-1251"}};

QComboBox* newBox(ObjectName name, QWidget* parent)
{
    auto* box = new QComboBox(parent);
    box->setObjectName(name);
    return box;
}

}

DelimitedImportDialog::DelimitedImportDialog(const QString& path, QChar decimalSeparator,
                                             const DelimitedImportCaptions& captions, QWidget* parent)
    : QDialog(parent), path_(path), decimalSeparator_(decimalSeparator)
{
    setObjectName(DesktopNames::kDelimitedImportDialog);
    setWindowTitle(captions.title.arg(QFileInfo(path).fileName()));

    // What the file says of itself: the whole file is looked through once
    // to tell its encoding.
    TDataTable first;
    // Empty settings leave everything to be told from the file. Only the format is kept; the rows
    // in first are dropped, as showPreview reads its own. A failure here leaves the constructor
    // before the dialog can be shown.
    const DelimitedTextFormat found = PreviewDelimitedTextFile(path, first, decimalSeparator, {}, kPreviewRows).format;

    delimiter_ = newBox(DesktopNames::kDelimiter, this);
    const QString delimiterCaptions[] = {captions.comma, captions.semicolon, captions.tab, captions.spaces};
    for (std::size_t k = 0; k < std::size(kDelimiters); ++k) {
        delimiter_->addItem(delimiterCaptions[k]);
        // If no entry matches, the box stays on its first item, the comma.
        if (kDelimiters[k] == found.delimiter)
            delimiter_->setCurrentIndex(static_cast<int>(k));
    }
    decimalMark_ = newBox(DesktopNames::kDecimalMark, this);
    decimalMark_->addItems({captions.point, captions.comma});
    // Index 0 is the point and 1 the comma; choice() reads the box by the same rule.
    decimalMark_->setCurrentIndex(found.decimalMark == ',' ? 1 : 0);
    headerRows_ = new QSpinBox(this);
    headerRows_->setObjectName(DesktopNames::kHeaderRows);
    // The range also limits what was found: a count of 12 would be set as 9.
    headerRows_->setRange(0, 9);
    headerRows_->setValue(found.headerRows);
    encoding_ = newBox(DesktopNames::kEncoding, this);
    if (found.encoding == TextEncoding::Utf16Or32) {
        // A marked file is read as its mark says.
        encoding_->addItem(QStringLiteral("UTF-16 (marked)"));
        // The disabled state is more than looks: choice() takes it as the sign to leave the
        // encoding unset.
        encoding_->setEnabled(false);
    } else {
        for (const auto& each : kEncodings) {
            encoding_->addItem(QString::fromLatin1(each.caption));
            // The item just added is the last one, so its index is count() - 1.
            if (each.encoding == found.encoding)
                encoding_->setCurrentIndex(encoding_->count() - 1);
        }
    }

    auto* settings = new QFormLayout;
    settings->addRow(captions.delimiter, delimiter_);
    settings->addRow(captions.decimalMark, decimalMark_);
    settings->addRow(captions.headerRows, headerRows_);
    settings->addRow(captions.encoding, encoding_);

    preview_ = new QTableWidget(this);
    preview_->setObjectName(DesktopNames::kPreview);
    preview_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    preview_->verticalHeader()->setDefaultSectionSize(20);
    failure_ = new QLabel(this);
    failure_->setObjectName(DesktopNames::kPreviewFailure);
    failure_->setWordWrap(true);
    failure_->hide();

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(settings);
    layout->addWidget(new QLabel(captions.preview.arg(kPreviewRows), this));
    layout->addWidget(preview_, 1);
    layout->addWidget(failure_);
    layout->addWidget(buttons);
    resize(720, 560);

    // Connected only after the controls are filled, so setting them up does not read the file once
    // per control; the one call below draws the first preview.
    for (QComboBox* box : {delimiter_, decimalMark_, encoding_})
        connect(box, &QComboBox::currentIndexChanged, this, &DelimitedImportDialog::showPreview);
    connect(headerRows_, &QSpinBox::valueChanged, this, &DelimitedImportDialog::showPreview);
    showPreview();
}

DelimitedTextChoice DelimitedImportDialog::choice() const
{
    DelimitedTextChoice choice;
    // A box with nothing selected reports -1; max turns that into the first entry instead of an
    // index before the array.
    choice.delimiter = kDelimiters[std::max(delimiter_->currentIndex(), 0)];
    choice.decimalMark = decimalMark_->currentIndex() == 1 ? ',' : '.';
    choice.headerRows = headerRows_->value();
    // For a marked file the box holds a single item that is not in kEncodings, so its index must
    // not be looked up there.
    if (encoding_->isEnabled())
        choice.encoding = kEncodings[std::max(encoding_->currentIndex(), 0)].encoding;
    return choice;
}

void DelimitedImportDialog::showPreview()
{
    TDataTable table;
    // A failure is shown inside the dialog and does not leave it, so the user can go on to try
    // other settings.
    try {
        PreviewDelimitedTextFile(path_, table, decimalSeparator_, choice(), kPreviewRows);
        failure_->hide();
    } catch (const Failure& failure) {
        failure_->setText(failure.message());
        failure_->show();
    }
    // The names as the grid's header, the rows below them as its rows.
    const int columns = table.ColCount();
    // Row 0 of the table holds the names, so 21 table rows give 20 in the grid, and grid row r
    // shows table row r + 1.
    const int rows = table.RowCount() - 1;
    // Deletes the old items and headers but keeps the old size, hence the new counts right after
    // it.
    preview_->clear();
    preview_->setColumnCount(columns);
    preview_->setRowCount(rows);
    QStringList names;
    for (int c = 0; c < columns; ++c)
        names << table.Cells(c, 0);
    preview_->setHorizontalHeaderLabels(names);
    // The grid takes ownership of each item and deletes it at the next clear().
    for (int r = 0; r < rows; ++r)
        for (int c = 0; c < columns; ++c)
            preview_->setItem(r, c, new QTableWidgetItem(table.Cells(c, r + 1)));
}

std::optional<DelimitedTextChoice> ChooseDelimitedImport(QWidget* parent, const QString& path, QChar decimalSeparator,
                                                         const DelimitedImportCaptions& captions)
{
    DelimitedImportDialog dialog(path, decimalSeparator, captions, parent);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    // The dialog is closed but still alive here, so its controls can still be read.
    return dialog.choice();
}
