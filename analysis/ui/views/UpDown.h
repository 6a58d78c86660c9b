#pragma once
#include <QWidget>

class QToolButton;

// A small up-down control: two arrow buttons that step a position within a
// range. It shows no number itself; the label beside it does. Only the
// user's clicks report a change, so setting the position from code leaves
// the label as it is.
class UpDown : public QWidget {
    Q_OBJECT
public:
    explicit UpDown(QWidget* parent = nullptr);

    int position() const noexcept { return position_; }
    void setPosition(int position);
    void setRange(int minimum, int maximum);
    int minimum() const noexcept { return minimum_; }
    int maximum() const noexcept { return maximum_; }

    QToolButton* upButton() const noexcept { return up_; }
    QToolButton* downButton() const noexcept { return down_; }

    QSize sizeHint() const override;

signals:
    // The user pressed one of the arrows; position() already holds the new value.
    void positionClicked(int position);

private:
    void step(int delta);

    QToolButton* up_;
    QToolButton* down_;
    int position_ = 0;
    int minimum_ = 0;
    int maximum_ = 100;
};
