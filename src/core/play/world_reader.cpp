// LoadWorld: validates a world file, finds its boards and starts play on its title board.
#include "play/world_reader.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <vector>

#include "codec/board_decoder.h"
#include "display/board_view.h"
#include "display/status_line.h"
#include "format/byte_reader.h"
#include "format/world_header_io.h"
#include "play/main_loop.h"
#include "play/safe_files.h"
#include "sound/sound_effects.h"
#include "state/game.h"
#include "state/game_reset.h"

namespace tessaly {
namespace {

constexpr const char* kFileErrorTitle = "File Error";
constexpr const char* kNotAWorld = "The game world is not valid.  Please select a QOR world.";

// Shows why the file is refused in a "File Error" box, the failure's reason too.
Status Refuse(Game& game, const std::string& why) {
  game.seams.dialogs->MessageBox(kFileErrorTitle, why);
  return Failure{why};
}

// The mark, a whole header and at least some bytes of a first board: a shorter file would
// start play on a board that was never there.
bool IsWorldFile(const std::vector<std::uint8_t>& bytes) {
  return bytes.size() > kHeaderSize && HasWorldMark(bytes);
}

// Records where each board starts; returns the board count (records found + 1, at most
// 100). The end counts as hit only when a read comes up short. A board number whose record
// would start at or past the end has no bytes in the file: it keeps offset 0, no board.
int ScanBoards(Game& game, ByteReader& in, std::size_t fileSize) {
  int n = 0;
  int size = 1;
  while (!in.Short() && size >= 1) {
    ++n;
    if (n <= kBoardCount && in.Position() < fileSize)
      game.BoardOffsets[n] = static_cast<std::int32_t>(in.Position());
    size = in.I16();
    if (size >= 1) in.Seek(static_cast<std::size_t>(size));
  }
  return std::min(n, kBoardCount);
}

// The boards the title board's start decodes: each decode resets its own board.
bool WillBeDecoded(const Game& game, int b) {
  return b < game.header.BoardCount && game.BoardOffsets[b] != 0;
}

// Resets the boards of the previous world that no board of the new one replaces; runs
// once the new world's boards are known, so that no board is reset twice.
void ForgetOtherBoards(Game& game) {
  for (int b = 1; b <= kBoardCount; ++b)
    if (!WillBeDecoded(game, b)) ForgetBoardRecords(game, b);
}

std::string Trim(const std::string& text) {
  const auto first = text.find_first_not_of(' ');
  if (first == std::string::npos) return "";
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Replaces the running world with the validated file's contents.
void TakeOverFile(Game& game, const std::string& name, std::vector<std::uint8_t> bytes) {
  game.state.ScrollOpen = false;
  game.BoardOffsets.fill(0);
  game.worldFile = std::move(bytes);
  game.worldOpen = true;
  game.state.WorldFileName = name;
  ++game.state.worldsLoaded;
  game.state.health = 100;
  game.state.GameOver = false;

  ByteReader in(std::span<const std::uint8_t>(game.worldFile));
  game.header = ReadWorldHeader(in);
  game.header.BoardCount = static_cast<std::int16_t>(ScanBoards(game, in, game.worldFile.size()));
  ForgetOtherBoards(game);
  for (std::size_t k = 0; k < game.state.WorldFlags.size(); ++k)
    game.state.WorldFlags[k] = Trim(game.header.FlagText[k].Meant());
}

void ShowTitleBoard(Game& game) {
  ClearPlayArea(game);
  game.state.Mode = kModeTitle;
  for (int b = 1; b < game.header.BoardCount; ++b) DecodeBoard(game, b);
  game.state.CurrentBoard = 1;
  game.programIndex.Changed();
  RedrawBoard(game, 1);
  DrawStatusLine(game);
  game.seams.menu->SetEnabled(MenuItem::About, false);
  game.state.GameActive = true;
  game.music.MusicString.clear();
  PlaySFX(game, kSoundSilence);
  EnterMainLoop(game);
}

}  // namespace

Result<std::vector<std::uint8_t>> ReadWorldBytes(const std::string& path) {
  return ReadFileSafely(path, {"world", kMostWorldBytes, false, true});
}

bool HasWorldMark(std::span<const std::uint8_t> bytes) {
  return bytes.size() >= 2 && bytes[0] == 255 && bytes[1] == 255;
}

Status LoadWorld(Game& game, const std::string& path) {
  if (path.empty()) return Failure{"no file was named"};
  auto bytes = ReadWorldBytes(path);
  if (!bytes) return Refuse(game, "Cannot open \"" + path + "\": " + bytes.reason());
  return LoadWorld(game, *std::move(bytes), path);
}

Status LoadWorld(Game& game, std::vector<std::uint8_t> bytes, const std::string& name) {
  if (bytes.size() > kMostWorldBytes) bytes.resize(kMostWorldBytes);
  if (!IsWorldFile(bytes)) return Refuse(game, kNotAWorld);
  TakeOverFile(game, name, std::move(bytes));
  ShowTitleBoard(game);
  return {};
}

}  // namespace tessaly
