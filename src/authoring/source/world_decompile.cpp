/*
 * Turns a world file, from disk or from bytes, into TOML source. Both entry points load the world
 * first and pass a load failure on unchanged; a loaded world goes to SourceFiles, which writes the
 * world's text and then its boards from 1 upwards, either into one file or into one file each.
 */
#include "source/world_decompile.h"

#include <cctype>

#include "source/loaded_world.h"
#include "source/source_text.h"

namespace tessaly::authoring {
namespace {

constexpr const char* kWorldComment =
    "# A world of Tessaly: build it with  tessaly-world build SOURCE OUT.qor\n";

// A file name from a board's name: "2-the-old-hall.toml".
std::string BoardFileName(const Board& board, int b, int boards) {
  std::string number = std::to_string(b);
  // Zeros pad the number to the width of the board count, so that file names sort in board order:
  // board 3 of 12 gives "03". As b is never above boards, the width left to fill cannot go
  // negative.
  number.insert(0, std::to_string(boards).size() - number.size(), '0');
  std::string words;
  for (char c : board.BoardName) {
    const auto byte = static_cast<unsigned char>(c);
    if (std::isalnum(byte) && byte < 128) {
      words += static_cast<char>(std::tolower(byte));
    } else if (!words.empty() && words.back() != '-') {
      // A run of other characters becomes one dash, and none comes first: "The  Old Hall!" ends as
      // "the-old-hall" once the trailing dash is popped.
      words += '-';
    }
    if (words.size() >= 30) break;
  }
  while (!words.empty() && words.back() == '-') words.pop_back();
  return "boards/" + number + "-" + (words.empty() ? "board" : words) + ".toml";
}

// The source files of a loaded world.
std::vector<SourceFile> SourceFiles(const LoadedWorld& world, SourceForm form) {
  const Game& game = *world.game;
  std::vector<SourceFile> files;
  std::string text = kWorldComment + WorldText(world);
  // World keys must come before the first [[board]], because TOML gives keys after a table header
  // to that table.
  if (form == SourceForm::OneFile) {
    for (int b = 1; b <= world.boards; ++b)
      text += "\n[[board]]  # " + std::to_string(b) + "\n" + BoardText(game, b, "board.");
    files.push_back({"world.toml", text});
    return files;
  }
  files.push_back({"world.toml", text});
  for (int b = 1; b <= world.boards; ++b)
    files.push_back({BoardFileName(game.boards[static_cast<std::size_t>(b - 1)], b, world.boards),
                     "# Board " + std::to_string(b) + "\n" + BoardText(game, b, "")});
  return files;
}

}  // namespace

Result<std::vector<SourceFile>> DecompileWorld(const std::string& path, SourceForm form) {
  const auto world = LoadWorldFile(path);
  if (!world) return world.failure();
  return SourceFiles(**world, form);
}

Result<std::vector<SourceFile>> DecompileWorldBytes(std::vector<std::uint8_t> bytes,
                                                    const std::string& name, SourceForm form) {
  const auto world = LoadWorldBytes(std::move(bytes), name);
  if (!world) return world.failure();
  return SourceFiles(**world, form);
}

}  // namespace tessaly::authoring
