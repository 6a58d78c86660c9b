#pragma once
#include <QFrame>
#include <QRgb>
#include <optional>

// A small sunken panel showing one colour (Panel1, "Graph color"); no colour
// shows as a grey cross-hatch on white.
class ColourSwatch : public QFrame {
public:
    explicit ColourSwatch(QWidget* parent = nullptr);
    void SetColour(std::optional<QRgb> colour);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::optional<QRgb> colour_;
};
