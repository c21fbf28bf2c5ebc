// The pictures of the screen the tools write: a PNG, or the game's own BMP screenshot,
// chosen by the file name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly {

struct Screen;

enum class PictureFormat { Bmp, Png };

// The format a file name asks for by its extension, .bmp or .png in any case; nothing
// for any other name.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// The picture file of the screen in the format; empty when it cannot be encoded.
std::vector<std::uint8_t> PictureBytes(const Screen& screen, PictureFormat format);
// Whether the bytes start as a PNG or BMP picture does, such as a picture written before.
bool IsPictureFile(const std::vector<std::uint8_t>& start);

// Writes the screen as the picture file at `path`; false when it could not be written.
[[nodiscard]] bool WritePicture(const Screen& screen, const std::string& path,
                                PictureFormat format);

}  // namespace tessaly
