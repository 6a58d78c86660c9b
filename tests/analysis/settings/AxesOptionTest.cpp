// The "Axes" option: its default, its place in the settings store, and a
// store set up before the option existed.
#include "AnalysisState.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "SettingsStore.h"
#include "StoreFolder.h"
#include "StoredOptions.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QDir>
#include <QRadioButton>
#include <QTest>

namespace {
// Gives null when no radio button has this name. The tests use the result at once, so a renamed
// button ends the run there.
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
        // Declared before the windows, so that it is destroyed after them: the store must still be
        // there while a window closes.
        StoreFolder store;
        store.setUp();
        QCOMPARE(StoreFolder::options().ReadString(kAxesValue), QString("Normalised"));
        {
            // The first window lives in its own block, so it is closed and destroyed before the
            // store is read and the second window starts from it.
            WindowFixture f;
            QVERIFY(f.messages.isEmpty());
            QVERIFY(axesButton(f, OptionsDialogNames::kAxesNormalised)->isChecked());
            QCOMPARE(axesButton(f, OptionsDialogNames::kAxesDataUnits)->text(), QString("Data units"));
            QCOMPARE(f.window().state().axes, AxesChoice::Normalised);
            ClickIndicator(axesButton(f, OptionsDialogNames::kAxesDataUnits));
            QCOMPARE(f.window().state().axes, AxesChoice::DataUnits);
            f.window().close();
        }
        // The store keeps the choice as the English text "Data units", the same words as the
        // button's caption.
        QCOMPARE(StoreFolder::options().ReadString(kAxesValue), QString("Data units"));
        WindowFixture again;
        QVERIFY(again.messages.isEmpty());
        QCOMPARE(again.window().state().axes, AxesChoice::DataUnits);
        QVERIFY(axesButton(again, OptionsDialogNames::kAxesDataUnits)->isChecked());
    }

    // Two rounds, each with a fresh store. The empty string stands for a value that is not written
    // at all, and "sideways" for one that is a text but names no choice. Both must end at
    // Normalised with no message.
    void aStoreWithoutTheValueDrawsNormalisedAndSaysNothing()
    {
        // A store set up before the option existed, and one whose value
        // names no choice.
        for (const QString& stored : {QString(), QStringLiteral("sideways")}) {
            StoreFolder store;
            // The store is written by hand here because setUp() would add the axes value, as the
            // first test shows.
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

    // A value of the wrong type is told with the store's file and the value,
    // and costs only itself: the options after it still load.
    void aValueOfTheWrongTypeCostsOnlyItself()
    {
        StoreFolder store;
        store.setUp();
        // Two edits in one go: the axes value becomes a number, and Graph3D turns from 0 to 1. The
        // check box found ticked below can then come only from the store, which proves that
        // loading went on after the bad value.
        store.writeValues(
            store.values().replace("Axes=sz:Normalised", "Axes=dword:7").replace("Graph3D=dword:0", "Graph3D=dword:1"));
        WindowFixture f;
        // The size is checked first, since QCOMPARE leaves the function on failure and the next
        // line needs an element 0.
        QCOMPARE(f.messages.size(), 1);
        QCOMPARE(f.messages[0], "The settings file \"" + QDir::toNativeSeparators(store.valuesFile())
                                    + "\" holds \"Axes=dword:7\" where a text belongs; that value is left out.");
        QCOMPARE(f.window().state().axes, AxesChoice::Normalised);
        QVERIFY(f.window().optionsDialog()->findChild<QCheckBox*>(OptionsDialogNames::kGraph3D)->isChecked());
    }
};

QTEST_MAIN(AxesOptionTest)
#include "AxesOptionTest.moc"
