// A published page as one zip, as game-hosting sites take it: the site's files with
// index.html at the root, made with libzip. A zip the tool wrote says so in its comment,
// and only such a zip is ever replaced.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/result.h"
#include "published_site.h"

namespace tessaly {

class Folders;

inline constexpr const char* kZipMark = "Written by tessaly-world web";

// The bytes of a zip holding `files` under their names, marked as the tool's.
Result<std::vector<std::uint8_t>> ZipOfSite(const std::vector<SiteFile>& files);

// Whether `bytes` are a zip that carries the tool's mark.
bool IsZipTheToolWrote(const std::vector<std::uint8_t>& bytes);

// Writes the zip of `files` to `out` through the safe writer; refused, naming why, when
// `out` is a file the tool did not write. The reason on failure; the old file stays whole.
Status PublishZip(const std::string& out, const std::vector<SiteFile>& files, Folders& folders);

}  // namespace tessaly
