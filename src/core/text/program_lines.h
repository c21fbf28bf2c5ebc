// Cutting the next line out of a program.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace tessaly {

struct ProgramLineView {
  std::string_view text;  // up to, not including, the next carriage return
  // Read from the first character of a line (not from inside one).
  bool atLineStart = true;
};

// The line at `pointer`, as a view into `code`; nullopt when the program is finished. A
// negative pointer reads from the start; one at or past the end reads nothing.
[[nodiscard]] std::optional<ProgramLineView> ViewProgramLine(std::string_view code,
                                                             std::int32_t pointer);

// The characters that make a line something other than a command or text continuation:
// label, comment, text to centre, try-step, step and command.
bool StartsWithLineKind(std::string_view line);

}  // namespace tessaly
