#include "shell/desktop_open.h"

#include <cctype>

#include "play/file_commands.h"
#include "play/world_reader.h"

namespace tessaly {

bool IsSavedGamePath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ending = path.substr(path.size() - 4);
  for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ending == ".sav";
}

bool OpenFromDesktop(Game& game, const std::string& path) {
  return IsSavedGamePath(path) ? RestoreGame(game, path) : LoadWorld(game, path);
}

}  // namespace tessaly
