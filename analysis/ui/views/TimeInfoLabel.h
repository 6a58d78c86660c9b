#pragma once
#include "ElidedLabel.h"

// The Graph info's time, "Timestamp= 6:00:00": where the whole line has no
// room, the time column's name gives way ("Timest…= 6:00:00"), never the
// time; only a time too long for the room alone is cut at its end. The
// whole line is the tooltip, and text() keeps it.
class TimeInfoLabel : public ElidedLabel {
public:
    using ElidedLabel::ElidedLabel;

    QString shownText() const override;
};
