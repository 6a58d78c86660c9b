// The "Axes" option: its default, its place in the settings store, and a
// store set up before the option existed.
#include "AnalysisState.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "SettingsStore.h"
#include "StoreFolder.h"
#include "StoredOptions.h"
#include "WindowFixture.h"
#include <QRadioButton>
#include <QTest>

namespace {
QRadioButton* axesButton(WindowFixture& f, ObjectName name)
{
    return f.window().optionsDialog()->findChild<QRadioButton*>(name);
}
}

class AxesOptionTest : public QObject {
    Q_OBJECT
private slots:
    void normalisedUntilDataUnitsAreChosenAndKept()
    {
        StoreFolder store;
        store.setUp();
        QCOMPARE(StoreFolder::options().ReadString(kAxesValue), QString("Normalised"));
        {
            WindowFixture f;
            QVERIFY(f.messages.isEmpty());
            QVERIFY(axesButton(f, OptionsDialogNames::kAxesNormalised)->isChecked());
            QCOMPARE(axesButton(f, OptionsDialogNames::kAxesDataUnits)->text(), QString("Data units"));
            QCOMPARE(f.window().state().axes, AxesChoice::Normalised);
            ClickIndicator(axesButton(f, OptionsDialogNames::kAxesDataUnits));
            QCOMPARE(f.window().state().axes, AxesChoice::DataUnits);
            f.window().close();
        }
        QCOMPARE(StoreFolder::options().ReadString(kAxesValue), QString("Data units"));
        WindowFixture again;
        QVERIFY(again.messages.isEmpty());
        QCOMPARE(again.window().state().axes, AxesChoice::DataUnits);
        QVERIFY(axesButton(again, OptionsDialogNames::kAxesDataUnits)->isChecked());
    }

    void aStoreWithoutTheValueDrawsNormalisedAndSaysNothing()
    {
        // A store set up before the option existed, and one whose value
        // names no choice.
        for (const QString& stored : {QString(), QStringLiteral("sideways")}) {
            StoreFolder store;
            SettingsAccessor accessor;
            accessor.OpenKey(kOptionsKey, true);
            accessor.OpenKey(kOptionsSubkey, true);
            accessor.WriteString(kLanguageValue, kEnglish);
            for (const BooleanOption& option : kBooleanOptions)
                accessor.WriteBool(QString::fromLatin1(option.name), option.initial);
            if (!stored.isEmpty())
                accessor.WriteString(kAxesValue, stored);
            WindowFixture f;
            QVERIFY2(f.messages.isEmpty(), qPrintable(f.messages.join('\n')));
            QCOMPARE(f.window().state().axes, AxesChoice::Normalised);
            QVERIFY(axesButton(f, OptionsDialogNames::kAxesNormalised)->isChecked());
        }
    }
};

QTEST_MAIN(AxesOptionTest)
#include "AxesOptionTest.moc"
