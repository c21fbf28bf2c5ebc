// Putting a set of files into a folder that may hold the user's own files: nothing of theirs
// is replaced, and a publish that fails on the way leaves the folder as it was.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly {

class Folders;

// The list of what the tool wrote into a folder, kept in that folder: the files a later
// publish may replace.
inline constexpr const char* kPublishedListName = "tessaly-published.txt";

// One file of a site: its path inside the folder ("chiptune3/LICENSE") and its bytes.
struct SiteFile {
  std::string name;
  std::vector<std::uint8_t> bytes;
};

// Puts `files` into the folder `out`, made when missing. Refused, naming them, when `out`
// holds a file of the same name that an earlier publish did not write and whose bytes
// differ; the user's other files are left alone. All files are written into a scratch
// folder first (each through the safe writer); a new folder is then renamed into place
// whole, an existing one takes the files one by one in the order given, after the list of
// what was published (so the file that names the others should come last). The reason on
// failure; before the move the folder is exactly as it was.
Status PublishSite(const std::string& out, const std::vector<SiteFile>& files, Folders& folders);

}  // namespace tessaly
