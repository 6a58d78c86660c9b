/*
 * Declares the tab with five choosers and five charts, which the rest of the program reaches
 * through the functions of AnalysisView.
 */
#pragma once
#include "AnalysisView.h"
#include <array>

// The "5 Graphs" tab: up to five columns on five stacked charts.
class FiveGraphsView : public AnalysisView {
    Q_OBJECT
public:
    FiveGraphsView(const ViewContext& context, QWidget* parent);

    QList<ColumnChooser> columnChoosers() const override;
    QPushButton* constructButton() const override { return construct_; }
    AnimationControls* animation() const override { return controls_; }
    void layoutForWindow(const QSize& windowSize) override;

private:
    // Chooser k and chart k are created together in the constructor. The widgets belong to their
    // Qt parent, so these pointers own nothing.
    std::array<QComboBox*, 5> choosers_;
    std::array<Chart*, 5> charts_;
    QPushButton* construct_;
    AnimationControls* controls_;
};
