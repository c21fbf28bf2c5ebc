/*
 * Remembers where the source wrote each board, creature, program line, tile art and key, and
 * answers with nothing for what was not noted. The build fills it through the setters, and
 * PlaceOfFinding asks it afterwards. Setting the same entry again replaces the earlier place.
 */
#include "source/source_map.h"

namespace tessaly::authoring {

std::optional<SourcePlace> SourceMap::Board(int b) const {
  const auto found = boards_.find(b);
  if (found == boards_.end()) return std::nullopt;
  return found->second;
}

std::optional<SourcePlace> SourceMap::Creature(int b, int slot) const {
  const auto found = creatures_.find({b, slot});
  if (found == creatures_.end()) return std::nullopt;
  return found->second;
}

std::optional<SourcePlace> SourceMap::ProgramLine(int b, int slot, int line) const {
  const auto found = programs_.find({b, slot});
  // `line` counts from 0 and indexes the list given to SetProgram, one place for each program
  // line.
  if (found == programs_.end() || line < 0) return std::nullopt;
  const std::vector<SourcePlace>& lines = found->second;
  if (static_cast<std::size_t>(line) >= lines.size()) return std::nullopt;
  return lines[static_cast<std::size_t>(line)];
}

std::optional<SourcePlace> SourceMap::Tile(int b, int x, int y) const {
  const auto found = art_.find(b);
  if (found == art_.end()) return std::nullopt;
  SourcePlace place = found->second;
  place.line += y - 1;
  place.column = (y == 1 ? place.column : 1) + x - 1;
  return place;
}

std::optional<SourcePlace> SourceMap::Key(int b, int slot, const std::string& key) const {
  const auto found = keys_.find({b, slot, key});
  if (found == keys_.end()) return std::nullopt;
  return found->second;
}

void SourceMap::SetArt(int b, SourcePlace first) {
  art_[b] = std::move(first);
}

void SourceMap::SetKey(int b, int slot, const std::string& key, SourcePlace place) {
  keys_[{b, slot, key}] = std::move(place);
}

void SourceMap::SetBoard(int b, SourcePlace place) {
  boards_[b] = std::move(place);
}

void SourceMap::SetCreature(int b, int slot, SourcePlace place) {
  creatures_[{b, slot}] = std::move(place);
}

void SourceMap::SetProgram(int b, int slot, std::string file, std::vector<int> lines) {
  std::vector<SourcePlace> places;
  // For a program whose lines all come from one file; the order of `lines` is the program's line
  // order.
  for (int line : lines) places.push_back({file, line});
  SetProgram(b, slot, std::move(places));
}

void SourceMap::SetProgram(int b, int slot, std::vector<SourcePlace> lines) {
  programs_[{b, slot}] = std::move(lines);
}

}  // namespace tessaly::authoring
