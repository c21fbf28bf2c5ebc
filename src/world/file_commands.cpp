// Placeholder until the file commands land.
#include "world/file_commands.h"

namespace tessaly {

std::string ShowOpenDialog(Game&, std::string_view) { return {}; }
std::string ShowSaveDialog(Game&, std::string_view) { return {}; }
bool LoadWorldCommand(Game&) { return false; }
bool RestoreGameCommand(Game&) { return false; }
void SaveGameCommand(Game&) {}
bool FileExists(const std::string&) { return false; }

}  // namespace tessaly
