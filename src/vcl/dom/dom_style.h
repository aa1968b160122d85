#pragma once
// Fonts and colours of the form definition as CSS values.

#include "vcl/colours.h"

#include <string>

namespace vcl::dom {

// The family asked for, then the faces that stand in for it on Linux.
std::string fontFamilies(const char* family);
// A colour, or "" for a kind's own background.
std::string cssColour(TColor colour);

}  // namespace vcl::dom
