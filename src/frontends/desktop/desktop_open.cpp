#include "desktop/desktop_open.h"

#include <cctype>

#include "desktop/editor/world_files.h"
#include "play/file_commands.h"
#include "play/world_reader.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

bool IsSavedGamePath(const std::string& path) {
  if (path.size() < 4) return false;
  std::string ending = path.substr(path.size() - 4);
  for (char& c : ending) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return ending == ".sav";
}

namespace {

// A source is built in memory and played; the world it names in the game, and in a
// recording, is the source.
Status LoadSource(Game& game, const std::string& path) {
  auto bytes = ReadWorldForEditing(path);
  if (!bytes) {
    game.seams.dialogs->MessageBox("File Error", bytes.reason());
    return bytes.failure();
  }
  return LoadWorld(game, *std::move(bytes), path);
}

}  // namespace

Status OpenFromDesktop(Game& game, const std::string& path) {
  return IsSavedGamePath(path) ? RestoreGame(game, path) : LoadWorldFromDesktop(game, path);
}

bool LoadWorldOrSourceCommand(Game& game) {
  PlaySFX(game, kSoundSilence);
  game.loop.Speed = 5;
  const std::string path = ShowOpenDialog(game, kWorldOrSourceFilter);
  return !path.empty() && LoadWorldFromDesktop(game, path).ok();
}

Status LoadWorldFromDesktop(Game& game, const std::string& path) {
  // What Load World does around its dialog.
  PlaySFX(game, kSoundSilence);
  game.loop.Speed = 5;
  game.state.GameActive = true;
  Status loaded = IsWorldSourcePath(path) ? LoadSource(game, path) : LoadWorld(game, path);
  if (loaded) game.state.pausedByPlayer = false;
  return loaded;
}

}  // namespace tessaly
