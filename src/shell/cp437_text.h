// Text from a world, in the classic PC code page, as Qt text.
#pragma once

#include <QString>
#include <string_view>

namespace tessaly {

// Line ends (CR LF, a lone CR or LF) become new lines, code 0 a blank; every other code
// shows its code page 437 character.
QString Cp437Text(std::string_view text);

}  // namespace tessaly
