#pragma once
#include <QObject>
#include <QPointer>
#include <functional>
#include <vector>

class QAbstractButton;
class QWidget;

// One drawing at a time. All views share the point index, the series length
// and the series, so while an animated drawing runs every Construct button
// (the four views') stays disabled. The lock also keeps the options dialog's
// Language group, which must not change captions in the middle of a
// construction: the pause controls compare their captions as text.
//
// Views never enable or disable a Construct button directly; they state
// whether they want it enabled. While the lock is held the wish is only
// recorded, and the release applies it.
class DrawingLock : public QObject {
    Q_OBJECT
public:
    explicit DrawingLock(QObject* parent = nullptr);

    // Registers a view's Construct button. mayEnable, when given, is asked
    // every time the button would be enabled (the Graph view's button only
    // while fewer than six graphs are drawn).
    void addConstruct(QAbstractButton* button, std::function<bool()> mayEnable = {});
    // The Construct button is wanted enabled (or not); applied at once
    // unless the lock is held.
    void setConstructEnabled(QAbstractButton* button, bool enabled);
    void setAllConstructsEnabled(bool enabled);
    // Applies the wish again, after something mayEnable depends on changed.
    void refresh();

    bool isHeld() const noexcept { return held_; }
    // An animated drawing starts: every Construct button is disabled.
    void acquire();
    // The drawing ended or was aborted: the buttons get their wished state.
    void release();

    void setLanguageGroup(QWidget* group);
    void setLanguageEnabled(bool enabled);

private:
    struct Construct {
        QPointer<QAbstractButton> button;
        std::function<bool()> mayEnable;
        bool wanted = false;
    };
    Construct* find(QAbstractButton* button);
    void apply(Construct& construct) const;

    std::vector<Construct> constructs_;
    QPointer<QWidget> languageGroup_;
    bool held_ = false;
};
