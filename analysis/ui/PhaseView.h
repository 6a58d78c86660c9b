/*
 * Declares the tab with one chooser and one chart, which the rest of the program reaches through
 * the functions of AnalysisView.
 */
#pragma once
#include "AnalysisView.h"

class QLabel;

// The "Phase portrait" tab: a smoothed column against its derivative.
class PhaseView : public AnalysisView {
    Q_OBJECT
public:
    PhaseView(const ViewContext& context, QWidget* parent);

    QList<ColumnChooser> columnChoosers() const override;
    QPushButton* constructButton() const override { return construct_; }
    AnimationControls* animation() const override { return controls_; }
    void layoutForWindow(const QSize& windowSize) override;
    void clearForNewTable() override;
    Chart* pictureChart() const override;

private:
    QComboBox* chooser_;
    QPushButton* construct_;
    AnimationControls* controls_;
    // Created in the constructor, so pictureChart is never null.
    Chart* chart_;
    // Both captions are children of chart_ and are deleted with it.
    QLabel* verticalCaption_;
    QLabel* horizontalCaption_;
};
