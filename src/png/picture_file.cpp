#include "png/picture_file.h"

#include <algorithm>
#include <cctype>

#include "pixels/bmp_writer.h"
#include "pixels/screen.h"
#include "png/png_writer.h"

namespace tessaly {

namespace {

bool HasExtension(const std::string& path, const std::string& extension) {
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
std::vector<std::uint8_t> PictureBytes(const Screen& screen, PictureFormat format) {
  if (format == PictureFormat::Bmp) return EncodeBmp(screen.FrameAll, screen.palette);
  return EncodePng(kScreenWidth, kScreenHeight, TopDownPixels(screen), screen.palette);
}

bool IsPictureFile(const std::vector<std::uint8_t>& start) {
  static constexpr std::uint8_t kPngMark[] = {0x89, 'P', 'N', 'G'};
  if (start.size() >= 4 && std::equal(kPngMark, kPngMark + 4, start.begin())) return true;
  return start.size() >= 2 && start[0] == 'B' && start[1] == 'M';
}

bool WritePicture(const Screen& screen, const std::string& path, PictureFormat format) {
  if (format == PictureFormat::Bmp) return SaveScreenshot(screen, path);
  return WritePng(path, kScreenWidth, kScreenHeight, TopDownPixels(screen), screen.palette);
}

}  // namespace tessaly
