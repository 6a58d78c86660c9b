#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>

class AnimationControls;
class QLabel;
class QRadioButton;

enum class Smoothing { No, Lsm, Spline };

// The "Smoothing" group of a view: one radio button per smoothing it
// offers (the first one checked) and, below them, the row of the
// least-squares degree: the caption "LSM degree", the degree label and the
// up-down of the view's animation controls. Choosing "LSM" makes the
// degree controls active (black); any other choice greys them.
class SmoothingGroup : public QGroupBox {
    Q_OBJECT
public:
    struct Choice {
        Smoothing smoothing;
        QString objectName;
        QString caption;
    };

    SmoothingGroup(const QString& objectName, const QList<Choice>& choices, QWidget* parent);

    // Takes the degree controls of the view's animation controls, which
    // were created inside this group, and the caption's object name.
    void attachDegree(AnimationControls* controls, const QString& captionName);

    Smoothing chosen() const;
    // "-L" after LSM, "-S" after a spline, nothing without smoothing: what
    // titles and captions append to a column's name.
    QString suffix() const;

    // The radio buttons and the degree up-down stop or start answering
    // clicks; the up-down answers only while LSM is chosen.
    void setChoicesEnabled(bool enabled);

    // The group's height for the number of choices it holds.
    static int heightFor(int choices);

private:
    void showDegreeActive();

    QList<QPair<Smoothing, QRadioButton*>> buttons_;
    AnimationControls* controls_ = nullptr;
    QLabel* caption_ = nullptr;
};
