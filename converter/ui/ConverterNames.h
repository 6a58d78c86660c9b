#pragma once
#include "ObjectName.h"

// The object names of the converter's windows, kept for the window
// layout: the parts are known by them (and tests find them by them), so
// each is said here once, under a name that says what the part is.
namespace ConverterNames {

// The main window, its actions, grid, menus and toolbar.
inline constexpr ObjectName kWindow{"Form1"};
inline constexpr ObjectName kOpenAction{"OpenAction"};
inline constexpr ObjectName kSaveAction{"SaveAction"};
inline constexpr ObjectName kConvertAction{"ConvertAction"};
inline constexpr ObjectName kConvertToDataBase{"ConvTSDBAction"};
inline constexpr ObjectName kConvertToWorkbook{"ConvXLSAction"};
inline constexpr ObjectName kConvertToCsv{"ConvCSVAction"};
inline constexpr ObjectName kGrid{"StringGrid1"};
inline constexpr ObjectName kFileMenu{"File1"};
inline constexpr ObjectName kExitItem{"Exit1"};
inline constexpr ObjectName kToolsMenu{"Tools1"};
inline constexpr ObjectName kServiceMenu{"Service1"};
inline constexpr ObjectName kHideToolbarItem{"Hidetoolbar1"};
inline constexpr ObjectName kHelpMenu{"Help1"};
inline constexpr ObjectName kAboutItem{"About1"};
inline constexpr ObjectName kToolBar{"ToolBar1"};
inline constexpr ObjectName kFormatBox{"ComboBox1"};

// The About box and the splash window.
inline constexpr ObjectName kAboutBox{"AboutBox"};
inline constexpr ObjectName kSplash{"Form2"};

}
