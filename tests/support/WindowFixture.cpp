/*
 * Drives a real main window for the tests and stands in for the desktop around it. The constructor
 * hands the window callbacks that return the answers a test has set and record what the window
 * asked, opened or started. A test writes its input into the fixture's temporary folder, then
 * opens it through the window's own actions, so loading takes the same path as a menu choice. The
 * free functions at the end click widgets and find a chart's notice.
 */
#include "WindowFixture.h"
#include "MainWindowNames.h"
#include "TextFile.h"
#include "UserLocale.h"
#include <QCheckBox>
#include <QRadioButton>
#include <QStyleOptionButton>
#include <QTest>

WindowFixture::WindowFixture()
{
    // Set before the window is built, so that messages raised during its construction are
    // collected too.
    SetMessageFunction([this](QWidget*, MessageKind, const QString& text) { messages << text; });
    window_ = std::make_unique<TForm1>();
    DesktopServices services;
    services.chooseFileToOpen = [this](QWidget*, const QString&, const QString& filters) {
        offeredOpenFilters = filters;
        return openAnswer_;
    };
    services.chooseFileToSave = [this](QWidget*, const QString&, const QString&) -> std::optional<ChosenFile> {
        // An empty name stands for a cancelled dialog. The answer is not used up: later save
        // dialogs get it again until answerSave changes it.
        if (saveAnswer_.isEmpty())
            return std::nullopt;
        return ChosenFile{saveAnswer_, saveFilter_};
    };
    services.chooseDelimitedImport = [this](QWidget*, const QString& path, QChar) {
        importedFiles << path;
        return importAnswer;
    };
    services.askToSaveAnalysis = [this](QWidget*, const QString&) {
        ++unsavedQuestions;
        return unsavedAnswer;
    };
    services.openDocument = [this](const QUrl& url) {
        openedDocuments.push_back(url);
        return true;
    };
    services.startProgram = [this](const QString& program) {
        startedPrograms << program;
        return true;
    };
    window_->setDesktopServices(services);
    window_->resize(1200, 800);
    window_->show();
    // A window that is not exposed gives a warning and no failure; the test goes on.
    if (!QTest::qWaitForWindowExposed(window_.get()))
        qWarning("the main window was not exposed");
}

WindowFixture::~WindowFixture()
{
    // The window goes first, while the message function and the members its callbacks write to
    // still exist. The function is then cleared because it holds a pointer to this fixture.
    window_.reset();
    SetMessageFunction({});
}

QString WindowFixture::writeFile(const QString& fileName, const QStringList& lines) const
{
    QString file = path(fileName);
    WriteTextFile(file, lines);
    return file;
}

QString WindowFixture::writeDataBase(const QString& fileName, const std::vector<TableColumn>& columns) const
{
    // Counts the name as a row: columns of 3 and 2 values give 4. The file then holds the column
    // count, this row count and each column's name followed by its values, one to a line.
    int rows = 1;
    QStringList body;
    for (const TableColumn& column : columns) {
        body << column.name << column.values;
        rows = std::max(rows, static_cast<int>(column.values.size()) + 1);
    }
    return writeFile(fileName, QStringList{QString::number(columns.size()), QString::number(rows)} + body);
}

void WindowFixture::open(const QString& file, int filterIndex)
{
    // The answer must be in place before the action is triggered, since the dialog callback reads
    // it.
    openAnswer_ = ChosenFile{file, filterIndex};
    action(MainWindowNames::kOpenAction)->trigger();
}

void WindowFixture::openProject(const QString& file)
{
    openAnswer_ = ChosenFile{file, 1};
    action(MainWindowNames::kOpenProjectAction)->trigger();
}

QStringList WindowFixture::counting(int n)
{
    QStringList values;
    for (int k = 1; k <= n; ++k)
        values << QString::number(k);
    return values;
}

QString WindowFixture::number(double value)
{
    // QString::number writes a point whatever the locale, so the separator is put in afterwards:
    // 2.5 becomes "2,5" for a user with a decimal comma.
    return QString::number(value, 'g', 15).replace(QLatin1Char('.'), userDecimalSeparator());
}

void ClickIndicator(QAbstractButton* button)
{
    // The style decides where the indicator lies, so it is asked with the button's present size
    // and state. The middle of a wide button may lie beyond its indicator and text, where a click
    // has no effect.
    QStyleOptionButton option;
    option.initFrom(button);
    const bool radio = qobject_cast<QRadioButton*>(button) != nullptr;
    const QRect indicator = button->style()->subElementRect(
        radio ? QStyle::SE_RadioButtonIndicator : QStyle::SE_CheckBoxIndicator, &option, button);
    QTest::mouseClick(button, Qt::LeftButton, {}, indicator.center());
}

void Click(QWidget* widget)
{
    QTest::mouseClick(widget, Qt::LeftButton);
}

QLabel* NoticeBeside(const QWidget* chart)
{
    // Looks among the chart's siblings alone, so a label of that name nested deeper is not taken.
    // The result is null if there is none.
    return chart->parentWidget()->findChild<QLabel*>(MainWindowNames::kGapNotice, Qt::FindDirectChildrenOnly);
}
