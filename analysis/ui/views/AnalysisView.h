#pragma once
#include <QChar>
#include <QList>
#include <QString>
#include <QWidget>

class AnalysisState;
class AnimationControls;
class Chart;
class DrawingLock;
class ColumnChooserBox;
class QComboBox;
class QLabel;
class QPushButton;
class TDataTable;

// What every view gets from the main window, all owned by the window and
// alive as long as the views:
// - state: the analysis state the views share (series, extremes, counters,
//   the Graph view's bookkeeping, the settings kept for projects);
// - table: the data table the choosers name the columns of (read only);
// - lock: the one-drawing-at-a-time lock over the four Construct buttons
//   and the options dialog's Language group. Views enable and disable
//   Construct buttons only through it, acquire it when an animated drawing
//   starts and release it when the drawing ends, is aborted or fails;
// - decimalSeparator: the user's decimal separator, for extraction and for
//   the numbers the views show.
// Views build their charts from Chart (fixed ranges, middle axes, zoom and
// its undo, legend, 3D look, pen width, bitmap), their animation from one
// AnimationControls (panel, speed, pause, abort, degree, progress, timer
// with the catch-up ticks), and report failures through Messages.h:
// RunCommand around a Construct command, returning the view to Idle before
// the box, and ShowMessage for the program's own messages.
struct ViewContext {
    AnalysisState& state;
    const TDataTable& table;
    DrawingLock& lock;
    QChar decimalSeparator;
};

// One view (tab) of the analysis program. What the main window calls on a
// view, and when:
// - columnChoosers(): when a table arrives, to fill each chooser with the
//   column names (ZapolnenieComboboxov), and before that to empty them;
// - constructButton(): the view's Construct button, which the window
//   enables through the lock when a table arrives;
// - abortDrawing(): before a data file or a project is opened, to end a
//   running or paused drawing as the abort control does (nothing when Idle);
// - layoutForWindow(): on every change of the window's size, after the view
//   has been given the size of the tabs' page area;
// - clearForNewTable(): at the end of opening a data file and before a
//   project is replayed (ClearC2C3: the portraits empty their series);
// - tableGrew(): while the table follows its file, after rows were added;
// - pictureChart(): the chart "Save as a picture" and "Print" take, if any;
// - pointCharts(): the charts whose drawn series "Save points..." writes.
class AnalysisView : public QWidget {
    Q_OBJECT
public:
    struct ColumnChooser {
        ColumnChooserBox* box;
        // Item 0 is an empty entry that stands for no column.
        bool emptyFirstItem;
        // Offers only the columns a time axis may come from, date-times
        // first (TimeColumnCandidates), each item choosing its own column
        // (ColumnChooserBox::columnAt).
        bool timeColumns = false;
    };

    AnalysisView(const ViewContext& context, QWidget* parent);

    virtual QList<ColumnChooser> columnChoosers() const = 0;
    virtual QPushButton* constructButton() const = 0;
    virtual AnimationControls* animation() const = 0;
    // W and H of the window's outer size, for rules that follow the window
    // rather than the tab; the tab's own size is this widget's size.
    virtual void layoutForWindow(const QSize& windowSize) = 0;
    virtual void clearForNewTable() {}
    // The table grew by rows appended to its file (File -> "Follow file"):
    // what the view drew from it goes on with them; `refit` (at most once
    // a second) asks for the smoothed series to be fitted again too.
    virtual void tableGrew(bool /*refit*/) {}
    virtual Chart* pictureChart() const { return nullptr; }
    virtual QList<Chart*> pointCharts() const;

    void abortDrawing();

    // What a Construct whose column holds no number says.
    static inline const QString kNoNumberMessage = QStringLiteral("There is no number in column!");

protected:
    // The column extraction every Construct starts with: disables the
    // Language group, clears columnError and extracts the column. When the
    // column holds no number, shows "There is no number in column!" and
    // returns false.
    bool extractColumn(int combo);
    // The item index a chooser stands for: -1 when the user has typed over
    // its text so that it names no item (the extraction then fails with the
    // index error).
    static int chosenItem(const QComboBox* chooser);

    // A column chosen for a Construct, by its chooser's item index.
    struct ChosenColumn {
        int index;
        QString name;
    };
    // Says on the view's notice line which of the columns stop at an empty
    // cell with values below it (those values are not drawn) or, where
    // empty cells are left as breaks, how many each goes on past and
    // where, one sentence each, and then the sentences of `more`; clears the line when there is
    // nothing to say. The construction goes on.
    void showGapNotice(const QList<ChosenColumn>& columns, const QStringList& more = {});
    // The notice line, placed by the view under its controls.
    QLabel* noticeLine() const noexcept { return notice_; }

    ViewContext context_;

private:
    QLabel* notice_;
};
