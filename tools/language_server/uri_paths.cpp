/*
 * Converts between file: URIs and paths, byte by byte: PathOfUri undoes percent escapes, and
 * UriOfPath writes them for the bytes KeptAsIs turns down.
 */
#include "language_server/uri_paths.h"

#include <cctype>

namespace tessaly::language_server {
namespace {

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  const char lower = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  if (lower >= 'a' && lower <= 'f') return lower - 'a' + 10;
  return -1;
}

bool KeptAsIs(unsigned char c) {
  return std::isalnum(c) || c == '/' || c == '-' || c == '.' || c == '_' || c == '~';
}

}  // namespace

std::optional<std::filesystem::path> PathOfUri(const std::string& uri) {
  constexpr std::string_view kScheme = "file://";
  if (!uri.starts_with(kScheme)) return std::nullopt;
  std::string path;
  for (std::size_t at = kScheme.size(); at < uri.size(); ++at) {
    if (uri[at] != '%') {
      path += uri[at];
      continue;
    }
    // Both digits must be there: "%4" at the end is malformed.
    if (at + 2 >= uri.size()) return std::nullopt;
    const int high = HexValue(uri[at + 1]);
    const int low = HexValue(uri[at + 2]);
    if (high < 0 || low < 0) return std::nullopt;
    // "%20" gives 2 * 16 + 0 = 32, a space. The loop's own step passes the percent sign, and the
    // extra two pass the digits.
    path += static_cast<char>(high * 16 + low);
    at += 2;
  }
  // "file://host/path" names another machine's file.
  if (path.empty() || path.front() != '/') return std::nullopt;
  return std::filesystem::path(path);
}

std::string UriOfPath(const std::filesystem::path& path) {
  constexpr char kHex[] = "0123456789ABCDEF";
  std::string uri = "file://";
  for (const char c : path.string()) {
    // A plain char may be negative, which would spoil the shift and the index into kHex.
    const auto byte = static_cast<unsigned char>(c);
    if (KeptAsIs(byte)) {
      uri += c;
    } else {
      uri += '%';
      uri += kHex[byte >> 4];
      uri += kHex[byte & 15];
    }
  }
  return uri;
}

}  // namespace tessaly::language_server
