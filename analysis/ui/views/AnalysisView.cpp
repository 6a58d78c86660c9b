/*
 * Gives the views their common steps around a construction: finding the chosen column, extracting
 * it, telling of gaps and ending an animation. chosenItem() turns a chooser into an index or -1,
 * and extractColumn() takes either and passes it to the shared state's CM(). showGapNotice() only
 * reads the table and writes the notice line. State, table and lock are references in context_, so
 * whatever a view changes there is seen by the others.
 */
#include "AnalysisView.h"
#include "AddedCaptions.h"
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "ColumnGap.h"
#include "CountedCaptions.h"
#include "DataTable.h"
#include "DrawingLock.h"
#include "MainWindowNames.h"
#include "Messages.h"
#include <QComboBox>
#include <QLabel>

AnalysisView::AnalysisView(const ViewContext& context, QWidget* parent)
    : QWidget(parent), context_(context), notice_(new QLabel(this))
{
    notice_->setObjectName(MainWindowNames::kGapNotice);
    notice_->setWordWrap(true);
    notice_->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    notice_->setStyleSheet(QStringLiteral("color: #8b1a1a;"));
    notice_->hide();
}

void AnalysisView::showGapNotice(const QList<ChosenColumn>& columns, const QStringList& more)
{
    QStringList sentences;
    for (const ChosenColumn& column : columns) {
        // The setting decides what is counted: the empty cells the line goes on past, or the
        // values below the gap at which it stops. A column without such cells or values adds no
        // sentence.
        if (context_.state.emptyCells == EmptyCells::LeaveBreak) {
            const ColumnBreaks breaks = FindColumnBreaks(context_.table, column.index);
            if (breaks.emptyCells == 0)
                continue;
            const QString rows =
                (breaks.emptyCells == 1 ? AddedCaption("BreakRow", "row %1") : AddedCaption("BreakRows", "rows %1"))
                    .arg(BreakRowsText(breaks));
            sentences << CountedCaption("BreakNotice", breaks.emptyCells,
                                        "'%1' goes on past %2 empty cell (%3): the line breaks there",
                                        "'%1' goes on past %2 empty cells (%3): the line breaks there")
                             .arg(column.name, GroupedCount(breaks.emptyCells, context_.decimalSeparator), rows);
            continue;
        }
        if (const std::optional<ColumnGap> gap = FindColumnGap(context_.table, column.index)) {
            sentences << CountedCaption("AxesGapNotice", gap->valuesBelow,
                                        "'%1' stops at row %2, an empty cell; %3 value below it is not drawn",
                                        "'%1' stops at row %2, an empty cell; %3 values below it are not drawn")
                             .arg(column.name, QString::number(gap->row),
                                  GroupedCount(gap->valuesBelow, context_.decimalSeparator));
        }
    }
    sentences << more;
    notice_->setText(sentences.join(QLatin1Char('\n')));
    notice_->setVisible(!sentences.isEmpty());
    // With word wrap the height depends on the width, so the width set by the view is kept and
    // only the height follows the new text.
    notice_->resize(notice_->width(), notice_->heightForWidth(notice_->width()));
}

void AnalysisView::abortDrawing()
{
    // A view may have no animation controls; with them, abort() returns at once when Idle.
    if (AnimationControls* controls = animation())
        controls->abort();
}

bool AnalysisView::extractColumn(int combo)
{
    // Neither return below enables the Language group again.
    context_.lock.setLanguageEnabled(false);
    context_.state.columnError = false;
    // Column -1 (an empty chooser, or one typed over) fails on reading row
    // 1, but only where row 1 exists: with no table loaded, or after an
    // open that failed, there is no number in any column, as in the empty
    // table's first one.
    const bool noRowToRead = combo < 0 && context_.table.RowCount() < 2;
    // With one row and combo -1, CM gets an empty table and column 0, and the "no number" message
    // follows; with two rows or more, -1 reaches CM unchanged.
    if (context_.state.CM(noRowToRead ? TDataTable() : context_.table, noRowToRead ? 0 : combo,
                          context_.decimalSeparator))
        return true;
    ShowMessage(window(), MessageKind::Error, kNoNumberMessage);
    return false;
}

int AnalysisView::chosenItem(const QComboBox* chooser)
{
    const int index = chooser->currentIndex();
    // The index alone is not enough, as an edited text can leave it on the old item: "Time" at
    // index 2 typed over as "Tim" gives -1.
    return index >= 0 && chooser->itemText(index) == chooser->currentText() ? index : -1;
}

QList<Chart*> AnalysisView::pointCharts() const
{
    // Unless a view overrides this, its picture chart is also the one whose points are saved;
    // without one the list is empty and HasDrawnPoints() gives false.
    if (Chart* chart = pictureChart())
        return {chart};
    return {};
}
