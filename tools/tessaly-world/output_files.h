// What tessaly-world writes: every file through the safe writer, so that a failed write
// says why and leaves the old file byte for byte, and never over a file it did not make.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly {

// Writes the bytes or the text to `path`; on failure says why on standard error, naming
// the file.
[[nodiscard]] bool WriteOutput(const std::string& path, const std::vector<std::uint8_t>& bytes);
[[nodiscard]] bool WriteOutput(const std::string& path, const std::string& text);

// The first `count` bytes of what lies at `path`, to tell a file the command may replace
// from one it must leave alone; the reason when it cannot be read as a `kind` (a folder,
// a device); nothing when nothing lies there.
[[nodiscard]] std::optional<Result<std::vector<std::uint8_t>>> StartOfExisting(
    const std::string& path, const std::string& kind, std::size_t count);

// Says on standard error that `out` is left as it is and why; returns the exit status, 1.
int RefuseOutput(const std::string& what, const std::string& out, const std::string& why);

}  // namespace tessaly
