#pragma once
#include <QString>

// The pause controls know their state only by their caption, in either
// language: "Stop" / "Пауза" while a drawing runs, "Start" / "Возобн."
// while it is paused. A caption of any other text is never changed.

// The caption after a click on the pause control.
QString PauseCaptionAfterToggle(const QString& caption);

// The caption after an abort: the running form of the caption's language.
QString PauseCaptionAfterAbort(const QString& caption);
