#pragma once

// The object names of Plot studio's window, kept for the window layout:
// the window's parts are known by them (and tests find them by them), so
// each is said here once, under a name that says what the part is.
namespace PlotStudioNames {

// The window, its menus and its tabs.
inline constexpr char kWindow[] = "Form1";
inline constexpr char kFileMenu[] = "File1";
inline constexpr char kCloseItem[] = "Close1";
inline constexpr char kEditMenu[] = "Edit1";
inline constexpr char kClearItem[] = "Clear1";
inline constexpr char kHelpMenu[] = "Help1";
inline constexpr char kHelpPageItem[] = "Help2";
inline constexpr char kAboutItem[] = "About1";
inline constexpr char kTabs[] = "PageControl1";
inline constexpr char kDrawingTab[] = "TabSheet1";
inline constexpr char kDigitizingTab[] = "TabSheet2";
inline constexpr char kCreationTab[] = "TabSheet3";
inline constexpr char kAboutBox[] = "AboutBox";

// The Drawing tab.
inline constexpr char kDrawingSave[] = "save1";
inline constexpr char kDrawingClear[] = "ToolButton8";
inline constexpr char kDrawingArea[] = "PaintBox1";

// The Digitizing tab.
inline constexpr char kOpenPicture[] = "ToolButton1";
inline constexpr char kDigitizingSave[] = "ToolButton3";
inline constexpr char kDigitize[] = "ToolButton4";
inline constexpr char kDigitizingClear[] = "ToolButton9";
inline constexpr char kColourSwatch[] = "Panel1";
inline constexpr char kToleranceLabel[] = "ToleranceLabel";
inline constexpr char kTolerance[] = "Tolerance";
inline constexpr char kPictureScroll[] = "PictureScroll";
inline constexpr char kPictureArea[] = "Image1";

// The Digitizing tab's calibration bar: a button and a value field for
// each mark, in the order X1, X2, Y1, Y2.
inline constexpr char kCalibrationBar[] = "CalibrationBar";
inline constexpr char kAxesLabel[] = "AxesLabel";
inline constexpr char kMarkX1[] = "MarkX1";
inline constexpr char kMarkX2[] = "MarkX2";
inline constexpr char kMarkY1[] = "MarkY1";
inline constexpr char kMarkY2[] = "MarkY2";
inline constexpr char kValueX1[] = "ValueX1";
inline constexpr char kValueX2[] = "ValueX2";
inline constexpr char kValueY1[] = "ValueY1";
inline constexpr char kValueY2[] = "ValueY2";
inline constexpr char kLogX[] = "LogX";
inline constexpr char kLogY[] = "LogY";
inline constexpr char kZoomLabel[] = "ZoomLabel";
inline constexpr char kZoom[] = "Zoom";

// The Creation tab.
inline constexpr char kFunctionLabel[] = "Label1";
inline constexpr char kFormula[] = "Edit2";
inline constexpr char kGraphBox[] = "GroupBox1";
inline constexpr char kIntervalLabel[] = "Label2";
inline constexpr char kStart[] = "Edit3";
inline constexpr char kToLabel[] = "Label3";
inline constexpr char kEnd[] = "Edit4";
inline constexpr char kStepLabel[] = "Label4";
inline constexpr char kStep[] = "Edit5";
inline constexpr char kProgress[] = "Gauge1";
inline constexpr char kConstruct[] = "Button1";
inline constexpr char kCreationClear[] = "Button2";
inline constexpr char kCreationSave[] = "Button3";
inline constexpr char kChart[] = "Chart1";

}
