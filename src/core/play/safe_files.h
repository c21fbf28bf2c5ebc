// The one way the programs read and write the files they are given: a read takes regular
// files only (and, where a kind allows it, standard input or a pipe) up to a size fit for
// the kind; a write goes through a temporary file beside the target, synced and renamed,
// so that a failure leaves the old file byte for byte.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly {

class Folders;

struct ReadRule {
  // Names the kind in messages: "world", "key script".
  std::string kind;
  // The most bytes a file of the kind may hold.
  std::size_t limit = 0;
  // Standard input ("-") and pipes handed over open (`<(generator)`) are read too, under the
  // same limit; a FIFO with a name is not, since opening it waits for a writer.
  bool streams = false;
  // Bytes past the limit are ignored instead of refused (a world's trailing bytes are
  // never read by the format).
  bool keepPrefix = false;
};

// The file's bytes, or why they cannot be read ("is a folder", "is not a regular file",
// "is larger than 1048576 bytes, the most a key script may hold", the system's reason).
Result<std::vector<std::uint8_t>> ReadFileSafely(const std::string& path, const ReadRule& rule);
// The same as text.
Result<std::string> ReadTextSafely(const std::string& path, const ReadRule& rule);

// A name beside `path` that nothing bears yet, for a file or folder that a rename then puts
// in its place.
[[nodiscard]] std::string ScratchNameBeside(const std::string& path);

// Why a write refuses a file that exists and that its owner may not write.
inline constexpr const char* kReadOnly = "the file is read-only";

// Replaces the file at path with `bytes` through a temporary file beside it, synced to the
// disk through `folders` before it takes the name. A failure gives the system's reason, or
// `kReadOnly` for a file (or the file a link leads to) whose owner may not write it; the
// file at path is then exactly as it was before.
Status WriteFileSafely(const std::string& path, const std::vector<std::uint8_t>& bytes,
                       Folders& folders);
Status WriteTextSafely(const std::string& path, const std::string& text, Folders& folders);

}  // namespace tessaly
