// Opening a file the way desktop users do: named on the command line or dropped on the
// window.
#pragma once

#include <string>
#include <string_view>

#include "format/result.h"

namespace tessaly {

struct Game;

// A name ending in ".sav" (any letter case) is a saved game.
[[nodiscard]] bool IsSavedGamePath(const std::string& path);
// A saved game is restored and played at once, as Restore Game does; anything else is
// loaded as Load World loads it (the speed back to normal, the sound stopped), so a game
// begun either way is the game a recording of it replays. A refused file is shown in a
// "File Error" box, and the failure says why.
Status OpenFromDesktop(Game& game, const std::string& path);
// The world part of OpenFromDesktop, for any file: a saved game shows its title board.
Status LoadWorldFromDesktop(Game& game, const std::string& path);

// What File > Load World offers: world files, and world sources (a .toml file, or the
// world.toml of a source folder).
inline constexpr std::string_view kWorldOrSourceFilter =
    "World Files and Sources (*.qor *.toml)|*.qor *.toml";
// File > Load World: the dialog, then the world file or source chosen; false when none is
// chosen or it cannot be loaded.
bool LoadWorldOrSourceCommand(Game& game);

}  // namespace tessaly
