// The configuration file: the two check marks of the Options menu, one "Name=Value" line
// each.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

struct Game;
class Folders;

// The file in the player's own folder.
std::string ConfigPath(Folders& folders);
// Applies the settings found in `text`: only check marks change, the priority does not.
void ApplyConfigText(Game& game, std::string_view text);
// Reads the file at `path`; a file that cannot be read changes nothing.
void ReadConfig(Game& game, const std::string& path);
// The two lines the program writes, each ended by CR LF.
std::string ConfigText(const Game& game);
// Replaces the file through a temporary file renamed over it, so a failed write leaves the
// old file whole. Returns false when it could not be written.
bool WriteConfig(const Game& game, const std::string& path);

}  // namespace tessaly
