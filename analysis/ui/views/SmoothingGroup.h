#pragma once
#include <QGroupBox>
#include <QList>
#include <QString>
#include <optional>

class AnimationControls;
class QLabel;
class QRadioButton;
class SmoothingStrengthBox;

enum class Smoothing { No, Lsm, Spline, SmoothingSpline };

// The "Smoothing" group of a view: one radio button per smoothing it
// offers (the first one checked) and, below them, the row of the
// least-squares degree: the caption "LSM degree", the degree label and the
// up-down of the view's animation controls. Choosing "LSM" makes the
// degree controls active (black); any other choice greys them. A group
// that offers the smoothing spline holds its strength on a row of its own
// under the radio buttons, answering only while that choice is made.
class SmoothingGroup : public QGroupBox {
    Q_OBJECT
public:
    struct Choice {
        Smoothing smoothing;
        QString objectName;
        QString caption;
    };
    // The strength box's object name, for a group offering the smoothing
    // spline.
    SmoothingGroup(const QString& objectName, const QList<Choice>& choices, QWidget* parent,
                   const QString& strengthName);

    SmoothingGroup(const QString& objectName, const QList<Choice>& choices, QWidget* parent);

    // Takes the degree controls of the view's animation controls, which
    // were created inside this group, and the caption's object name.
    void attachDegree(AnimationControls* controls, const QString& captionName);

    Smoothing chosen() const;
    // "-L" after LSM, "-S" after a spline, nothing without smoothing: what
    // titles and captions append to a column's name.
    QString suffix() const;
    // A column's name with what the smoothing appends: the suffix, or for
    // the smoothing spline its title with the strength ("auto").
    QString titled(const QString& name) const;
    // The smoothing spline's manual strength; empty for "Automatic" and
    // where the group offers no smoothing spline.
    std::optional<double> strength() const;

    // The radio buttons and the degree up-down stop or start answering
    // clicks; the up-down answers only while LSM is chosen.
    void setChoicesEnabled(bool enabled);

    // The group's height for the number of choices it holds, with the
    // strength's row when it offers the smoothing spline.
    static int heightFor(int choices, bool strength = false);

private:
    void showDegreeActive();

    QList<QPair<Smoothing, QRadioButton*>> buttons_;
    AnimationControls* controls_ = nullptr;
    QLabel* caption_ = nullptr;
    SmoothingStrengthBox* strength_ = nullptr;
};
