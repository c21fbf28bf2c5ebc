// tessaly-world web: a world published as a web page.
#pragma once

#include <string>

namespace tessaly {

inline constexpr const char* kWebPageFolder = "web";

// Where the built page's files are: `web` beside the program in a build tree,
// share/tessaly/web when installed; empty when neither holds the page.
std::string WebPageFolderFor(const std::string& programFolder);
// The name the world gets in the published folder: its own, with any character that a web
// address would have to escape replaced by "-".
std::string PublishedName(const std::string& worldPath);
// Writes the page's files into `out` (made when missing) with the world or saved game
// `world` beside them as the page's default (with "world-" before its published name where
// that is one of the page's own names), as PublishSite does: files of the user's that
// the page would replace are named and refused, the others are left alone. Exit status 1
// when the world or the page cannot be read or the folder cannot be written; `out` is then
// as it was.
int WebCommand(const std::string& world, const std::string& out, const std::string& pageFolder);

}  // namespace tessaly
