#pragma once
#include "ElidedLabel.h"

// The Graph info's time, "Timestamp= 6:00:00", in the narrow box: on one
// line where it has room; otherwise the time column's name and its "=" on
// one line and the time on the next, the name elided where even its line
// has no room ("Отметка вре…="), never the time. The label is tall enough
// for two lines; one line stands in its lower part, where the time always
// stood. text() keeps the whole line, which is also the tooltip.
class TimeInfoLabel : public ElidedLabel {
public:
    using ElidedLabel::ElidedLabel;

    // The one line, or the two joined by a line break.
    QString shownText() const override;

    // The height of the label's one line.
    static constexpr int kLineHeight = 20;

protected:
    void paintEvent(QPaintEvent* event) override;
};
