// The phase and pseudo-phase portraits while the table follows its file:
// a portrait drawn is constructed again with the new rows, at most once a
// second (with the fits of the Graph tab).
#include "Chart.h"
#include "Failure.h"
#include "PortraitView.h"

void PortraitView::tableGrew(bool refit)
{
    if (!refit || chart_->pointCount(0) == 0 || !mayStart())
        return;
    // A row that breaks the columns (a text where numbers were) leaves the
    // portrait as it stands; the reader's notice has told of it.
    try {
        construct();
    } catch (const Failure&) {
        backToIdle();
    }
}
