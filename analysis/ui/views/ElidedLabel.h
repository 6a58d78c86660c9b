#pragma once
#include <QLabel>

// A one-line label for a name that may be longer than its room: shows the
// start of the name with "…" where it is cut, and the whole name as its
// tooltip. text() keeps the whole name.
class ElidedLabel : public QLabel {
public:
    using QLabel::QLabel;

    // The text as it is painted in the label's room.
    virtual QString shownText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    bool event(QEvent* event) override;
};
