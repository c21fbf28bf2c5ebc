// The File menu's commands and the dialogs they use.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "format/result.h"

namespace tessaly {

struct Game;

inline constexpr std::string_view kWorldFilter = "World Files (*.QOR)|*.qor";
inline constexpr std::string_view kSavedGameFilter = "Saved Games (*.SAV)|*.sav";
inline constexpr std::string_view kDialogTitle = "Select a file(s)";

// The game is suspended while the dialog is open. The result is empty when cancelled.
[[nodiscard]] std::string ShowOpenDialog(Game& game, std::string_view filter);
[[nodiscard]] std::string ShowSaveDialog(Game& game, std::string_view filter);
// Each returns true when a world or saved game was loaded; false when the dialog was
// cancelled or the file refused (its "File Error" box says why).
bool LoadWorldCommand(Game& game);
bool RestoreGameCommand(Game& game);
// Restore Game without its dialog: loads the saved game at `path` and plays it at once. A
// refused file is shown as LoadWorld shows it, and the failure says why.
Status RestoreGame(Game& game, const std::string& path);
// The same from the saved game's bytes, `name` standing for its file.
Status RestoreGame(Game& game, std::vector<std::uint8_t> bytes, const std::string& name);
inline constexpr std::string_view kSaveGameTitle = "Save Game";
inline constexpr std::string_view kNoSaveWhileWindowOpen =
    "A game cannot be saved while a scroll window is open. Close the window first.";
// A saved game cannot hold an open scroll window, and its object has already read past the
// text, so the dialogue would be lost for good.
[[nodiscard]] bool CanSaveNow(const Game& game);
// Refuses with a "Save Game" box while the game cannot be saved; a failed save is shown as
// a "File Error" box. Play goes on either way.
void SaveGameCommand(Game& game);
// The shell calls this when the File menu opens: Save Game is enabled only during play,
// and not while a scroll window is open.
void FileMenuOpened(Game& game);
[[nodiscard]] bool FileExists(const std::string& path);

}  // namespace tessaly
