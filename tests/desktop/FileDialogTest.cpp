// The toolkit's own file dialog as the programs run it: the filter a dialog
// was left on is where the next one starts, also after a restart (a new
// memory reading the store), and each dialog keeps its own.
#include "FileDialog.h"
#include "SettingsStore.h"
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

namespace {
const QStringList kOpenData{"Excel files (*.xls *.xlsx *.ods)", "TORVELL system data base (*.tsdb)", "TXT (*.txt)",
                            "Delimited text (*.csv *.tsv)"};
const QStringList kPictures{"bitmap file (*.bmp)", "PNG picture (*.png)", "PDF document (*.pdf)"};
}

class FileDialogTest : public QObject {
    Q_OBJECT
    QTemporaryDir config;

    // Runs the dialog: it reports the filter it opened on, then the user
    // picks `choose` (when given) and accepts `file`.
    QString run(const FileDialog& dialog, const QString& file, const QString& choose = {})
    {
        QString openedOn;
        RunFileDialog(nullptr, dialog, [&](QFileDialog& box) {
            box.setOption(QFileDialog::DontUseNativeDialog);
            openedOn = box.selectedNameFilter();
            QTimer::singleShot(0, &box, [&box, file, choose] {
                if (!choose.isEmpty())
                    box.selectNameFilter(choose);
                box.selectFile(file);
                QMetaObject::invokeMethod(&box, "accept");
            });
        });
        return openedOn;
    }

private slots:
    void initTestCase()
    {
        qputenv("XDG_CONFIG_HOME", config.path().toUtf8());
        SettingsAccessor accessor;
        accessor.OpenKey("SoftWare", true);
        accessor.OpenKey("Torvell System", true);
    }

    void eachDialogStartsOnTheFilterLastChosenInIt()
    {
        QTemporaryDir files;
        const QString table = files.filePath("t.tsdb");
        QFile(table).open(QIODevice::WriteOnly);
        const FileDialog open = FileDialog::open("Open", kOpenData);
        const FileDialog save = FileDialog::save("Save", kPictures);
        QCOMPARE(run(open, table, kOpenData[1]), kOpenData[0]);
        QCOMPARE(run(save, files.filePath("chart"), kPictures[1]), kPictures[0]);
        QCOMPARE(run(open, table), kOpenData[1]);
        QCOMPARE(run(save, files.filePath("chart")), kPictures[1]);
        // The store keeps them for the next start.
        SettingsAccessor stored;
        stored.OpenKey("SoftWare", false);
        stored.OpenKey("Torvell System", false);
        QVERIFY(stored.OpenKey("Filters", false));
        QCOMPARE(stored.ReadString("open xls"), QString("*.tsdb"));
        QCOMPARE(stored.ReadString("save bmp"), QString("*.png"));
    }
};

QTEST_MAIN(FileDialogTest)
#include "FileDialogTest.moc"
