#pragma once
#include "ObjectName.h"

// The object names of the main window (TForm1) and of the controls on its
// tabs. The names are kept for the window layout the language files and
// the tests address; what each control is stands beside it.
namespace MainWindowNames {
inline constexpr ObjectName kWindow{"TForm1"};
inline constexpr ObjectName kToolbar{"ToolBar1"};
inline constexpr ObjectName kPages{"PageControl1"};  // the tab area
inline constexpr ObjectName kTableGrid{"StringGrid1"};  // the "Data Base" tab's grid

// The tabs, left to right; a language line addresses tab N as "TabSheetN".
inline constexpr ObjectName kDataBaseTab{"TabSheet1"};
inline constexpr ObjectName kGraphTab{"TabSheet2"};
inline constexpr ObjectName kPhaseTab{"TabSheet3"};
inline constexpr ObjectName kPseudoPhaseTab{"TabSheet4"};
inline constexpr ObjectName kFiveGraphsTab{"TabSheet5"};
inline constexpr ObjectName kTabs[] = {kDataBaseTab, kGraphTab, kPhaseTab, kPseudoPhaseTab, kFiveGraphsTab};

// The menus; a menu's item carries the menu's name.
inline constexpr ObjectName kFileMenu{"File1"};
inline constexpr ObjectName kEditMenu{"Edit7"};
inline constexpr ObjectName kToolsMenu{"ools1"};
inline constexpr ObjectName kServiceMenu{"Servise1"};
inline constexpr ObjectName kHelpMenu{"Help2"};
inline constexpr ObjectName kRecentFilesMenu{"RecentFilesMenu"};

// The window's commands.
inline constexpr ObjectName kOpenAction{"OpenAction"};  // "Open data base"
inline constexpr ObjectName kOpenProjectAction{"OpenProjectAction"};
inline constexpr ObjectName kSaveProjectAction{"SaveProjectAction"};
inline constexpr ObjectName kSaveProjectAsAction{"SaveProjectasAction"};
inline constexpr ObjectName kSavePictureAction{"SaveToBitmapAction"};  // "Save as a picture", every chart
inline constexpr ObjectName kSavePictureMenuItem{"Save1"};  // its File menu item
inline constexpr ObjectName kSavePointsAction{"SavePointsAction"};
inline constexpr ObjectName kPrintAction{"PrintAction"};
inline constexpr ObjectName kExitAction{"ExitAction"};
inline constexpr ObjectName kOptionsAction{"OptionsAction"};
inline constexpr ObjectName kHelpAction{"HelpAction"};
inline constexpr ObjectName kAboutAction{"AboutAction"};
inline constexpr ObjectName kConverterAction{"Converter1"};
inline constexpr ObjectName kPlotStudioAction{"Plotstudio1"};
inline constexpr ObjectName kCopyPictureAction{"CopyPictureAction"};  // Ctrl+C, the chart of the tab shown
inline constexpr ObjectName kCopyPictureItem{"CopyPictureItem"};      // in a chart's pop-up menu
inline constexpr ObjectName kSaveChartPictureItem{"SavePictureItem"};  // likewise, one chart

// The file dialogs, by the names their titles' language lines give them.
inline constexpr ObjectName kOpenDataDialog{"OpenDialog1"};
inline constexpr ObjectName kSavePictureDialog{"SaveDialog1"};
inline constexpr ObjectName kOpenProjectDialog{"OpenDialog2"};
inline constexpr ObjectName kSaveProjectDialog{"SaveDialog2"};

// Every view's notice line under its left column (an empty cell in a column).
inline constexpr ObjectName kGapNotice{"GapNotice"};

// The "Graph" tab.
namespace Graph {
inline constexpr ObjectName kColumnChooser{"ComboBox1"};
inline constexpr ObjectName kTimeChooser{"ComboBoxTime"};
inline constexpr ObjectName kSmoothingGroup{"GroupBox5"};
inline constexpr ObjectName kNoSmoothing{"RadioButton3"};
inline constexpr ObjectName kLsm{"RadioButton1"};
inline constexpr ObjectName kSpline{"RadioButton2"};
inline constexpr ObjectName kDerivative{"CheckBox5"};
inline constexpr ObjectName kConstruct{"consGraph"};
inline constexpr ObjectName kUndoAction{"UndoAction"};
inline constexpr ObjectName kRedoAction{"RedoAction"};
inline constexpr ObjectName kClearAction{"ClearAction"};
inline constexpr ObjectName kClearButton{"BClear"};
inline constexpr ObjectName kGraphInfo{"GroupBox3"};  // "Graph info": the last graph's name and time
inline constexpr ObjectName kInfoName{"Label4"};
inline constexpr ObjectName kInfoTime{"Label5"};
inline constexpr ObjectName kChart{"Chart1"};
inline constexpr ObjectName kPopupMenu{"PopupMenu1"};  // the chart's pop-up menu
// The animation controls.
inline constexpr ObjectName kAnimation{"Timer1Controls"};
inline constexpr ObjectName kTimer{"Timer1"};
inline constexpr ObjectName kAnimationPanel{"GroupBox2"};
inline constexpr ObjectName kAnimate{"CheckBox1"};
inline constexpr ObjectName kPauseAction{"SSAction"};
inline constexpr ObjectName kPauseButton{"BStartStop"};
inline constexpr ObjectName kAbortAction{"AbortAction"};
inline constexpr ObjectName kAbortButton{"Button1"};
inline constexpr ObjectName kSpeed{"TrackBar1"};
inline constexpr ObjectName kSpeedLabel{"Label12"};
inline constexpr ObjectName kProgress{"ProgressBar1"};
inline constexpr ObjectName kDegreeUpDown{"UpDown2"};
inline constexpr ObjectName kDegree{"Label11"};
}

// The "Phase portrait" tab.
namespace Phase {
inline constexpr ObjectName kColumnChooser{"ComboBox2"};
inline constexpr ObjectName kSmoothingGroup{"GroupBox6"};
inline constexpr ObjectName kLsm{"RadioButton4"};
inline constexpr ObjectName kSpline{"RadioButton5"};
inline constexpr ObjectName kDegreeCaption{"Label3"};  // "LSM degree"
inline constexpr ObjectName kConstruct{"Button5"};
inline constexpr ObjectName kChart{"Chart2"};
inline constexpr ObjectName kVerticalCaption{"Label1"};
inline constexpr ObjectName kHorizontalCaption{"Label2"};
inline constexpr ObjectName kAnimation{"Timer2Controls"};
inline constexpr ObjectName kTimer{"Timer2"};
inline constexpr ObjectName kAnimationPanel{"GroupBox1"};
inline constexpr ObjectName kAnimate{"CheckBox2"};
inline constexpr ObjectName kPauseButton{"Button3"};
inline constexpr ObjectName kAbortButton{"Button4"};
inline constexpr ObjectName kSpeed{"TrackBar2"};
inline constexpr ObjectName kSpeedLabel{"Label14"};
inline constexpr ObjectName kProgress{"ProgressBar2"};
inline constexpr ObjectName kDegreeUpDown{"UpDown3"};
inline constexpr ObjectName kDegree{"Label13"};
}

// The "Pseudo-phase portrait" tab.
namespace PseudoPhase {
inline constexpr ObjectName kXChooser{"ComboBox3"};
inline constexpr ObjectName kYChooser{"ComboBox4"};
inline constexpr ObjectName kSmoothingGroup{"GroupBox7"};
inline constexpr ObjectName kLsm{"RadioButton6"};
inline constexpr ObjectName kSpline{"RadioButton7"};
inline constexpr ObjectName kDegreeCaption{"Label8"};
inline constexpr ObjectName kConstruct{"Button6"};
inline constexpr ObjectName kChart{"Chart3"};
inline constexpr ObjectName kVerticalCaption{"Label22"};
inline constexpr ObjectName kHorizontalCaption{"Label23"};
inline constexpr ObjectName kAnimation{"Timer3Controls"};
inline constexpr ObjectName kTimer{"Timer3"};
inline constexpr ObjectName kAnimationPanel{"GroupBox4"};
inline constexpr ObjectName kAnimate{"CheckBox3"};
inline constexpr ObjectName kPauseButton{"Button8"};
inline constexpr ObjectName kAbortButton{"Button7"};
inline constexpr ObjectName kSpeed{"TrackBar3"};
inline constexpr ObjectName kSpeedLabel{"Label16"};
inline constexpr ObjectName kProgress{"ProgressBar3"};
inline constexpr ObjectName kDegreeUpDown{"UpDown1"};
inline constexpr ObjectName kDegree{"Label15"};
}

// The "5 Graphs" tab; the arrays run over its charts, top to bottom.
namespace FiveGraphs {
inline constexpr ObjectName kColumnChoosers[] = {ObjectName("ComboBox5"), ObjectName("ComboBox6"),
                                                 ObjectName("ComboBox7"), ObjectName("ComboBox8"),
                                                 ObjectName("ComboBox9")};
inline constexpr ObjectName kCharts[] = {ObjectName("Chart4"), ObjectName("Chart5"), ObjectName("Chart6"),
                                         ObjectName("Chart7"), ObjectName("Chart8")};
// Each chart's column name and the column's largest value, left of it.
inline constexpr ObjectName kNameLabels[] = {ObjectName("Label6"), ObjectName("Label24"), ObjectName("Label26"),
                                             ObjectName("Label28"), ObjectName("Label30")};
inline constexpr ObjectName kMaximumLabels[] = {ObjectName("Label7"), ObjectName("Label25"), ObjectName("Label27"),
                                                ObjectName("Label29"), ObjectName("Label31")};
inline constexpr ObjectName kSmoothingGroup{"GroupBox8"};
inline constexpr ObjectName kNoSmoothing{"RadioButton8"};
inline constexpr ObjectName kLsm{"RadioButton9"};
inline constexpr ObjectName kSpline{"RadioButton10"};
inline constexpr ObjectName kDegreeCaption{"Label17"};
inline constexpr ObjectName kConstruct{"Button9"};
inline constexpr ObjectName kTime{"Label20"};  // the running time under the animation panel
inline constexpr ObjectName kAnimation{"Timer4Controls"};
inline constexpr ObjectName kTimer{"Timer4"};        // draws series values
inline constexpr ObjectName kSplineTimer{"Timer5"};  // draws spline points
inline constexpr ObjectName kAnimationPanel{"GroupBox9"};
inline constexpr ObjectName kAnimateCaption{"Label18"};  // a plain "Animate": the view always animates
inline constexpr ObjectName kPauseButton{"Button10"};
inline constexpr ObjectName kAbortButton{"Button11"};
inline constexpr ObjectName kSpeed{"TrackBar4"};
inline constexpr ObjectName kSpeedLabel{"Label21"};
inline constexpr ObjectName kProgress{"ProgressBar4"};
inline constexpr ObjectName kDegreeUpDown{"UpDown4"};
inline constexpr ObjectName kDegree{"Label19"};
}
}
