// Finding a label line inside a program without copying it.
#pragma once

#include <cstddef>
#include <string_view>

namespace tessaly {

// Offset of the first line of `code` that starts with `label`, letter case aside; npos when
// there is none. Lines are separated by carriage returns.
std::size_t FindLabelLine(std::string_view code, std::string_view label);

}  // namespace tessaly
