// The File menu's commands and the dialogs they use.
#pragma once

#include <string>
#include <string_view>

namespace tessaly {

struct Game;

inline constexpr std::string_view kWorldFilter = "World Files (*.QOR)|*.qor";
inline constexpr std::string_view kSavedGameFilter = "Saved Games (*.SAV)|*.sav";

std::string ShowOpenDialog(Game& game, std::string_view filter);
std::string ShowSaveDialog(Game& game, std::string_view filter);
// Each returns true when a world or saved game was loaded.
bool LoadWorldCommand(Game& game);
bool RestoreGameCommand(Game& game);
void SaveGameCommand(Game& game);
bool FileExists(const std::string& path);

}  // namespace tessaly
