#pragma once
#include "ObjectName.h"

// The object names of Plot studio's window, kept for the window layout:
// the window's parts are known by them (and tests find them by them), so
// each is said here once, under a name that says what the part is.
namespace PlotStudioNames {

// The window, its menus and its tabs.
inline constexpr ObjectName kWindow{"Form1"};
inline constexpr ObjectName kFileMenu{"File1"};
inline constexpr ObjectName kCloseItem{"Close1"};
inline constexpr ObjectName kEditMenu{"Edit1"};
inline constexpr ObjectName kClearItem{"Clear1"};
inline constexpr ObjectName kHelpMenu{"Help1"};
inline constexpr ObjectName kHelpPageItem{"Help2"};
inline constexpr ObjectName kAboutItem{"About1"};
inline constexpr ObjectName kTabs{"PageControl1"};
inline constexpr ObjectName kDrawingTab{"TabSheet1"};
inline constexpr ObjectName kDigitizingTab{"TabSheet2"};
inline constexpr ObjectName kCreationTab{"TabSheet3"};
inline constexpr ObjectName kAboutBox{"AboutBox"};

// The Drawing tab.
inline constexpr ObjectName kDrawingSave{"save1"};
inline constexpr ObjectName kDrawingClear{"ToolButton8"};
inline constexpr ObjectName kDrawingArea{"PaintBox1"};

// The Digitizing tab.
inline constexpr ObjectName kOpenPicture{"ToolButton1"};
inline constexpr ObjectName kDigitizingSave{"ToolButton3"};
inline constexpr ObjectName kDigitize{"ToolButton4"};
inline constexpr ObjectName kDigitizingClear{"ToolButton9"};
inline constexpr ObjectName kColourSwatch{"Panel1"};
inline constexpr ObjectName kToleranceLabel{"ToleranceLabel"};
inline constexpr ObjectName kTolerance{"Tolerance"};
inline constexpr ObjectName kPictureScroll{"PictureScroll"};
inline constexpr ObjectName kPictureArea{"Image1"};

// The Digitizing tab's calibration bar: a button and a value field for
// each mark, in the order X1, X2, Y1, Y2.
inline constexpr ObjectName kCalibrationBar{"CalibrationBar"};
inline constexpr ObjectName kAxesLabel{"AxesLabel"};
inline constexpr ObjectName kMarkX1{"MarkX1"};
inline constexpr ObjectName kMarkX2{"MarkX2"};
inline constexpr ObjectName kMarkY1{"MarkY1"};
inline constexpr ObjectName kMarkY2{"MarkY2"};
inline constexpr ObjectName kValueX1{"ValueX1"};
inline constexpr ObjectName kValueX2{"ValueX2"};
inline constexpr ObjectName kValueY1{"ValueY1"};
inline constexpr ObjectName kValueY2{"ValueY2"};
inline constexpr ObjectName kLogX{"LogX"};
inline constexpr ObjectName kLogY{"LogY"};
inline constexpr ObjectName kZoomLabel{"ZoomLabel"};
inline constexpr ObjectName kZoom{"Zoom"};

// The Creation tab.
inline constexpr ObjectName kFunctionLabel{"Label1"};
inline constexpr ObjectName kFormula{"Edit2"};
inline constexpr ObjectName kGraphBox{"GroupBox1"};
inline constexpr ObjectName kIntervalLabel{"Label2"};
inline constexpr ObjectName kStart{"Edit3"};
inline constexpr ObjectName kToLabel{"Label3"};
inline constexpr ObjectName kEnd{"Edit4"};
inline constexpr ObjectName kStepLabel{"Label4"};
inline constexpr ObjectName kStep{"Edit5"};
inline constexpr ObjectName kProgress{"Gauge1"};
inline constexpr ObjectName kConstruct{"Button1"};
inline constexpr ObjectName kCreationClear{"Button2"};
inline constexpr ObjectName kCreationSave{"Button3"};
inline constexpr ObjectName kChart{"Chart1"};

}
