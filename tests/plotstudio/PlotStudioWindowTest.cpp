/*
 * Drives a real TForm1 through its actions, buttons, fields and mouse events, and checks the
 * files, messages and pixels that come out. The init slot swaps the message boxes and file dialogs
 * for functions that record into messages and dialogTitles and answer with chosenFile, so no modal
 * box stops the run. A test therefore sets chosenFile before it triggers an open or a save.
 * Constructs run in slices of the event loop, so their results are read after waiting for the end.
 */
#include "CreationTab.h"
#include "DataTable.h"
#include "DesktopNames.h"
#include "FileDialogs.h"
#include "MainWindow.h"
#include "Messages.h"
#include "NumberText.h"
#include "PictureArea.h"
#include "PlotStudioNames.h"
#include "SeriesChart.h"
#include "TextTableFile.h"
#include "TorvellVersion.h"
#include "UserLocale.h"
#include <QAction>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenuBar>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

using namespace PlotStudioNames;

namespace {

// One message box the window asked for, kept in the order of asking.
struct Message {
    MessageKind kind;
    QString text;
};

// The text for a file that cannot be opened differs from the empty bytes of an empty file, so a
// failed comparison tells which of the two happened.
QByteArray contents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(missing)");
}

// A mouse event delivered straight to the widget, as the window system
// would deliver it while a button is held.
void sendMouse(QWidget* widget, QEvent::Type type, QPoint at, Qt::MouseButton button = Qt::LeftButton)
{
    // Qt reports the button that changed and the buttons still down separately. On a release
    // nothing is held any more; on a move no button has changed, but the held one must be there or
    // the move would not look like a drag.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(at), widget->mapToGlobal(QPointF(at)),
                      type == QEvent::MouseMove ? Qt::NoButton : button, held, Qt::NoModifier);
    // sendEvent returns after the widget has handled the event, so callers can check the effect on
    // the next line, and the event may live on the stack.
    QCoreApplication::sendEvent(widget, &event);
}

// A single move jumps straight to the end point, so pixels found between the two ends show that
// the area joins the positions with a line.
void stroke(QWidget* area, QPoint from, QPoint to)
{
    sendMouse(area, QEvent::MouseButtonPress, from);
    sendMouse(area, QEvent::MouseMove, to);
    sendMouse(area, QEvent::MouseButtonRelease, to);
}

// Takes the middle of the grabbed picture, away from the border a frame draws around its colour.
// The size is read from the image, which may have more pixels than the widget has units on a
// scaled screen.
QColor shownColour(QWidget* widget)
{
    const QImage image = widget->grab().toImage();
    return image.pixelColor(image.width() / 2, image.height() / 2);
}

}

// Qt Test calls init before and cleanup after each test slot, so the tests share no window, folder
// or recorded messages and can run singly or in a different order.
class PlotStudioWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void windowAtStart();
    void drawingSavesTheHighestRedPixelOfEachColumn();
    void drawingClickWithoutMovingSavesOnlyTheName();
    void drawingSaveThatFailsKeepsTheDrawing();
    void digitizingReadsThePickedColourOffThePicture();
    void digitizingLooksForBlackBeforeAnyPick();
    void digitizingToleranceFindsAnAntiAliasedCurve();
    void digitizingClickBesideThePictureMatchesNothing();
    void digitizingRefusesAFileThatIsNoBitmap();
    void editClearOnCreationClearsDigitizingOnly();
    void creationTabulatesTheDefaults();
    void creationSavedFileIsReadAsNumbers();
    void creationStepAndBoundCases();
    void creationStopsAtAFailingPoint();
    void creationClearEmptiesTheChart();
    void creationLongConstructKeepsTheWindowAnswering();
    void creationClearAbandonsARunningConstruct();
    void creationChartZoomsAndScrolls();
    void creationChartOfManyPointsIsDrawnAsEachPointWould();
    void aboutBoxShowsTheProgram();
    void helpOpensThePageOfTheUsersLanguage();
    void digitizingScrollsZoomsAndCalibratesALargePng();
    void digitizingRefusesAnUnfinishedCalibration();

private:
    // Ends the run with the missing name in place of returning null, so callers use the result
    // without a check. The type must fit as well as the name.
    template <typename T>
    T* find(ObjectName name) const
    {
        T* child = window->findChild<T*>(name);
        if (!child)
            qFatal("no %s", name.data());
        return child;
    }
    QWidget* tab(ObjectName name) const { return find<QWidget>(name); }
    void showTab(ObjectName name) { find<QTabWidget>(kTabs)->setCurrentWidget(tab(name)); }
    // QAction ignores a trigger while it is disabled, so a test that relies on a wrong state shows
    // up by a missing file or message, not by an error here.
    void trigger(ObjectName action) { find<QAction>(action)->trigger(); }
    void click(ObjectName button) { QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton); }
    QString file(const char* name) const { return dir->filePath(QLatin1String(name)); }
    QString bitmap(const QImage& picture, const char* name) const;
    // The chart owns the graph; the pointer is asked for anew at each use and must not be kept
    // beyond the window.
    QCPGraph* series() const { return find<SeriesChart>(kChart)->series(); }
    // Construct with these fields, the click only, or the click and the wait
    // for it to end: a Construct is worked off in slices of the event loop,
    // and on a busy machine even a short one may take more than the first.
    void startConstruct(const QString& formula, const QString& start, const QString& end, const QString& step);
    void construct(const QString& formula, const QString& start, const QString& end, const QString& step);
    void constructWithTheFields();
    void openPicture(const QImage& picture);
    // Chooses the output file and digitizes; returns what was written.
    QByteArray digitize();

    // Replacing it in init deletes the folder of the test before, along with the files written
    // there.
    std::unique_ptr<QTemporaryDir> dir;
    std::unique_ptr<TForm1> window;
    QList<Message> messages;
    // The answer to each file dialog until it is changed. Opening and saving share it, so after
    // opening a picture a test must set another name before it saves, or the save would be aimed
    // at the picture itself.
    QString chosenFile;
    QList<QString> dialogTitles;
    MessageFunction previousMessages;
    FileChooser previousChooser;
};

void PlotStudioWindowTest::init()
{
    dir = std::make_unique<QTemporaryDir>();
    messages.clear();
    dialogTitles.clear();
    chosenFile.clear();
    // Installed before the window is made, so messages from its construction are caught too. The
    // function captures this test object and stays in force until cleanup puts the previous one
    // back.
    previousMessages = SetMessageFunction([this](QWidget*, MessageKind kind, const QString& text) {
        messages.append({kind, text});
    });
    previousChooser = SetFileChooser([this](QWidget*, const FileDialog& dialog) {
        dialogTitles.append(dialog.title);
        return chosenFile;
    });
    window = std::make_unique<TForm1>(userDecimalSeparator());
    window->show();
    // The tests grab widgets and ask isVisible, which is true only once the window and the parents
    // in between are shown.
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
}

void PlotStudioWindowTest::cleanup()
{
    // The window goes first, while the recording functions still stand, so a message during its
    // destruction cannot open a real box and block the run.
    window.reset();
    SetMessageFunction(previousMessages);
    SetFileChooser(previousChooser);
}

QString PlotStudioWindowTest::bitmap(const QImage& picture, const char* name) const
{
    // BMP keeps pixels without loss, so the colours a test sets are the colours the window reads
    // back.
    QString path = file(name);
    if (!picture.save(path, "BMP"))
        qFatal("cannot write %s", name);
    return path;
}

void PlotStudioWindowTest::startConstruct(const QString& formula, const QString& start, const QString& end,
                                          const QString& step)
{
    // The fields must hold their texts before the click, which starts the work. On return the
    // Construct may still be running.
    find<QLineEdit>(kFormula)->setText(formula);
    find<QLineEdit>(kStart)->setText(start);
    find<QLineEdit>(kEnd)->setText(end);
    find<QLineEdit>(kStep)->setText(step);
    click(kConstruct);
}

void PlotStudioWindowTest::construct(const QString& formula, const QString& start, const QString& end,
                                     const QString& step)
{
    startConstruct(formula, start, end, step);
    // The waiting macro runs the event loop, which the slices need to get on at all. When the time
    // runs out it leaves only this helper, and the test goes on to its own checks.
    QTRY_VERIFY_WITH_TIMEOUT(!find<CreationTab>(kCreationTab)->constructing(), 60000);
}

void PlotStudioWindowTest::constructWithTheFields()
{
    // Uses the texts in the fields as they stand. In a fresh window that is x^2 from -10 to 10
    // with step 1, thus 21 points.
    click(kConstruct);
    QTRY_VERIFY_WITH_TIMEOUT(!find<CreationTab>(kCreationTab)->constructing(), 60000);
}

void PlotStudioWindowTest::windowAtStart()
{
    QCOMPARE(window->windowTitle(), QStringLiteral("Plot studio"));
    QCOMPARE(window->centralWidget()->size(), QSize(754, 465));
    // A drawn curve's values are heights in the drawing area.
    QCOMPARE(find<QWidget>(kDrawingArea)->size(), QSize(746, 414));
    QCOMPARE(window->minimumSize(), QSize(500, 300));

    const auto* tabs = find<QTabWidget>(kTabs);
    QCOMPARE(tabs->count(), 3);
    QCOMPARE(tabs->tabText(0), QStringLiteral("Drawing"));
    QCOMPARE(tabs->tabText(1), QStringLiteral("Digitizing"));
    QCOMPARE(tabs->tabText(2), QStringLiteral("Creation"));
    QCOMPARE(tabs->currentWidget(), tab(kDrawingTab));

    QStringList menus;
    for (QAction* menu : window->menuBar()->actions())
        for (QAction* item : menu->menu()->actions())
            menus << menu->text() + "/" + item->text();
    // The extra parentheses keep the commas inside the braces from being taken as separate macro
    // arguments.
    QCOMPARE(menus, (QStringList{"File/Close", "Edit/Clear", "Help/Plot studio help", "Help/About"}));

    const struct {
        ObjectName name;
        const char* hint;
        bool enabled;
    } buttons[] = {
        {kDrawingSave, "Save as...", false},    {kDrawingClear, "Clear", false}, {kOpenPicture, "Open picture", true},
        {kDigitizingSave, "Save as...", false}, {kDigitize, "Digitize", false},  {kDigitizingClear, "Clear", false},
    };
    for (const auto& b : buttons) {
        const auto* action = find<QAction>(b.name);
        QCOMPARE(action->toolTip(), QString::fromUtf8(b.hint));
        QCOMPARE(action->isEnabled(), b.enabled);
        QVERIFY(!action->icon().isNull());
    }
    // isHidden tells that the area itself was put away. isVisible would be false here in any case,
    // because the Digitizing tab is not the current one.
    QVERIFY(find<QWidget>(kPictureArea)->isHidden());
    QCOMPARE(find<QFrame>(kColourSwatch)->toolTip(), QStringLiteral("Graph color"));
    QCOMPARE(find<QFrame>(kColourSwatch)->size(), QSize(22, 22));

    QCOMPARE(find<QLineEdit>(kFormula)->text(), QStringLiteral("x^2"));
    // A formula of 60 characters is read whole at the start size.
    const auto* formula = find<QLineEdit>(kFormula);
    // Three times 19 characters and the three of x^2 make the 60.
    const QString sixty = QStringLiteral("exp(-x/10)*sin(2x)+").repeated(3) + QStringLiteral("x^2");
    QVERIFY(formula->width() > formula->fontMetrics().horizontalAdvance(sixty));
    QCOMPARE(find<QLineEdit>(kStart)->text(), QStringLiteral("-10"));
    QCOMPARE(find<QLineEdit>(kEnd)->text(), QStringLiteral("10"));
    QCOMPARE(find<QLineEdit>(kStep)->text(), QStringLiteral("1"));
    QCOMPARE(find<QPushButton>(kConstruct)->text(), QStringLiteral("Construct"));
    QCOMPARE(find<QPushButton>(kCreationClear)->text(), QStringLiteral("Clear"));
    QCOMPARE(find<QPushButton>(kCreationSave)->text(), QStringLiteral("Save as..."));
    QVERIFY(!find<QPushButton>(kCreationSave)->isEnabled());
    QCOMPARE(find<QProgressBar>(kProgress)->value(), 0);
}

void PlotStudioWindowTest::drawingSavesTheHighestRedPixelOfEachColumn()
{
    auto* area = find<QWidget>(kDrawingArea);
    const int h = area->height();
    // A horizontal stroke along row 40 covers columns 10 to 20; the second one, along row 20,
    // covers 15 to 25, so 15 to 20 hold red pixels in two rows.
    stroke(area, {10, 40}, {20, 40});
    QVERIFY(find<QAction>(kDrawingSave)->isEnabled());
    QVERIFY(find<QAction>(kDrawingClear)->isEnabled());
    stroke(area, {15, 20}, {25, 20});                                  // crosses the same columns higher up
    QVERIFY(area->grab().toImage().pixel(12, 40) == qRgb(255, 0, 0));  // the stroke is on screen

    chosenFile = file("curve.txt");
    trigger(kDrawingSave);
    QCOMPARE(dialogTitles, QStringList{"Save"});
    QByteArray expected("curve.txt\r\n");
    // Heights count up from the bottom edge. With the area 414 high, columns 10 to 14 give 414 -
    // 40 = 374, and from 15 on the upper stroke wins with 414 - 20 = 394. Columns without red get
    // no line in the file.
    for (int x = 10; x <= 25; ++x)
        expected += QByteArray::number(x < 15 ? h - 40 : h - 20) + "\r\n";
    QCOMPARE(contents(chosenFile), expected);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("Ready"));
    // A successful save also clears the drawing, which is why both actions are off again.
    QVERIFY(!find<QAction>(kDrawingSave)->isEnabled());
    QVERIFY(!find<QAction>(kDrawingClear)->isEnabled());
    QCOMPARE(area->grab().toImage().pixel(12, 40), qRgb(255, 255, 255));  // cleared
}

void PlotStudioWindowTest::drawingClickWithoutMovingSavesOnlyTheName()
{
    auto* area = find<QWidget>(kDrawingArea);
    sendMouse(area, QEvent::MouseButtonPress, {30, 30});
    // Saving stays off while the button is held. The release turns it on, as the file written
    // below shows.
    QVERIFY(!find<QAction>(kDrawingSave)->isEnabled());
    sendMouse(area, QEvent::MouseButtonRelease, {30, 30});
    chosenFile = file("dot.txt");
    trigger(kDrawingSave);
    // Press and release in one place leave no column with a height, so the file ends after its
    // first line, the file's own name.
    QCOMPARE(contents(chosenFile), QByteArray("dot.txt\r\n"));
}

void PlotStudioWindowTest::drawingSaveThatFailsKeepsTheDrawing()
{
    auto* area = find<QWidget>(kDrawingArea);
    stroke(area, {5, 50}, {6, 50});
    // Neither folder exists inside the temporary one, so creating the file fails whatever the
    // user's rights are.
    chosenFile = file("missing/folder/curve.txt");
    trigger(kDrawingSave);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::Error);
    // Only the start is compared; whatever follows the file name is left open.
    QVERIFY2(messages[0].text.startsWith(QStringLiteral("Cannot create file \"%1\".").arg(chosenFile)),
             qPrintable(messages[0].text));
    QVERIFY(find<QAction>(kDrawingSave)->isEnabled());
    // Saving again writes this drawing's lines once, nothing left over.
    chosenFile = file("curve.txt");
    trigger(kDrawingSave);
    const int h = area->height();
    // Columns 5 and 6 lie in row 50, so each gives 414 - 50 = 364. A leftover from the failed
    // attempt would show as further lines.
    QCOMPARE(contents(chosenFile),
             "curve.txt\r\n" + QByteArray::number(h - 50) + "\r\n" + QByteArray::number(h - 50) + "\r\n");
}

void PlotStudioWindowTest::digitizingReadsThePickedColourOffThePicture()
{
    // The colour stands once in column 0, not at all in column 1 and twice in column 2, which
    // covers the three cases a column can be in.
    const QRgb colour = qRgb(20, 120, 220);
    QImage picture(3, 4, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixel(0, 1, colour);
    picture.setPixel(2, 0, colour);
    picture.setPixel(2, 3, colour);
    openPicture(picture);
    QCOMPARE(dialogTitles, QStringList{"Open picture"});
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::Information);
    QCOMPARE(messages[0].text,
             QStringLiteral("Choose the color that will be adopted for the color chart(click the mouse on the color)"));
    auto* image = find<QWidget>(kPictureArea);
    QVERIFY(image->isVisible());
    QVERIFY(find<QAction>(kDigitizingSave)->isEnabled());
    QVERIFY(find<QAction>(kDigitizingClear)->isEnabled());
    // Digitize stays off until an output file is chosen with Save, although the picture is already
    // there.
    QVERIFY(!find<QAction>(kDigitize)->isEnabled());

    sendMouse(image, QEvent::MouseButtonPress, {0, 1});
    QCOMPARE(shownColour(find<QFrame>(kColourSwatch)), QColor(colour));

    chosenFile = file("digitized.txt");
    // On this tab Save only settles the output file; the reading and writing wait for Digitize.
    trigger(kDigitizingSave);
    QVERIFY(!QFile::exists(chosenFile));  // nothing is written yet
    QVERIFY(find<QAction>(kDigitize)->isEnabled());
    trigger(kDigitize);
    // Height is the picture's four rows less y: (0, 1) gives 3 and (2, 0) gives 4. Column 1 has no
    // line, and (2, 3) loses to the higher pixel of its column. The first line is "default" here,
    // not the file name as on the Drawing tab.
    QCOMPARE(contents(chosenFile), QByteArray("default\r\n3\r\n4\r\n"));
    QCOMPARE(messages.last().text, QStringLiteral("Ready"));
    // The picture stays, with the points read drawn over it: the highest
    // pixel of the colour in each column that holds it.
    QVERIFY(image->isVisible());
    auto* area = qobject_cast<PictureArea*>(image);
    QCOMPARE(area->readPoints(), (QList<QPoint>{{0, 1}, {2, 0}}));
    const QImage shown = image->grab().toImage();
    // Column 4 lies outside the picture, which is 3 pixels wide, so a black pixel there can only
    // come from the mark drawn over it.
    QCOMPARE(shown.pixelColor(4, 1).rgb(), qRgb(0, 0, 0));  // the ring around (0, 1)
    // A finished reading uses up the chosen file: to digitize again, Save has to be triggered
    // first.
    QVERIFY(!find<QAction>(kDigitize)->isEnabled());
    for (ObjectName name : {kDigitizingSave, kDigitizingClear, kOpenPicture})
        QVERIFY2(find<QAction>(name)->isEnabled(), name.data());
    // Clear puts the picture and what was read away.
    trigger(kDigitizingClear);
    QVERIFY(image->isHidden());
    QVERIFY(area->readPoints().isEmpty());
    for (ObjectName name : {kDigitizingSave, kDigitize})
        QVERIFY2(!find<QAction>(name)->isEnabled(), name.data());
    QCOMPARE(shownColour(find<QFrame>(kColourSwatch)), QColor(Qt::white));
}

// Opening records an information message and a dialog title, so tests that go on from here look at
// messages.last() or count these in.
void PlotStudioWindowTest::openPicture(const QImage& picture)
{
    showTab(kDigitizingTab);
    chosenFile = bitmap(picture, "picture.bmp");
    trigger(kOpenPicture);
}

// Needs an open picture, since Save is off without one. Had nothing been written, the result would
// be "(missing)", which matches none of the expected files.
QByteArray PlotStudioWindowTest::digitize()
{
    chosenFile = file("digitized.txt");
    trigger(kDigitizingSave);
    trigger(kDigitize);
    return contents(chosenFile);
}

// The shades of an anti-aliased curve: only column 0 holds the picked
// colour exactly, the others stray by up to 12 in a channel.
void PlotStudioWindowTest::digitizingToleranceFindsAnAntiAliasedCurve()
{
    const QRgb picked = qRgb(200, 40, 40);
    QImage picture(4, 6, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixel(0, 2, picked);
    picture.setPixel(1, 3, qRgb(206, 36, 44));
    picture.setPixel(2, 4, qRgb(188, 52, 40));
    picture.setPixel(3, 5, qRgb(187, 40, 40));
    openPicture(picture);
    auto* tolerance = find<QSpinBox>(kTolerance);
    QCOMPARE(tolerance->value(), 0);
    QCOMPARE(tolerance->minimum(), 0);
    QCOMPARE(tolerance->maximum(), 255);
    QVERIFY(tolerance->isVisible());
    QVERIFY(tolerance->toolTip().startsWith(QStringLiteral("Colour tolerance")));
    // The tolerance bounds the largest difference in a single channel, not the sum. Column 1
    // strays by 6, column 2 by 12 in two channels at once and column 3 by 13, so 12 takes three
    // columns and 13 takes the fourth. Their heights are 6 - 2 = 4, then 3, 2 and 1.
    const struct {
        int tolerance;
        QByteArray written;
    } cases[] = {
        {0, "default\r\n4\r\n"},
        {12, "default\r\n4\r\n3\r\n2\r\n"},
        {13, "default\r\n4\r\n3\r\n2\r\n1\r\n"},
    };
    for (const auto& c : cases) {
        openPicture(picture);
        sendMouse(find<QWidget>(kPictureArea), QEvent::MouseButtonPress, {0, 2});
        tolerance->setValue(c.tolerance);
        QCOMPARE(digitize(), c.written);
        QCOMPARE(tolerance->value(), c.tolerance);  // kept for the next picture
    }
}

void PlotStudioWindowTest::digitizingLooksForBlackBeforeAnyPick()
{
    QImage picture(2, 5, QImage::Format_RGB888);
    picture.fill(Qt::white);
    picture.setPixel(1, 3, qRgb(0, 0, 0));
    openPicture(picture);
    QCOMPARE(shownColour(find<QFrame>(kColourSwatch)), QColor(Qt::white));
    // The swatch shows white before a pick, yet black is what is looked for: the one black pixel
    // at (1, 3) gives 5 - 3 = 2.
    QCOMPARE(digitize(), QByteArray("default\r\n2\r\n"));
}

void PlotStudioWindowTest::digitizingClickBesideThePictureMatchesNothing()
{
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::white);
    openPicture(picture);
    // The point lies far outside the 2 x 2 picture, so the picked colour comes from beside it. The
    // picture is wholly white, and the file with no heights shows that the pick was not taken as
    // white.
    sendMouse(find<QWidget>(kPictureArea), QEvent::MouseButtonPress, {50, 50});
    QVERIFY(shownColour(find<QFrame>(kColourSwatch)) != QColor(Qt::white));
    QCOMPARE(digitize(), QByteArray("default\r\n"));
}

void PlotStudioWindowTest::digitizingRefusesAFileThatIsNoBitmap()
{
    showTab(kDigitizingTab);
    chosenFile = file("text.bmp");
    QFile text(chosenFile);
    QVERIFY(text.open(QIODevice::WriteOnly));
    text.write("x^2\r\n1\r\n");
    // Closing puts the text on disk before the window reads it. The name ends in .bmp, so the
    // refusal has to come from the content.
    text.close();
    trigger(kOpenPicture);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::Error);
    QCOMPARE(messages[0].text, QStringLiteral("Bitmap image is not valid"));
    QVERIFY(find<QWidget>(kPictureArea)->isHidden());
    QVERIFY(!find<QAction>(kDigitizingSave)->isEnabled());
    QVERIFY(!find<QAction>(kDigitizingClear)->isEnabled());
}

void PlotStudioWindowTest::editClearOnCreationClearsDigitizingOnly()
{
    QImage picture(2, 2, QImage::Format_RGB888);
    picture.fill(Qt::white);
    openPicture(picture);
    showTab(kCreationTab);
    constructWithTheFields();
    QCOMPARE(series()->dataCount(), 21);

    // With the Creation tab in front, the Edit menu's Clear leaves the chart and its Save button
    // as they are and puts the picture on the Digitizing tab away. The chart is emptied by the
    // tab's own Clear button.
    trigger(kClearItem);
    QCOMPARE(series()->dataCount(), 21);
    QVERIFY(find<QPushButton>(kCreationSave)->isEnabled());
    QVERIFY(find<QWidget>(kPictureArea)->isHidden());
    QVERIFY(!find<QAction>(kDigitizingSave)->isEnabled());

    // On the Drawing tab it clears the drawing.
    showTab(kDrawingTab);
    stroke(find<QWidget>(kDrawingArea), {3, 3}, {9, 3});
    trigger(kClearItem);
    QVERIFY(!find<QAction>(kDrawingSave)->isEnabled());
    // Row 3, column 5 lies on the stroke just drawn, so white there means the pixels are gone and
    // not merely the actions switched off.
    QCOMPARE(find<QWidget>(kDrawingArea)->grab().toImage().pixel(5, 3), qRgb(255, 255, 255));
}

void PlotStudioWindowTest::creationTabulatesTheDefaults()
{
    showTab(kCreationTab);
    constructWithTheFields();
    QVERIFY(messages.isEmpty());
    QCOMPARE(series()->dataCount(), 21);
    // Point i belongs to x = i - 10: i = 0 is (-10, 100), i = 10 is (0, 0) and i = 20 is (10,
    // 100).
    for (int i = 0; i < 21; ++i) {
        QCOMPARE(series()->data()->at(i)->key, double(i - 10));  // drawn against x
        QCOMPARE(series()->data()->at(i)->value, double((i - 10) * (i - 10)));
    }
    QCOMPARE(find<SeriesChart>(kChart)->xAxis->range(), QCPRange(-10, 10));
    QVERIFY(find<QPushButton>(kCreationSave)->isEnabled());
    const auto* gauge = find<QProgressBar>(kProgress);
    // The bar counts steps, not points: 21 points are 20 steps apart from end to end.
    QCOMPARE(gauge->maximum(), 20);
    QCOMPARE(gauge->value(), 20);
    QCOMPARE(gauge->text(), QStringLiteral("100%"));

    chosenFile = file("squares.txt");
    find<QLineEdit>(kFormula)->setText(QStringLiteral("x^2 edited"));  // the field as it stands is the name
    click(kCreationSave);
    QCOMPARE(dialogTitles, QStringList{"Save as..."});
    // The first line is the formula field's text at the time of saving, while the values stay
    // those of the Construct that ran before the edit.
    QByteArray expected("x^2 edited\r\n");
    for (int i = 0; i < 21; ++i)
        expected += QByteArray::number((i - 10) * (i - 10)) + "\r\n";
    QCOMPARE(contents(chosenFile), expected);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].text, QStringLiteral("Ready"));
}

// The analysis program on the same machine reads every value as a number.
void PlotStudioWindowTest::creationSavedFileIsReadAsNumbers()
{
    showTab(kCreationTab);
    // Both the step typed into the field and the numbers in the file use the user's own separator,
    // so the test asks for it and does not assume a comma.
    const QChar separator = userDecimalSeparator();
    construct(QStringLiteral("2x^2+sin (x/2)"), QStringLiteral("-1"), QStringLiteral("1"),
              QStringLiteral("0") + separator + QStringLiteral("25"));
    QCOMPARE(series()->dataCount(), 9);
    chosenFile = file("series.txt");
    click(kCreationSave);
    TDataTable table;
    LoadTextFile(chosenFile, table);
    // The formula takes row 0 and the nine values follow, so table row r belongs to point r - 1 of
    // the chart.
    QCOMPARE(table.RowCount(), 10);
    QCOMPARE(table.Cells(0, 0), QStringLiteral("2x^2+sin (x/2)"));
    for (int row = 1; row < 10; ++row) {
        QVERIFY2(IsNumberText(table.Cells(0, row), separator), qPrintable(table.Cells(0, row)));
        // The check before it makes sure the text is a number, so there is a value to dereference
        // here.
        QCOMPARE(*NumberFromText(table.Cells(0, row), separator), series()->data()->at(row - 1)->value);
    }
    QVERIFY(table.Cells(0, 2).contains(separator));  // 2*0,5625+sin(-0,375)
}

void PlotStudioWindowTest::creationStepAndBoundCases()
{
    showTab(kCreationTab);
    const QString half = QStringLiteral("0") + userDecimalSeparator() + QStringLiteral("5");
    // The count is the whole steps that fit into the span, plus one: 20 with step 3 gives 6 + 1 =
    // 7 points, the last at 8, and step 20 gives 2. Bounds in falling order are swapped in the
    // fields, even where the step is refused, as the row with step -1 shows. The step "0,5" has to
    // work whatever the user's separator is, next to the one built with that separator.
    const struct {
        QString start;
        QString end;
        QString step;
        int points;
        QString shownStart;
        QString shownEnd;
        QString message;
    } cases[] = {
        {"10", "-10", "1", 21, "-10", "10", ""},
        {"-1", "1", half, 5, "-1", "1", ""},
        {"-1", "1", "0,5", 5, "-1", "1", ""},
        {"-10", "10", "3", 7, "-10", "10", ""},
        {"-10", "10", "20", 2, "-10", "10", ""},
        {"-10", "10", "21", 0, "-10", "10", "Неверный шаг"},
        {"10", "-10", "-1", 0, "-10", "10", "Неверный шаг"},
        {"-10", "10", "0", 0, "-10", "10", "Floating point division by zero"},
        {"a", "10", "1", 0, "a", "10", "'a' is not a valid floating point value"},
    };
    for (const auto& c : cases) {
        // Clearing here makes messages[0] below belong to this row and not to an earlier one.
        messages.clear();
        construct(QStringLiteral("x"), c.start, c.end, c.step);
        const QString label = c.start + " to " + c.end + " step " + c.step;
        // A refused row must also empty the chart: the row with step 21 comes right after one that
        // left two points.
        QVERIFY2(series()->dataCount() == c.points, qPrintable(label));
        QCOMPARE(find<QLineEdit>(kStart)->text(), c.shownStart);
        QCOMPARE(find<QLineEdit>(kEnd)->text(), c.shownEnd);
        QCOMPARE(find<QPushButton>(kCreationSave)->isEnabled(), c.points > 0);
        // A null QString compares equal to the empty text in the table, so rows without a message
        // need no branch of their own.
        QCOMPARE(messages.isEmpty() ? QString() : messages[0].text, c.message);
        // The formula is x, so the first value is the lower bound: -10, or -10 + 9 = -1 in the two
        // rows with five points.
        if (c.points > 0)
            QCOMPARE(series()->data()->at(0)->value, -10.0 + (c.points == 5 ? 9 : 0));
    }
}

void PlotStudioWindowTest::creationStopsAtAFailingPoint()
{
    showTab(kCreationTab);
    construct(QStringLiteral("1/x"), QStringLiteral("-1"), QStringLiteral("1"), QStringLiteral("1"));
    // The points would be x = -1, 0 and 1. The first one stays in the chart, the division by zero
    // at 0 ends the run, and x = 1 is not reached.
    QCOMPARE(series()->dataCount(), 1);
    QCOMPARE(series()->data()->at(0)->value, -1.0);
    QCOMPARE(messages.size(), 1);
    QCOMPARE(messages[0].kind, MessageKind::Error);
    QCOMPARE(messages[0].text, QStringLiteral("Floating point division by zero"));
    // One point is in the chart, but a run that failed offers nothing to save.
    QVERIFY(!find<QPushButton>(kCreationSave)->isEnabled());
    QCOMPARE(find<QProgressBar>(kProgress)->value(), 0);

    // Unbalanced parentheses give zeros and no message.
    messages.clear();
    construct(QStringLiteral("(x"), QStringLiteral("-10"), QStringLiteral("10"), QStringLiteral("1"));
    QCOMPARE(series()->dataCount(), 21);
    // Point 5 is x = -5, where the formula without its stray parenthesis would give -5, so the
    // zero is not a value that happens to fit.
    QCOMPARE(series()->data()->at(5)->value, 0.0);
    QVERIFY(messages.isEmpty());
}

void PlotStudioWindowTest::creationClearEmptiesTheChart()
{
    showTab(kCreationTab);
    constructWithTheFields();
    click(kCreationClear);
    QCOMPARE(series()->dataCount(), 0);
    QVERIFY(!find<QPushButton>(kCreationSave)->isEnabled());
    QCOMPARE(find<QProgressBar>(kProgress)->value(), 20);  // the bar stays where it was
}

// Many points are worked off in slices: between them the window repaints
// and the progress bar has moved on.
void PlotStudioWindowTest::creationLongConstructKeepsTheWindowAnswering()
{
    showTab(kCreationTab);
    // Enough points that all cores need more than one slice for them.
    startConstruct(QStringLiteral("2x^2+sin (x/2)"), QStringLiteral("0"), QStringLiteral("1999999"),
                   QStringLiteral("1"));
    const auto* gauge = find<QProgressBar>(kProgress);
    // Tested straight after the click, before the test lets the event loop run on, so the work
    // must still be under way with part of the points done.
    QVERIFY(!find<QPushButton>(kCreationSave)->isEnabled());
    QVERIFY(gauge->value() < gauge->maximum());
    const int afterFirstSlice = gauge->value();
    // The bar can move on only if the slices hand control back to the event loop that this macro
    // runs.
    QTRY_VERIFY_WITH_TIMEOUT(gauge->value() > afterFirstSlice, 5000);
    // Points go into the series while the run lasts, not in one go at its end, so the series has
    // grown past the first slice as well.
    QVERIFY(series()->dataCount() > afterFirstSlice);
    QTRY_VERIFY_WITH_TIMEOUT(find<QPushButton>(kCreationSave)->isEnabled(), 60000);
    // From 0 to 1999999 with step 1 there are 2000000 points but 1999999 steps, which is the bar's
    // end value.
    QCOMPARE(series()->dataCount(), 2000000);
    QCOMPARE(gauge->value(), 1999999);
    QVERIFY(messages.isEmpty());
}

void PlotStudioWindowTest::creationClearAbandonsARunningConstruct()
{
    showTab(kCreationTab);
    startConstruct(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("1999999"), QStringLiteral("1"));
    // Makes sure the run is still going; with a finished one, the click on Clear would not show
    // that work is abandoned.
    QVERIFY(series()->dataCount() < 2000000);
    click(kCreationClear);
    // Gives a slice left over from the abandoned run time to appear. It would bring points back
    // into the emptied chart.
    QTest::qWait(100);
    QCOMPARE(series()->dataCount(), 0);
    QVERIFY(!find<QPushButton>(kCreationSave)->isEnabled());

    // A new Construct starts afresh.
    startConstruct(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("1999999"), QStringLiteral("1"));
    construct(QStringLiteral("-x"), QStringLiteral("0"), QStringLiteral("9"), QStringLiteral("1"));
    // The second Construct was started on top of a running one. A late slice of the first would
    // raise the count above 10 or stretch the y axis beyond -9 to 0.
    QTest::qWait(100);
    QCOMPARE(series()->dataCount(), 10);
    QCOMPARE(series()->data()->at(9)->value, -9.0);
    QCOMPARE(find<SeriesChart>(kChart)->yAxis->range(), QCPRange(-9, 0));  // none of the abandoned values
}

void PlotStudioWindowTest::creationChartZoomsAndScrolls()
{
    showTab(kCreationTab);
    construct(QStringLiteral("x"), QStringLiteral("0"), QStringLiteral("100"), QStringLiteral("1"));
    auto* chart = find<SeriesChart>(kChart);
    const QCPRange all = chart->xAxis->range();
    QCOMPARE(all, QCPRange(0, 100));
    const QRect plot = chart->axisRect()->rect();
    // The same button goes into each event, because it decides what a drag does: the left one
    // draws a zoom rectangle and the middle one scrolls. For the moves, sendMouse reports it as
    // held.
    const auto drag = [&](QPoint from, QPoint to, Qt::MouseButton button) {
        sendMouse(chart, QEvent::MouseButtonPress, from, button);
        sendMouse(chart, QEvent::MouseMove, (from + to) / 2, button);
        sendMouse(chart, QEvent::MouseMove, to, button);
        sendMouse(chart, QEvent::MouseButtonRelease, to, button);
    };

    // A rectangle over the left half of the plot zooms into it.
    const QPoint topLeft = plot.topLeft() + QPoint(2, 2);
    // Halfway across and nearly at the bottom, so the rectangle covers the left half of 0 to 100.
    // Staying two pixels inside keeps both corners within the plot.
    const QPoint middle(plot.center().x(), plot.bottom() - 2);
    drag(topLeft, middle, Qt::LeftButton);
    const QCPRange zoomed = chart->xAxis->range();
    // The zoomed range should end near 50; the limit of 55 leaves room for rounding to pixels and
    // for a small margin.
    QVERIFY2(zoomed.lower >= 0 && zoomed.upper <= 55 && zoomed.size() < 55, qPrintable(QString::number(zoomed.upper)));

    // The middle button scrolls: dragging to the left shows later points.
    drag(plot.center(), plot.center() - QPoint(plot.width() / 4, 0), Qt::MiddleButton);
    // A quarter of a range about 50 wide is some 12 units; the check asks for more than 1, enough
    // to tell a scroll from rounding.
    QVERIFY(chart->xAxis->range().lower > zoomed.lower + 1);
    // Scrolling shifts both ends alike, so a changed width would mean the drag had zoomed.
    QCOMPARE(chart->xAxis->range().size(), zoomed.size());

    // A rectangle dragged towards the upper left shows every point again.
    drag(middle, topLeft, Qt::LeftButton);
    // Compared with the range from before the zoom, so one drag undoes both the zoom and the
    // scroll.
    QCOMPARE(chart->xAxis->range(), all);
}

namespace {

// The highest and lowest row of the line's pixels in each column of a
// picture of a chart; -1 where a column has none.
QList<std::pair<int, int>> lineRows(const QImage& picture)
{
    // One pair per column of the picture, the top row first and the bottom row second, so two
    // drawings of a chart can be compared column by column.
    QList<std::pair<int, int>> rows(picture.width(), {-1, -1});
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QColor c = picture.pixelColor(x, y);
            // Picks out clearly red pixels. White, black and grey have equal channels and differ
            // by 0; half red over white, (255, 127, 127), differs by 128 and counts, while a faint
            // edge such as (255, 191, 191) differs by 64 and does not.
            if (c.red() - c.green() > 100 && c.red() - c.blue() > 100) {
                // Rows are scanned from the top, so the first hit fixes the upper end and each
                // later hit moves the lower end down.
                if (rows[x].first < 0)
                    rows[x].first = y;
                rows[x].second = y;
            }
        }
    return rows;
}

}

// With thousands of points a pixel column, the chart draws each column as
// QCustomPlot's own graph of all the points does: a quick swing, and a
// single point far off the rest.
void PlotStudioWindowTest::creationChartOfManyPointsIsDrawnAsEachPointWould()
{
    showTab(kCreationTab);
    auto* chart = find<SeriesChart>(kChart);
    // The first formula adds a swing that repeats about every 314 points to a slow one. The second
    // stays near 0 except around x = 200000, where the denominator is -1, and x = 200001, where it
    // is 1. The denominator is odd at whole x, so it is not 0 at a point.
    for (const char* formula : {"sin (x/20000)+sin (x/50)/5", "1/(2x-400001)"}) {
        construct(QString::fromLatin1(formula), QStringLiteral("0"), QStringLiteral("399999"), QStringLiteral("1"));
        QTRY_VERIFY_WITH_TIMEOUT(find<QPushButton>(kCreationSave)->isEnabled(), 60000);
        // The same chart with a graph of QCustomPlot's own in place of its line.
        const QList<std::pair<int, int>> drawn = lineRows(chart->toPixmap().toImage());
        QCPGraph* every = chart->addGraph();
        // This hands over the shared pointer to the series' own points, so both graphs draw the
        // same data without a copy. Removing the extra graph later leaves the points to the
        // series.
        every->setData(series()->data());
        every->setPen(series()->pen());
        // The chart's own line must be out of the second picture, or its pixels would cover up
        // differences between the two.
        series()->setVisible(false);
        const QList<std::pair<int, int>> expected = lineRows(chart->toPixmap().toImage());
        // Taken out again before the next formula, whose first picture must hold the chart's own
        // line alone.
        chart->removeGraph(every);
        series()->setVisible(true);
        // The first and last columns, at the edges of the plot, are left
        // out: there QCustomPlot's graph draws a partial column.
        const auto hasLine = [](const std::pair<int, int>& rows) { return rows.first >= 0; };
        const qsizetype first = std::find_if(expected.begin(), expected.end(), hasLine) - expected.begin();
        // The distance from the reverse hit to rend is the column plus one, hence the - 1: a hit
        // in the last of w columns gives w - 1.
        const qsizetype last = expected.rend() - std::find_if(expected.rbegin(), expected.rend(), hasLine) - 1;
        // With no line in the picture, first would be the width and last would be -1, so this also
        // stops the test from passing on an empty drawing.
        QVERIFY(last - first > 300);
        for (qsizetype x = first + 1; x < last; ++x) {
            const QString where = QString::fromLatin1(formula) + QStringLiteral(" column ") + QString::number(x);
            // One row of difference is allowed for rounding. A column the chart left without a
            // line holds -1 and stands out against the expected row.
            QVERIFY2(std::abs(drawn[x].first - expected[x].first) <= 1, qPrintable(where));
            QVERIFY2(std::abs(drawn[x].second - expected[x].second) <= 1, qPrintable(where));
        }
    }
}

void PlotStudioWindowTest::aboutBoxShowsTheProgram()
{
    QString title;
    QSize size;
    QStringList texts;
    bool picture = false;
    // The trigger below does not return while the modal box is open, so the checks are queued
    // beforehand and run from the box's own event loop. What they find is copied into locals,
    // because the box is closed by the time the comparisons are made.
    QTimer::singleShot(0, this, [&] {
        auto* box = qobject_cast<QDialog*>(QApplication::activeModalWidget());
        QVERIFY(box);
        title = box->windowTitle();
        size = box->size();
        for (const QLabel* label : box->findChildren<QLabel*>()) {
            texts << label->text();
            picture = picture || !label->pixmap().isNull();
        }
        auto* ok = box->findChild<QPushButton*>(DesktopNames::kOkButton);
        QVERIFY(ok && ok->isDefault());
        // This click closes the box and lets the trigger below return.
        QTest::mouseClick(ok, Qt::LeftButton);
    });
    trigger(kAboutItem);
    QCOMPARE(title, QStringLiteral("About"));
    QCOMPARE(size, QSize(331, 182));
    QVERIFY(texts.contains(QStringLiteral("Plot studio")));
    QVERIFY(texts.contains(QStringLiteral("Version %1").arg(QLatin1String(kTorvellVersion))));
    QVERIFY(picture);
}

void PlotStudioWindowTest::helpOpensThePageOfTheUsersLanguage()
{
    QList<QUrl> opened;
    // Stands in for the system's viewer, so the test starts no browser. Returning true reports the
    // page as opened, which is why no message may follow.
    window->setDocumentOpener([&](const QUrl& page) {
        opened << page;
        return true;
    });
    trigger(kHelpPageItem);
    QVERIFY(messages.isEmpty());
    QCOMPARE(opened.size(), 1);
    // The expected page depends on the first interface language of the machine running the test.
    // With an empty list, value(0) is an empty text and the English page is expected.
    const bool russian = QLocale::system().uiLanguages().value(0).startsWith(u"ru");
    const QString page = opened[0].toLocalFile();
    QVERIFY2(page.endsWith(russian ? "Help/Rus/Plot studio help rus.htm" : "Help/Eng/Plot studio help eng.htm"),
             qPrintable(page));
    QFile html(page);
    QVERIFY(html.open(QIODevice::ReadOnly));
    // The path alone would not show that the page is there; the sample formula in its text proves
    // that the real help page was found, in either language.
    QVERIFY(html.readAll().contains("exp(-x/10)*sin(2x)"));

    // No viewer: the user is told, nothing else happens.
    window->setDocumentOpener([](const QUrl&) { return false; });
    trigger(kHelpPageItem);
    QCOMPARE(messages.size(), 1);
    QVERIFY(messages[0].text.startsWith("No program is set up to show the help page"));
}

// A PNG larger than the tab scrolls, zooms and is calibrated by clicks on
// it; the curve is saved as x,y pairs in the axes' units. Its line rises one
// pixel every two columns: column x has its pixel at height x/2 + 1.
void PlotStudioWindowTest::digitizingScrollsZoomsAndCalibratesALargePng()
{
    const QRgb blue = qRgb(0, 0, 200);
    QImage picture(2000, 1500, QImage::Format_RGB32);
    picture.fill(Qt::white);
    // The division drops the remainder, so columns 0 and 1 share row 1499, height 1, and column
    // 1999 lies in row 1499 - 999 = 500, height 1000.
    for (int x = 0; x < 2000; ++x)
        picture.setPixel(x, 1499 - x / 2, blue);
    showTab(kDigitizingTab);
    chosenFile = file("graph.png");
    QVERIFY(picture.save(chosenFile));
    trigger(kOpenPicture);
    QVERIFY(messages.size() == 1 && messages[0].kind == MessageKind::Information);

    auto* scroll = find<QScrollArea>(kPictureScroll);
    auto* image = find<QWidget>(kPictureArea);
    QVERIFY(scroll->horizontalScrollBar()->maximum() > 0);
    QVERIFY(scroll->verticalScrollBar()->maximum() > 0);
    // Scrolled to the far right and down, the last columns are in view and
    // clicked.
    scroll->horizontalScrollBar()->setValue(scroll->horizontalScrollBar()->maximum());
    scroll->verticalScrollBar()->setValue(450);
    // Column 1990 has its line pixel in row 1499 - 995 = 504. With the view scrolled down by 450,
    // that is 54 below the top edge of the viewport.
    const QPoint farRight(1990, 1499 - 995);
    // sendMouse reaches the widget wherever it is scrolled to, so this check is what proves a user
    // could click the spot.
    QVERIFY(scroll->viewport()->rect().contains(image->mapTo(scroll->viewport(), farRight)));
    sendMouse(image, QEvent::MouseButtonPress, farRight);
    QCOMPARE(shownColour(find<QFrame>(kColourSwatch)), QColor(blue));

    // At 200 % each pixel of the picture takes two by two of the area.
    find<QComboBox>(kZoom)->setCurrentText(QStringLiteral("200%"));
    QCOMPARE(image->size(), QSize(4000, 3000));
    // Pixel p covers the area positions 2p and 2p + 1, and the click goes to the second of them:
    // column 1000 is clicked at 2001.
    const auto clickPixel = [&](QPoint pixel) { sendMouse(image, QEvent::MouseButtonPress, pixel * 2 + QPoint(1, 1)); };
    // One calibration mark takes three steps in this order: press the button, click the picture,
    // type the value. The click belongs to the mark only while the button is down; otherwise it
    // would pick a colour.
    const auto mark = [&](ObjectName button, ObjectName field, QPoint pixel, const char* value) {
        QVERIFY(!find<QPushButton>(button)->isChecked());
        QTest::mouseClick(find<QPushButton>(button), Qt::LeftButton);
        // Pressed while it waits for the click on the picture.
        QVERIFY(find<QPushButton>(button)->isChecked());
        clickPixel(pixel);
        find<QLineEdit>(field)->setText(QString::fromLatin1(value));
    };
    mark(kMarkX1, kValueX1, {0, 1499}, "0");
    mark(kMarkX2, kValueX2, {1000, 1499}, "100");
    mark(kMarkY1, kValueY1, {0, 1499}, "0");   // height 1
    mark(kMarkY2, kValueY2, {0, 499}, "500");  // height 1001
    QCOMPARE(find<QPushButton>(kMarkX2)->text(), QStringLiteral("X2: 1000"));
    // X marks show the column as it is, while Y marks show the height counted from 1 at the bottom
    // row: row 499 of 1500 gives 1500 - 499 = 1001.
    QCOMPARE(find<QPushButton>(kMarkY2)->text(), QStringLiteral("Y2: 1001"));
    QCOMPARE(shownColour(find<QFrame>(kColourSwatch)), QColor(blue));  // the marks picked no colour

    chosenFile = file("graph.csv");
    trigger(kDigitizingSave);
    QCOMPARE(messages.last().text,
             QStringLiteral("Nothing is digitized yet: press Digitize to read the curve into \"%1\"").arg(chosenFile));
    trigger(kDigitize);
    QCOMPARE(messages.last().text, QStringLiteral("Ready"));
    const QList<QByteArray> lines = contents(chosenFile).split('\n');
    QCOMPARE(lines.size(), 2002);  // the header, 2000 pairs and the empty rest after the last break
    QCOMPARE(lines[0], QByteArray("x,y\r"));
    QCOMPARE(lines[1], QByteArray("0,0\r"));
    QCOMPARE(lines[3], QByteArray("0.2,0.5\r"));
    QCOMPARE(lines[2000], QByteArray("199.9,499.5\r"));
}

// A calibration begun but not finished is named, and nothing is written.
void PlotStudioWindowTest::digitizingRefusesAnUnfinishedCalibration()
{
    QImage picture(30, 20, QImage::Format_RGB32);
    picture.fill(Qt::black);
    openPicture(picture);
    // A value typed without its mark on the picture already counts as a calibration begun. The
    // picture is wholly black, the colour looked for before a pick, so there would be a curve to
    // read if the axes did not stand in the way.
    find<QLineEdit>(kValueX1)->setText(QStringLiteral("5"));
    chosenFile = file("curve.csv");
    trigger(kDigitizingSave);
    QCOMPARE(dialogTitles.last(), QStringLiteral("Save as..."));
    trigger(kDigitize);
    QCOMPARE(messages.last().text, QStringLiteral("The axes are not calibrated: mark X1 on the picture and type its "
                                                  "value, or clear the calibration to read pixels"));
    QVERIFY(!QFile::exists(chosenFile));
    // Digitize stays on, so the chosen file is kept and the reading can be tried again once the
    // calibration is finished or cleared.
    QVERIFY(find<QAction>(kDigitize)->isEnabled());
}

// Supplies main with the QApplication the widgets need. The moc file is included below because the
// Q_OBJECT class is defined in this source file and not in a header.
QTEST_MAIN(PlotStudioWindowTest)
#include "PlotStudioWindowTest.moc"
