#include "describe.h"

#include "format/catalogue.h"

namespace tessaly {

std::string ElementLabel(int id) {
  if (IsTextElement(id)) return "text";
  if (const std::string_view name = ElementName(id); !name.empty()) return std::string(name);
  return "#" + std::to_string(id);
}

std::string ExitLabel(int exit) {
  if (exit == 1) return "-";
  if (!IsBoardNumber(exit)) return std::to_string(exit) + " (no board)";
  return std::to_string(exit);
}

std::string ExitsText(const Board& board) {
  return "north " + ExitLabel(board.ExitNorth) + ", south " + ExitLabel(board.ExitSouth) +
         ", west " + ExitLabel(board.ExitWest) + ", east " + ExitLabel(board.ExitEast);
}

int LiveCreatures(const Creature* slots) {
  int live = 0;
  for (int s = 0; s < kSlotCount; ++s)
    if (!slots[s].Dead) ++live;
  return live;
}

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (unsigned char c : text) {
    if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 32 || c >= 127) {
      static const char* hex = "0123456789abcdef";
      out += "\\x";
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  return out + "\"";
}

}  // namespace tessaly
