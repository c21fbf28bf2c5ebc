/*
 * Picks a picture format from the end of a path, and sends the screen either to the BMP screenshot
 * or to the PNG writer.
 */
#include "png/picture_file.h"

#include <cctype>

#include "pixels/screen.h"
#include "png/png_writer.h"

namespace tessaly {

namespace {

bool HasExtension(const std::string& path, const std::string& extension) {
  // A shorter path would make the subtraction below wrap around. Only the path's tail is lowered,
  // so `extension` must be given in lower case.
  if (path.size() < extension.size()) return false;
  std::string tail = path.substr(path.size() - extension.size());
  for (char& c : tail) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return tail == extension;
}

}  // namespace

std::optional<PictureFormat> PictureFormatOf(const std::string& path) {
  if (HasExtension(path, ".png")) return PictureFormat::Png;
  if (HasExtension(path, ".bmp")) return PictureFormat::Bmp;
  return std::nullopt;
}

// A PNG holds the same pixels the Screenshot command writes as a BMP.
bool WritePicture(const Screen& screen, const std::string& path, PictureFormat format) {
  if (format == PictureFormat::Bmp) return SaveScreenshot(screen, path);
  return WritePng(path, kScreenWidth, kScreenHeight, TopDownPixels(screen), screen.palette);
}

}  // namespace tessaly
