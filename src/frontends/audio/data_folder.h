// Where the program finds the files it ships with (the effects module): beside the
// executable in a build tree, share/tessaly beside bin when installed.
#pragma once

#include <string>

namespace tessaly::audio {

inline constexpr const char* kEffectsModuleName = "soundfx.it";

// The folder of the running executable; "." when it cannot be told.
std::string ProgramFolder();
// `programFolder` when the effects module lies there, else its ../share/tessaly.
std::string DataFolderFor(const std::string& programFolder);

}  // namespace tessaly::audio
