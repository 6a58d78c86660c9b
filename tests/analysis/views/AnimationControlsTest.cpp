// The animation controls every view shares, on a bare panel: initial
// settings, speed, pause and abort with their captions, the degree label,
// the Animate switch, and a failing tick.
#include "ActionButton.h"
#include "AnimationControls.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include "UpDown.h"
#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QProgressBar>
#include <QSignalSpy>
#include <QSlider>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <stdexcept>

namespace {
using Phase = MainWindowNames::Phase;

// Gives the controls the Phase view's object names, by which the tests later find the widgets. The
// flag is the one thing that varies: true lets the slider set the timer's interval at once, false
// leaves the interval alone until the drawing starts.
AnimationControlNames phaseNames(bool speedSetsInterval = true)
{
    AnimationControlNames names;
    names.timer = Phase::kTimer;
    names.trackBar = Phase::kSpeed;
    names.speedLabel = Phase::kSpeedLabel;
    names.pauseButton = Phase::kPauseButton;
    names.abortButton = Phase::kAbortButton;
    names.progressBar = Phase::kProgress;
    names.animateCheck = Phase::kAnimate;
    names.animateCaption = "Animate:";
    names.panel = Phase::kAnimationPanel;
    // The panel is 94 high with Animate off and 142 with it on; the tests below compare with these
    // same two numbers.
    names.panelHeightOff = 94;
    names.panelHeightOn = 142;
    names.upDown = Phase::kDegreeUpDown;
    names.degreeLabel = Phase::kDegree;
    names.speedSetsInterval = speedSetsInterval;
    return names;
}
}

class AnimationControlsTest : public QObject {
    Q_OBJECT
private slots:
    void init()
    {
        // A new host for each test, so no slider value, caption or drawing state carries over.
        // Nothing here deletes controls itself; the host passed to it is what cleanup() resets.
        host = std::make_unique<QWidget>();
        host->resize(300, 400);
        controls = new AnimationControls(phaseNames(), host.get(), host.get());
        // The same 94 as panelHeightOff, so the panel starts in the size it has while Animate is
        // off.
        controls->panel()->setGeometry(4, 4, 131, 94);
        // isVisible() is true only when all the parents are shown too. Without this call the
        // visibility checks for the open panel would fail, and those for the closed one would pass
        // for the wrong reason.
        host->show();
    }
    void cleanup() { host.reset(); }

    void initialSettingsAndNames()
    {
        // Looked up by object name rather than through the accessors, which also checks that the
        // names from phaseNames() reach the widgets.
        auto* track = host->findChild<QSlider*>(Phase::kSpeed);
        QVERIFY(track);
        QCOMPARE(track->minimum(), 1);
        QCOMPARE(track->maximum(), 100);
        QCOMPARE(track->value(), 50);
        QCOMPARE(host->findChild<QLabel*>(Phase::kSpeedLabel)->text(), QString("50 ms/p"));
        auto* degree = host->findChild<UpDown*>(Phase::kDegreeUpDown);
        QCOMPARE(degree->minimum(), 1);
        QCOMPARE(degree->maximum(), 10);
        QCOMPARE(degree->position(), 7);
        QCOMPARE(host->findChild<QLabel*>(Phase::kDegree)->text(), QString("7"));
        auto* pause = host->findChild<ActionButton*>(Phase::kPauseButton);
        auto* abort = host->findChild<ActionButton*>(Phase::kAbortButton);
        QCOMPARE(pause->text(), QString("Stop"));
        QCOMPARE(abort->text(), QString("Abort"));
        // With no drawing there is nothing to pause or abort, so both buttons start disabled;
        // start() is what enables them.
        QVERIFY(!pause->isEnabled() && !abort->isEnabled());
        QVERIFY(!host->findChild<QCheckBox*>(Phase::kAnimate)->isChecked());
        QCOMPARE(host->findChild<QGroupBox*>(Phase::kAnimationPanel)->height(), 94);
        QVERIFY(!track->isVisible());
        QVERIFY(!host->findChild<QProgressBar*>(Phase::kProgress)->isVisible());
        QVERIFY(!host->findChild<QTimer*>(Phase::kTimer)->isActive());
        QCOMPARE(controls->state(), DrawingState::Idle);
    }

    void animateSwitchShowsSpeedAndProgress()
    {
        // setChecked() emits its signals before it returns, so the new height can be read in the
        // next statement without an event loop.
        controls->animateCheck()->setChecked(true);
        QCOMPARE(controls->panel()->height(), 142);
        QVERIFY(controls->trackBar()->isVisible() && controls->progressBar()->isVisible());
        // Everything of the panel lies within its larger height.
        for (QWidget* child : controls->panel()->findChildren<QWidget*>())
            QVERIFY2(child->geometry().bottom() < 142, qPrintable(child->objectName()));
        controls->animateCheck()->setChecked(false);
        QCOMPARE(controls->panel()->height(), 94);
    }

    void speedChangesLabelAndInterval()
    {
        // The value has to differ from the initial 50, because a slider set to the value it
        // already has emits no change.
        controls->trackBar()->setValue(7);
        QCOMPARE(controls->speedLabel()->text(), QString("7 ms/p"));
        QCOMPARE(controls->timer()->interval(), 7);

        // A view whose speed takes effect only at the next tick.
        QWidget other;
        // Declared after other and so destroyed before it. In the reverse order the parent's
        // destructor would reach for an object on the stack.
        AnimationControls lazy(phaseNames(false), &other, &other);
        lazy.trackBar()->setValue(9);
        QCOMPARE(lazy.speedLabel()->text(), QString("9 ms/p"));
        // The label already says 9, but the timer still holds the interval of the initial 50;
        // start() below is what brings it to 9.
        QCOMPARE(lazy.timer()->interval(), 50);
        lazy.start(10);
        QCOMPARE(lazy.timer()->interval(), 9);
        // Ends the drawing before lazy goes out of scope, so no running timer is left behind.
        lazy.finish();
    }

    void pauseResumeAndAbort()
    {
        // The spy has to exist before the drawing starts, since it counts only what is emitted
        // after its creation.
        QSignalSpy aborted(controls, &AnimationControls::aborted);
        // The argument is the number of steps and becomes the maximum of the progress bar.
        controls->start(20);
        QCOMPARE(controls->state(), DrawingState::Running);
        QVERIFY(controls->timer()->isActive());
        QCOMPARE(controls->progressBar()->maximum(), 20);
        // A simulated click does nothing on a disabled button, so this also shows that start() has
        // enabled it.
        QTest::mouseClick(controls->pauseButton(), Qt::LeftButton);
        QCOMPARE(controls->state(), DrawingState::Paused);
        QCOMPARE(controls->pauseButton()->text(), QString("Start"));
        QVERIFY(!controls->timer()->isActive());

        // A speed change while paused is the speed of the resumed drawing.
        controls->trackBar()->setValue(3);
        QTest::mouseClick(controls->pauseButton(), Qt::LeftButton);
        QCOMPARE(controls->state(), DrawingState::Running);
        QCOMPARE(controls->timer()->interval(), 3);
        QCOMPARE(controls->pauseButton()->text(), QString("Stop"));

        // Paused once more so that the abort comes while the caption is "Start". Were it still
        // "Stop", the check of the caption below could not tell a reset from no change.
        QTest::mouseClick(controls->pauseButton(), Qt::LeftButton);
        QTest::mouseClick(controls->abortButton(), Qt::LeftButton);
        QCOMPARE(aborted.count(), 1);
        QCOMPARE(controls->state(), DrawingState::Idle);
        QCOMPARE(controls->pauseButton()->text(), QString("Stop"));
        QVERIFY(!controls->pauseButton()->isEnabled() && !controls->abortButton()->isEnabled());
        QCOMPARE(controls->progressBar()->value(), 0);
    }

    void captionsOfOneLanguageAndOfNone()
    {
        struct Case {
            const char* caption;
            const char* paused;
            const char* afterAbort;
        };
        // "Halt" is a caption the toggle does not know. It stays as it is while the drawing still
        // pauses, so the state must never be read from the button's text.
        const Case cases[] = {{"Пауза", "Возобн.", "Пауза"}, {"Halt", "Halt", "Halt"}};
        for (const Case& c : cases) {
            // The text is set on the action and read from the button, which follows its action.
            controls->pauseAction()->setText(QString::fromUtf8(c.caption));
            controls->start(5);
            controls->pauseAction()->trigger();
            QCOMPARE(controls->pauseButton()->text(), QString::fromUtf8(c.paused));
            QCOMPARE(controls->state(), DrawingState::Paused);
            // Brings the drawing back to Idle, so the next case can call start() again.
            controls->abort();
            QCOMPARE(controls->pauseButton()->text(), QString::fromUtf8(c.afterAbort));
        }
    }

    void degreeLabelFollowsTheUsersClicksOnly()
    {
        // The clicks below need an enabled control; at the end of the test setDegreeActive(false)
        // is seen to disable it.
        controls->setDegreeActive(true);
        QTest::mouseClick(controls->upDown()->upButton(), Qt::LeftButton);
        QCOMPARE(controls->degreeLabel()->text(), QString("8"));
        QCOMPARE(controls->degree(), 8);
        // Setting the position from code moves the value to 3 but leaves the label at 8. Only a
        // click writes the label.
        controls->upDown()->setPosition(3);
        QCOMPARE(controls->degreeLabel()->text(), QString("8"));
        // From 3, two clicks reach 1 and the other three have no effect, because the position
        // stops at the minimum.
        for (int k = 0; k < 5; ++k)
            QTest::mouseClick(controls->upDown()->downButton(), Qt::LeftButton);
        QCOMPARE(controls->degree(), 1);
        QCOMPARE(controls->degreeLabel()->text(), QString("1"));
        controls->setDegreeActive(false);
        QVERIFY(!controls->upDown()->isEnabled());
        QCOMPARE(controls->degreeLabel()->palette().color(QPalette::WindowText), QColor(128, 128, 128));
    }

    void aFailingTickEndsTheDrawingAsAnAbort()
    {
        QStringList messages;
        // The function is set for the whole process and captures a local by reference, so it must
        // be taken out before this test returns.
        SetMessageFunction([&](QWidget*, MessageKind, const QString& text) { messages << text; });
        QSignalSpy aborted(controls, &AnimationControls::aborted);
        controls->setTickHandler([] { throw std::runtime_error("tick failed"); });
        controls->start(5);
        // One trigger pauses and the next resumes, so the failure strikes a drawing that has
        // already been through a pause.
        controls->pauseAction()->trigger();
        controls->pauseAction()->trigger();
        // Runs one tick directly, with no wait for the timer. The exception must be caught inside
        // this call and turned into a message, or it would leave the test function.
        controls->stepOnce();
        // Done before the comparisons because a failing QCOMPARE returns at once and would leave
        // the lambda pointing at a list that is gone.
        SetMessageFunction({});
        QCOMPARE(messages, QStringList{"tick failed"});
        QCOMPARE(aborted.count(), 1);
        QCOMPARE(controls->state(), DrawingState::Idle);
        QVERIFY(!controls->timer()->isActive());
    }

private:
    std::unique_ptr<QWidget> host;
    // Set anew by init() for each test and not valid after cleanup().
    AnimationControls* controls = nullptr;
};

QTEST_MAIN(AnimationControlsTest)
#include "AnimationControlsTest.moc"
