#pragma once

// The object names of the widgets the desktop room makes itself, the same
// in every program that shows them: programs and tests find the parts by
// them. (A box's own name is the program's and is handed in.)
namespace DesktopNames {

// The About box's parts.
inline constexpr char kProgramIcon[] = "ProgramIcon";
inline constexpr char kProductName[] = "ProductName";
inline constexpr char kVersionLabel[] = "VersionLabel";
inline constexpr char kOkButton[] = "OKButton";

// The import dialog of a delimited text file and its controls.
inline constexpr char kDelimitedImportDialog[] = "DelimitedImportDialog";
inline constexpr char kDelimiter[] = "Delimiter";
inline constexpr char kDecimalMark[] = "DecimalMark";
inline constexpr char kHeaderRows[] = "HeaderRows";
inline constexpr char kEncoding[] = "Encoding";
inline constexpr char kPreview[] = "Preview";
inline constexpr char kPreviewFailure[] = "PreviewFailure";

}
