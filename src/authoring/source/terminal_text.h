// Messages that quote a source, or a world's bytes, are shown in a terminal: the quoted
// text must not drive it.
#pragma once

#include <string>
#include <string_view>

namespace tessaly::authoring {

// The text with every character a terminal would act on written as an escape: the control
// codes as \t, \n, \r or \xNN (ESC is \x1b), the C1 controls and the marks that reorder
// text as \uNNNN, and each byte that is no UTF-8 as \xNN. Everything else stays.
std::string TerminalSafe(std::string_view text);

}  // namespace tessaly::authoring
