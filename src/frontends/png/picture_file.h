// The pictures of the screen the tools write: a PNG, or the game's own BMP screenshot,
// chosen by the file name.
#pragma once

#include <optional>
#include <string>

namespace tessaly {

struct Screen;

enum class PictureFormat { Bmp, Png };

// The format a file name asks for by its extension, .bmp or .png in any case; nothing
// for any other name.
std::optional<PictureFormat> PictureFormatOf(const std::string& path);

// Writes the screen as the picture file at `path`; false when it could not be written.
bool WritePicture(const Screen& screen, const std::string& path, PictureFormat format);

}  // namespace tessaly
