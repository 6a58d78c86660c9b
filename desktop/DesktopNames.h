#pragma once
#include "ObjectName.h"

// The object names of the widgets the desktop room makes itself, the same
// in every program that shows them: programs and tests find the parts by
// them. (A box's own name is the program's and is handed in.)
namespace DesktopNames {

// The About box's parts.
inline constexpr ObjectName kProgramIcon{"ProgramIcon"};
inline constexpr ObjectName kProductName{"ProductName"};
inline constexpr ObjectName kVersionLabel{"VersionLabel"};
inline constexpr ObjectName kOkButton{"OKButton"};

// The import dialog of a delimited text file and its controls.
inline constexpr ObjectName kDelimitedImportDialog{"DelimitedImportDialog"};
inline constexpr ObjectName kDelimiter{"Delimiter"};
inline constexpr ObjectName kDecimalMark{"DecimalMark"};
inline constexpr ObjectName kHeaderRows{"HeaderRows"};
inline constexpr ObjectName kEncoding{"Encoding"};
inline constexpr ObjectName kPreview{"Preview"};
inline constexpr ObjectName kPreviewFailure{"PreviewFailure"};

}
