#pragma once
#include "ObjectName.h"

// The object names of the main window (TForm1) and of the controls on its
// tabs, a struct per tab so that a view can be handed its own names. The names are kept for the window layout the
// language files and the tests address; what each control is stands beside it.
namespace MainWindowNames {
inline constexpr ObjectName kWindow{"TForm1"};
inline constexpr ObjectName kToolbar{"ToolBar1"};
inline constexpr ObjectName kPages{"PageControl1"};     // the tab area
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
inline constexpr ObjectName kSavePictureMenuItem{"Save1"};             // its File menu item
inline constexpr ObjectName kSavePointsAction{"SavePointsAction"};
inline constexpr ObjectName kPrintAction{"PrintAction"};
inline constexpr ObjectName kExitAction{"ExitAction"};
inline constexpr ObjectName kOptionsAction{"OptionsAction"};
inline constexpr ObjectName kHelpAction{"HelpAction"};
inline constexpr ObjectName kAboutAction{"AboutAction"};
inline constexpr ObjectName kConverterAction{"Converter1"};
inline constexpr ObjectName kPlotStudioAction{"Plotstudio1"};
inline constexpr ObjectName kFollowFileAction{"FollowFileAction"};     // "Follow file", checkable
inline constexpr ObjectName kCopyPictureAction{"CopyPictureAction"};   // Ctrl+C, the chart of the tab shown
inline constexpr ObjectName kCopyPictureItem{"CopyPictureItem"};       // in a chart's pop-up menu
inline constexpr ObjectName kSaveChartPictureItem{"SavePictureItem"};  // likewise, one chart

// The file dialogs, by the names their titles' language lines give them.
inline constexpr ObjectName kOpenDataDialog{"OpenDialog1"};
inline constexpr ObjectName kSavePictureDialog{"SaveDialog1"};
inline constexpr ObjectName kOpenProjectDialog{"OpenDialog2"};
inline constexpr ObjectName kSaveProjectDialog{"SaveDialog2"};

// Every view's notice line under its left column (an empty cell in a column).
inline constexpr ObjectName kGapNotice{"GapNotice"};

// The "Graph" tab.
struct Graph {
    static constexpr ObjectName kColumnChooser{"ComboBox1"};
    static constexpr ObjectName kTimeChooser{"ComboBoxTime"};
    static constexpr ObjectName kSmoothingGroup{"GroupBox5"};
    static constexpr ObjectName kNoSmoothing{"RadioButton3"};
    static constexpr ObjectName kLsm{"RadioButton1"};
    static constexpr ObjectName kSpline{"RadioButton2"};
    static constexpr ObjectName kSmoothingSpline{"SmoothingSplineButton1"};
    static constexpr ObjectName kSmoothingStrength{"SmoothingStrength1"};  // "Automatic" or a manual strength
    static constexpr ObjectName kDerivative{"CheckBox5"};
    static constexpr ObjectName kConstruct{"consGraph"};
    static constexpr ObjectName kUndoAction{"UndoAction"};
    static constexpr ObjectName kRedoAction{"RedoAction"};
    static constexpr ObjectName kClearAction{"ClearAction"};
    static constexpr ObjectName kClearButton{"BClear"};
    static constexpr ObjectName kGraphInfo{"GroupBox3"};  // "Graph info": the last graph's name and time
    static constexpr ObjectName kInfoName{"Label4"};
    static constexpr ObjectName kInfoTime{"Label5"};
    static constexpr ObjectName kChart{"Chart1"};
    static constexpr ObjectName kPopupMenu{"PopupMenu1"};  // the chart's pop-up menu
    // The animation controls.
    static constexpr ObjectName kAnimation{"Timer1Controls"};
    static constexpr ObjectName kTimer{"Timer1"};
    static constexpr ObjectName kAnimationPanel{"GroupBox2"};
    static constexpr ObjectName kAnimate{"CheckBox1"};
    static constexpr ObjectName kPauseAction{"SSAction"};
    static constexpr ObjectName kPauseButton{"BStartStop"};
    static constexpr ObjectName kAbortAction{"AbortAction"};
    static constexpr ObjectName kAbortButton{"Button1"};
    static constexpr ObjectName kSpeed{"TrackBar1"};
    static constexpr ObjectName kSpeedLabel{"Label12"};
    static constexpr ObjectName kProgress{"ProgressBar1"};
    static constexpr ObjectName kDegreeUpDown{"UpDown2"};
    static constexpr ObjectName kDegree{"Label11"};
};

// The "Phase portrait" tab.
struct Phase {
    static constexpr ObjectName kColumnChooser{"ComboBox2"};
    static constexpr ObjectName kSmoothingGroup{"GroupBox6"};
    static constexpr ObjectName kLsm{"RadioButton4"};
    static constexpr ObjectName kSpline{"RadioButton5"};
    static constexpr ObjectName kSmoothingSpline{"SmoothingSplineButton2"};
    static constexpr ObjectName kSmoothingStrength{"SmoothingStrength2"};
    static constexpr ObjectName kDegreeCaption{"Label3"};  // "LSM degree"
    static constexpr ObjectName kConstruct{"Button5"};
    static constexpr ObjectName kChart{"Chart2"};
    static constexpr ObjectName kVerticalCaption{"Label1"};
    static constexpr ObjectName kHorizontalCaption{"Label2"};
    static constexpr ObjectName kAnimation{"Timer2Controls"};
    static constexpr ObjectName kTimer{"Timer2"};
    static constexpr ObjectName kAnimationPanel{"GroupBox1"};
    static constexpr ObjectName kAnimate{"CheckBox2"};
    static constexpr ObjectName kPauseButton{"Button3"};
    static constexpr ObjectName kAbortButton{"Button4"};
    static constexpr ObjectName kSpeed{"TrackBar2"};
    static constexpr ObjectName kSpeedLabel{"Label14"};
    static constexpr ObjectName kProgress{"ProgressBar2"};
    static constexpr ObjectName kDegreeUpDown{"UpDown3"};
    static constexpr ObjectName kDegree{"Label13"};
};

// The "Pseudo-phase portrait" tab.
struct PseudoPhase {
    static constexpr ObjectName kXChooser{"ComboBox3"};
    static constexpr ObjectName kYChooser{"ComboBox4"};
    static constexpr ObjectName kSmoothingGroup{"GroupBox7"};
    static constexpr ObjectName kLsm{"RadioButton6"};
    static constexpr ObjectName kSpline{"RadioButton7"};
    static constexpr ObjectName kSmoothingSpline{"SmoothingSplineButton3"};
    static constexpr ObjectName kSmoothingStrength{"SmoothingStrength3"};
    static constexpr ObjectName kDegreeCaption{"Label8"};
    static constexpr ObjectName kConstruct{"Button6"};
    static constexpr ObjectName kChart{"Chart3"};
    static constexpr ObjectName kVerticalCaption{"Label22"};
    static constexpr ObjectName kHorizontalCaption{"Label23"};
    static constexpr ObjectName kAnimation{"Timer3Controls"};
    static constexpr ObjectName kTimer{"Timer3"};
    static constexpr ObjectName kAnimationPanel{"GroupBox4"};
    static constexpr ObjectName kAnimate{"CheckBox3"};
    static constexpr ObjectName kPauseButton{"Button8"};
    static constexpr ObjectName kAbortButton{"Button7"};
    static constexpr ObjectName kSpeed{"TrackBar3"};
    static constexpr ObjectName kSpeedLabel{"Label16"};
    static constexpr ObjectName kProgress{"ProgressBar3"};
    static constexpr ObjectName kDegreeUpDown{"UpDown1"};
    static constexpr ObjectName kDegree{"Label15"};
};

// The "5 Graphs" tab; the arrays run over its charts, top to bottom.
struct FiveGraphs {
    static constexpr ObjectName kColumnChoosers[] = {ObjectName("ComboBox5"), ObjectName("ComboBox6"),
                                                     ObjectName("ComboBox7"), ObjectName("ComboBox8"),
                                                     ObjectName("ComboBox9")};
    static constexpr ObjectName kCharts[] = {ObjectName("Chart4"), ObjectName("Chart5"), ObjectName("Chart6"),
                                             ObjectName("Chart7"), ObjectName("Chart8")};
    // Each chart's column name and the column's largest value, left of it.
    static constexpr ObjectName kNameLabels[] = {ObjectName("Label6"), ObjectName("Label24"), ObjectName("Label26"),
                                                 ObjectName("Label28"), ObjectName("Label30")};
    static constexpr ObjectName kMaximumLabels[] = {ObjectName("Label7"), ObjectName("Label25"), ObjectName("Label27"),
                                                    ObjectName("Label29"), ObjectName("Label31")};
    static constexpr ObjectName kSmoothingGroup{"GroupBox8"};
    static constexpr ObjectName kNoSmoothing{"RadioButton8"};
    static constexpr ObjectName kLsm{"RadioButton9"};
    static constexpr ObjectName kSpline{"RadioButton10"};
    static constexpr ObjectName kDegreeCaption{"Label17"};
    static constexpr ObjectName kConstruct{"Button9"};
    static constexpr ObjectName kTime{"Label20"};  // the running time under the animation panel
    static constexpr ObjectName kAnimation{"Timer4Controls"};
    static constexpr ObjectName kTimer{"Timer4"};        // draws series values
    static constexpr ObjectName kSplineTimer{"Timer5"};  // draws spline points
    static constexpr ObjectName kAnimationPanel{"GroupBox9"};
    static constexpr ObjectName kAnimateCaption{"Label18"};  // a plain "Animate": the view always animates
    static constexpr ObjectName kPauseButton{"Button10"};
    static constexpr ObjectName kAbortButton{"Button11"};
    static constexpr ObjectName kSpeed{"TrackBar4"};
    static constexpr ObjectName kSpeedLabel{"Label21"};
    static constexpr ObjectName kProgress{"ProgressBar4"};
    static constexpr ObjectName kDegreeUpDown{"UpDown4"};
    static constexpr ObjectName kDegree{"Label19"};
};
}
