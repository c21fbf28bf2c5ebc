// Bytes as plain ASCII text and back (the standard alphabet, with padding), so that a
// recording, a text file, can hold the state a game started from.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

std::string Base64Text(const std::vector<std::uint8_t>& bytes);
// The bytes, or nothing when `text` is not such a text.
std::optional<std::vector<std::uint8_t>> Base64Bytes(std::string_view text);

}  // namespace tessaly
