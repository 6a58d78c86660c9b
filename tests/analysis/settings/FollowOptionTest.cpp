// "Show the last ... seconds" while following a file: off by default and
// then not written to the store, kept once it is on.
#include "AnalysisState.h"
#include "OptionsDialog.h"
#include "OptionsDialogNames.h"
#include "SettingsStore.h"
#include "StoreFolder.h"
#include "StoredOptions.h"
#include "WindowFixture.h"
#include <QCheckBox>
#include <QSpinBox>
#include <QTest>

class FollowOptionTest : public QObject {
    Q_OBJECT
private slots:
    // Three windows run one after the other on the same store: the first leaves the option off,
    // the second turns it on, the third finds it on and turns it off. Each of the first two is
    // destroyed before the store is read.
    void offUntilChosenThenKept()
    {
        StoreFolder store;
        store.setUp();
        {
            WindowFixture f;
            auto* last = f.window().optionsDialog()->findChild<QCheckBox*>(OptionsDialogNames::kFollowLast);
            auto* seconds = f.window().optionsDialog()->findChild<QSpinBox*>(OptionsDialogNames::kFollowSeconds);
            QVERIFY(!last->isChecked() && !seconds->isEnabled());
            QCOMPARE(last->text(), QString("Show the last"));
            QCOMPARE(f.window().state().followLastSeconds, 0);
            f.window().close();
        }
        // Closing with the option never chosen must leave the value out, not write a 0.
        QVERIFY(!StoreFolder::options().ValueExists(kFollowLastValue));
        {
            WindowFixture f;
            auto* last = f.window().optionsDialog()->findChild<QCheckBox*>(OptionsDialogNames::kFollowLast);
            auto* seconds = f.window().optionsDialog()->findChild<QSpinBox*>(OptionsDialogNames::kFollowSeconds);
            ClickIndicator(last);
            // Ticking the box takes effect at once with 60 seconds; the spin box then changes the
            // state without another tick.
            QCOMPARE(f.window().state().followLastSeconds, 60);
            seconds->setValue(30);
            QCOMPARE(f.window().state().followLastSeconds, 30);
            f.window().close();
        }
        QCOMPARE(StoreFolder::options().ReadInteger(kFollowLastValue), 30);
        WindowFixture again;
        QVERIFY2(again.messages.isEmpty(), qPrintable(again.messages.join('\n')));
        QCOMPARE(again.window().state().followLastSeconds, 30);
        ClickIndicator(again.window().optionsDialog()->findChild<QCheckBox*>(OptionsDialogNames::kFollowLast));
        again.window().close();
        // Once the value is in the store, turning the option off writes 0 over the 30 and does not
        // remove it, unlike the first window's close.
        QCOMPARE(StoreFolder::options().ReadInteger(kFollowLastValue), 0);  // off, as it was kept
    }
};

QTEST_MAIN(FollowOptionTest)
#include "FollowOptionTest.moc"
