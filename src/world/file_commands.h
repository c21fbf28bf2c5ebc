// The File menu's commands and the dialogs they use.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

struct Game;

inline constexpr std::string_view kWorldFilter = "World Files (*.QOR)|*.qor";
inline constexpr std::string_view kSavedGameFilter = "Saved Games (*.SAV)|*.sav";
inline constexpr std::string_view kDialogTitle = "Select a file(s)";

// The game is suspended while the dialog is open. The result is empty when cancelled.
std::string ShowOpenDialog(Game& game, std::string_view filter);
std::string ShowSaveDialog(Game& game, std::string_view filter);
// Each returns true when a world or saved game was loaded.
bool LoadWorldCommand(Game& game);
bool RestoreGameCommand(Game& game);
// Restore Game without its dialog: loads the saved game at `path` and plays it at once.
bool RestoreGame(Game& game, const std::string& path);
// A failed save is shown as a "File Error" box and play goes on.
void SaveGameCommand(Game& game);
// The shell calls this when the File menu opens: Save Game is enabled only during play.
void FileMenuOpened(Game& game);
bool FileExists(const std::string& path);

}  // namespace tessaly
