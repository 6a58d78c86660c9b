#pragma once
#include "ObjectName.h"

// The object names of the options dialog (TForm4), kept for the window
// layout the language files and the tests address. The dialog is a window
// of its own: its names stand apart from the main window's.
namespace OptionsDialogNames {
inline constexpr ObjectName kWindow{"TForm4"};
inline constexpr ObjectName kGeneralGroup{"GroupBox8"};
inline constexpr ObjectName kLanguageGroup{"GroupBox3"};
inline constexpr ObjectName kEnglish{"RadioButton3"};
inline constexpr ObjectName kRussian{"RadioButton4"};
inline constexpr ObjectName kMenuGroup{"GroupBox7"};
inline constexpr ObjectName kHideToolbar{"CheckBox3"};
// "5 Graphs": its line type, the graphs' properties beside the charts, the time.
inline constexpr ObjectName kFiveGraphsGroup{"GroupBox13"};
inline constexpr ObjectName kFiveLineType{"GroupBox14"};
inline constexpr ObjectName kFiveThin{"RadioButton9"};
inline constexpr ObjectName kFiveFat{"RadioButton10"};
inline constexpr ObjectName kGraphsProperties{"CheckBox6"};
inline constexpr ObjectName kShowTime{"CheckBox7"};
// "Axes": normalised or in data units.
inline constexpr ObjectName kAxesGroup{"GroupBoxAxes"};
inline constexpr ObjectName kAxesNormalised{"RadioButtonAxesNormalised"};
inline constexpr ObjectName kAxesDataUnits{"RadioButtonAxesDataUnits"};
// "Following": while a file is followed, "Show the last ... seconds".
inline constexpr ObjectName kFollowGroup{"GroupBoxFollowing"};
inline constexpr ObjectName kFollowLast{"CheckBoxFollowLast"};
inline constexpr ObjectName kFollowSeconds{"SpinBoxFollowSeconds"};
// "Seconds per sample", the time of "Time: samples", and its caption.
inline constexpr ObjectName kSecondsPerSample{"EditSecondsPerSample"};
inline constexpr ObjectName kSecondsPerSampleCaption{"LabelSecondsPerSample"};
// "Empty cells": "End the column" or "Leave a break", and its caption.
inline constexpr ObjectName kEmptyCells{"ComboBoxEmptyCells"};
inline constexpr ObjectName kEmptyCellsCaption{"LabelEmptyCells"};
// "Graph": its "Visual" group (3D, legend) and its line type.
inline constexpr ObjectName kGraphGroup{"GroupBox4"};
inline constexpr ObjectName kGraphVisual{"GroupBox1"};
inline constexpr ObjectName kGraph3D{"CheckBox1"};
inline constexpr ObjectName kGraphLegend{"CheckBox2"};
inline constexpr ObjectName kGraphLineType{"GroupBox2"};
inline constexpr ObjectName kGraphThin{"RadioButton1"};
inline constexpr ObjectName kGraphFat{"RadioButton2"};
// "Phase portrait" and "Pseudo-phase portait": "Visual" (legend) and line type.
inline constexpr ObjectName kPhaseGroup{"GroupBox5"};
inline constexpr ObjectName kPhaseVisual{"GroupBox9"};
inline constexpr ObjectName kPhaseLegend{"CheckBox4"};
inline constexpr ObjectName kPhaseLineType{"GroupBox6"};
inline constexpr ObjectName kPhaseThin{"RadioButton5"};
inline constexpr ObjectName kPhaseFat{"RadioButton6"};
inline constexpr ObjectName kPseudoPhaseGroup{"GroupBox10"};
inline constexpr ObjectName kPseudoPhaseVisual{"GroupBox12"};
inline constexpr ObjectName kPseudoPhaseLegend{"CheckBox5"};
inline constexpr ObjectName kPseudoPhaseLineType{"GroupBox11"};
inline constexpr ObjectName kPseudoPhaseThin{"RadioButton7"};
inline constexpr ObjectName kPseudoPhaseFat{"RadioButton8"};
inline constexpr ObjectName kOk{"Button1"};
}
