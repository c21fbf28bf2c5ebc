// The file: URIs the protocol names documents by, and the paths they stand for.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace tessaly::language_server {

// Nothing for a URI of another scheme or a malformed escape.
std::optional<std::filesystem::path> PathOfUri(const std::string& uri);
std::string UriOfPath(const std::filesystem::path& path);

}  // namespace tessaly::language_server
