/*
 * Holds what the tabs share: stopping a running animation, reading a chosen column into the shared
 * state and telling which item a chooser stands on.
 */
#include "AnalysisView.h"
#include "AnalysisState.h"
#include "AnimationControls.h"
#include "DrawingLock.h"
#include "Messages.h"
#include <QComboBox>

AnalysisView::AnalysisView(const ViewContext& context, QWidget* parent) : QWidget(parent), context_(context) {}

void AnalysisView::abortDrawing()
{
    // A view may have no animation controls; then there is nothing to stop.
    if (AnimationControls* controls = animation())
        controls->abort();
}

bool AnalysisView::extractColumn(int combo)
{
    // The Language group is still disabled when this returns, whether or not the column could be
    // read.
    context_.lock.setLanguageEnabled(false);
    context_.state.columnError = false;
    if (context_.state.CM(context_.table, combo, context_.decimalSeparator))
        return true;
    ShowMessage(window(), MessageKind::Error, QStringLiteral("There is no number in column!"));
    return false;
}

int AnalysisView::chosenItem(const QComboBox* chooser)
{
    const int index = chooser->currentIndex();
    // The choosers are editable, so the typed text can differ from the current item; -1 then
    // stands for no choice, as it does for an empty list.
    return index >= 0 && chooser->itemText(index) == chooser->currentText() ? index : -1;
}
