// Cutting the next line out of a program.
#include "text/program_lines.h"

namespace tessaly {

std::optional<ProgramLineView> ViewProgramLine(std::string_view code, std::int32_t pointer) {
  const std::size_t start = pointer < 0 ? 0 : static_cast<std::size_t>(pointer);
  if (start >= code.size()) return std::nullopt;
  const std::size_t end = code.find('\r', start);
  ProgramLineView line;
  line.text = code.substr(start, end == std::string_view::npos ? end : end - start);
  line.atLineStart = start == 0 || code[start - 1] == '\r';
  return line;
}

bool StartsWithLineKind(std::string_view line) {
  if (line.empty()) return false;
  switch (line.front()) {
    case '\'':
    case ':':
    case '$':
    case '?':
    case '/':
    case '#':
      return true;
    default:
      return false;
  }
}

}  // namespace tessaly
