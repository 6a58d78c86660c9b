#pragma once

// The object names of the converter's windows, kept for the window
// layout: the parts are known by them (and tests find them by them), so
// each is said here once, under a name that says what the part is.
namespace ConverterNames {

// The main window, its actions, grid, menus and toolbar.
inline constexpr char kWindow[] = "Form1";
inline constexpr char kOpenAction[] = "OpenAction";
inline constexpr char kSaveAction[] = "SaveAction";
inline constexpr char kConvertAction[] = "ConvertAction";
inline constexpr char kConvertToDataBase[] = "ConvTSDBAction";
inline constexpr char kConvertToWorkbook[] = "ConvXLSAction";
inline constexpr char kConvertToCsv[] = "ConvCSVAction";
inline constexpr char kGrid[] = "StringGrid1";
inline constexpr char kFileMenu[] = "File1";
inline constexpr char kExitItem[] = "Exit1";
inline constexpr char kToolsMenu[] = "Tools1";
inline constexpr char kServiceMenu[] = "Service1";
inline constexpr char kHideToolbarItem[] = "Hidetoolbar1";
inline constexpr char kHelpMenu[] = "Help1";
inline constexpr char kAboutItem[] = "About1";
inline constexpr char kToolBar[] = "ToolBar1";
inline constexpr char kFormatBox[] = "ComboBox1";

// The About box and the splash window.
inline constexpr char kAboutBox[] = "AboutBox";
inline constexpr char kSplash[] = "Form2";

}
