#pragma once
#include "ObjectName.h"

// The object names of the About box (TAboutBox) and its lines, top to
// bottom, kept for the window layout the language files address.
namespace AboutBoxNames {
inline constexpr ObjectName kWindow{"TAboutBox"};
inline constexpr ObjectName kPurpose{"Label5"};
inline constexpr ObjectName kVersion{"Lab10"};
inline constexpr ObjectName kGraphsLine{"Label2"};
inline constexpr ObjectName kPortraitsLine{"Label1"};
inline constexpr ObjectName kFilesLine{"Label3"};
inline constexpr ObjectName kCopyright{"Label4"};
}
