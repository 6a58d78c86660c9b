/*
 * Declares the tab with two choosers and one chart, which the rest of the program reaches through
 * the functions of AnalysisView.
 */
#pragma once
#include "AnalysisView.h"

// The "Pseudo-phase portait" tab: one smoothed column against another.
class PseudoPhaseView : public AnalysisView {
    Q_OBJECT
public:
    PseudoPhaseView(const ViewContext& context, QWidget* parent);

    QList<ColumnChooser> columnChoosers() const override;
    QPushButton* constructButton() const override { return construct_; }
    AnimationControls* animation() const override { return controls_; }
    void layoutForWindow(const QSize& windowSize) override;
    void clearForNewTable() override;
    Chart* pictureChart() const override;

private:
    QComboBox* xChooser_;
    QComboBox* yChooser_;
    QPushButton* construct_;
    AnimationControls* controls_;
    // Created in the constructor, so pictureChart is never null; the Qt parent owns it.
    Chart* chart_;
};
