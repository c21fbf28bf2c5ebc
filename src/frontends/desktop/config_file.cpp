/*
 * Turns two game options into text and back. Reading goes from ReadConfig through ApplyConfigText
 * to ApplyLine, which sets the option and its menu mark together. Writing builds the whole text
 * from the options and replaces the file.
 */
#include "desktop/config_file.h"

#include <cctype>

#include "play/safe_files.h"
#include "state/game.h"
#include "state/platform_seams.h"

namespace tessaly {

namespace {

std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return out;
}

// The menu may be absent; the option is set either way.
void SetCheck(Game& game, MenuItem item, bool& option, bool value) {
  option = value;
  if (game.seams.menu) game.seams.menu->SetChecked(item, value);
}

// One "name=value" line; lines without "=" are not settings.
void ApplyLine(Game& game, std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  const auto equals = line.find('=');
  if (equals == std::string_view::npos) return;
  // Case is ignored but blanks are not trimmed: "SOUND=False" matches, "Sound = False" does not.
  const std::string name = Lower(line.substr(0, equals));
  const std::string value = Lower(line.substr(equals + 1));
  // Just one value of each setting acts. "Sound=true" or a misspelt value leaves the option as it
  // stands.
  if (name == "sound" && value == "false")
    SetCheck(game, MenuItem::Sound, game.options.Sound, false);
  if (name == "raisepriority" && value == "true")
    SetCheck(game, MenuItem::RaisePriority, game.options.RaisePriority, true);
}

const char* TrueFalse(bool value) {
  return value ? "True" : "False";
}

}  // namespace

std::string ConfigPath(Folders& folders) {
  return folders.UserFolder() + "/Tessaly.cfg";
}

void ApplyConfigText(Game& game, std::string_view text) {
  while (!text.empty()) {
    const auto end = text.find('\n');
    // Without a line feed, `end` is npos and substr takes the whole rest, so an unended last line
    // still counts.
    ApplyLine(game, text.substr(0, end));
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
}

void ReadConfig(Game& game, const std::string& path) {
  // A configuration file is a few lines; anything that is not a small regular file is
  // not one, and the defaults stand.
  const auto text = ReadTextSafely(path, {"configuration file", std::size_t{1} << 20});
  if (text) ApplyConfigText(game, *text);
}

std::string ConfigText(const Game& game) {
  return std::string("Sound=") + TrueFalse(game.options.Sound) +
         "\r\nRaisePriority=" + TrueFalse(game.options.RaisePriority) + "\r\n";
}

bool WriteConfig(const Game& game, const std::string& path) {
  // The folders seam must be set here, as it is used unchecked.
  return WriteTextSafely(path, ConfigText(game), *game.seams.folders).ok();
}

}  // namespace tessaly
