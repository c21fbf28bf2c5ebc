/*
 * Takes loading a world, restoring a saved game and saving one from the file dialog to the result.
 * A path chosen in a dialog goes on to LoadWorld or WriteSavedGame, while an empty one ends the
 * command. Restoring by dialog, by path or from bytes meets in StartRestoredGame, which starts
 * play once the load has succeeded. GameActive is false while a dialog is open, which keeps a game
 * tick from going on.
 */
#include "play/file_commands.h"

#include <filesystem>
#include <fstream>

#include "codec/board_decoder.h"
#include "display/board_view.h"
#include "display/status_line.h"
#include "play/world_reader.h"
#include "play/world_writer.h"
#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

Dialogs& DialogsOf(Game& game) {
  return *game.seams.dialogs;
}

// A pause made with the pause key belongs to the game that a load has just replaced.
Status ForgetPlayersPause(Game& game, Status loaded) {
  if (loaded) game.state.pausedByPlayer = false;
  return loaded;
}

}  // namespace

std::string ShowOpenDialog(Game& game, std::string_view filter) {
  game.state.GameActive = false;
  std::string path = DialogsOf(game).OpenFile(kDialogTitle, filter);
  game.state.GameActive = true;
  return path;
}

std::string ShowSaveDialog(Game& game, std::string_view filter) {
  game.state.GameActive = false;
  std::string path = DialogsOf(game).SaveFile(kDialogTitle, filter);
  game.state.GameActive = true;
  return path;
}

bool LoadWorldCommand(Game& game) {
  PlaySFX(game, kSoundSilence);
  // Set before the dialog opens, so cancelling it still leaves the speed at 5.
  game.loop.Speed = 5;
  const std::string path = ShowOpenDialog(game, kWorldFilter);
  if (path.empty()) return false;
  // True makes HandleCommandKeys end the tick, so the remaining keys are not applied to the world
  // just loaded.
  return ForgetPlayersPause(game, LoadWorld(game, path)).ok();
}

bool RestoreGameCommand(Game& game) {
  const std::string path = ShowOpenDialog(game, kSavedGameFilter);
  return !path.empty() && RestoreGame(game, path).ok();
}

namespace {

// What Restore Game does once the saved game is loaded: play starts at once.
Status StartRestoredGame(Game& game, Status loaded) {
  if (!ForgetPlayersPause(game, loaded)) return loaded;
  game.seams.menu->SetEnabled(MenuItem::About, false);
  NewGame(game);
  // Comes before DrawStatusLine, so that the line is drawn with the saved counters.
  TakeOverSavedCounters(game);
  DrawStatusLine(game);
  return {};
}

}  // namespace

Status RestoreGame(Game& game, const std::string& path) {
  return StartRestoredGame(game, LoadWorld(game, path));
}

Status RestoreGame(Game& game, std::vector<std::uint8_t> bytes, const std::string& name) {
  return StartRestoredGame(game, LoadWorld(game, std::move(bytes), name));
}

bool CanSaveNow(const Game& game) {
  return !game.state.ScrollOpen;
}

void SaveGameCommand(Game& game) {
  // Asked before the dialog opens, so that nobody picks a file for a save that would be refused.
  if (!CanSaveNow(game)) {
    DialogsOf(game).MessageBox(kSaveGameTitle, kNoSaveWhileWindowOpen);
    return;
  }
  const std::string path = ShowSaveDialog(game, kSavedGameFilter);
  if (path.empty()) return;
  if (const Status saved = WriteSavedGame(game, path); !saved)
    DialogsOf(game).MessageBox("File Error", saved.reason());
}

void FileMenuOpened(Game& game) {
  game.seams.menu->SetEnabled(MenuItem::SaveGame,
                              game.state.Mode == kModePlaying && CanSaveNow(game));
}

bool FileExists(const std::string& path) {
  // Opening a FIFO would wait for a writer: only a regular file counts.
  std::error_code error;
  // With an error_code a failed lookup gives false instead of throwing.
  if (!std::filesystem::is_regular_file(path, error)) return false;
  // A file that exists but cannot be opened for reading counts as missing.
  std::ifstream file(path, std::ios::binary);
  return file.is_open();
}

}  // namespace tessaly
