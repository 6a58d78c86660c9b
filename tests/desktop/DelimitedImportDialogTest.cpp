// The import dialog of a delimited text file as a user meets it: the
// settings told from the file, the preview of the first rows, and a changed
// setting shown in the preview and handed back.
#include "DelimitedImportDialog.h"
#include "DesktopNames.h"
#include <QComboBox>
#include <QFile>
#include <QHeaderView>
#include <QSpinBox>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QtTest>

// The dialog is never shown or run here: its constructor must have read the file, and a value set
// from code must reach the preview before the setter returns.
class DelimitedImportDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir dir;

    // Writes the file both tests open: a remark, two header rows, 30 rows such as 19;19,5 and a
    // last row. The quoted "U; mean" holds the delimiter itself, so a split that ignored quotes
    // would find three columns there.
    QString logger()
    {
        QByteArray bytes = "# logger 3\r\nTime;\"U; mean\"\r\ns;V\r\n";
        for (int k = 0; k < 30; ++k)
            bytes += QByteArray::number(k) + ";" + QByteArray::number(k) + ",5\r\n";
        // In UTF-8 the byte C2 needs a continuation byte after it, and ";" is none.
        bytes += "\xC2;1\r\n";  // one byte of Windows-1251: the file is not UTF-8
        QFile file(dir.filePath("log.csv"));
        file.open(QIODevice::WriteOnly);
        file.write(bytes);
        return file.fileName();
    }

    template <class T>
    static T* find(QDialog& dialog, ObjectName name)
    {
        return dialog.findChild<T*>(name);
    }

private slots:
    void showsWhatTheFileTellsAndTheFirstRows()
    {
        DelimitedImportDialog dialog(logger(), QLatin1Char('.'));
        QCOMPARE(find<QComboBox>(dialog, DesktopNames::kDelimiter)->currentText(), QString("Semicolon (;)"));
        QCOMPARE(find<QComboBox>(dialog, DesktopNames::kDecimalMark)->currentText(), QString("Comma (,)"));
        QCOMPARE(find<QSpinBox>(dialog, DesktopNames::kHeaderRows)->value(), 2);
        QCOMPARE(find<QComboBox>(dialog, DesktopNames::kEncoding)->currentText(), QString("Windows-1251"));
        auto* preview = find<QTableWidget>(dialog, DesktopNames::kPreview);
        QCOMPARE(preview->rowCount(), DelimitedImportDialog::kPreviewRows);
        QCOMPARE(preview->columnCount(), 2);
        QCOMPARE(preview->horizontalHeaderItem(1)->text(), QString("U; mean, V"));
        // Row 19 stands in the file as 19,5: its comma is read as the decimal mark and the cell
        // shows the user's point.
        QCOMPARE(preview->item(19, 1)->text(), QString("19.5"));
    }

    void aChangedSettingIsPreviewedAndHandedBack()
    {
        DelimitedImportDialog dialog(logger(), QLatin1Char('.'));
        // With no header rows the two header lines become rows 0 and 1, so the first data row,
        // 0;0,5, moves to row 2. The "#" line still stays out.
        find<QSpinBox>(dialog, DesktopNames::kHeaderRows)->setValue(0);
        find<QComboBox>(dialog, DesktopNames::kDecimalMark)->setCurrentIndex(0);
        auto* preview = find<QTableWidget>(dialog, DesktopNames::kPreview);
        QCOMPARE(preview->horizontalHeaderItem(0)->text(), QString("Column 1"));
        QCOMPARE(preview->item(0, 1)->text(), QString("U; mean"));
        QCOMPARE(preview->item(2, 1)->text(), QString("0,5"));  // "," is no decimal mark now
        // Delimiter and encoding were not touched, so they come back as told from the file.
        const DelimitedTextChoice choice = dialog.choice();
        QCOMPARE(*choice.delimiter, ';');
        QCOMPARE(*choice.decimalMark, '.');
        QCOMPARE(*choice.headerRows, 0);
        QVERIFY(choice.encoding == TextEncoding::Windows1251);
    }
};

QTEST_MAIN(DelimitedImportDialogTest)
#include "DelimitedImportDialogTest.moc"
