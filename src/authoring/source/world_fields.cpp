/*
 * Fills a world header from the TOML table of the world. ReadWorldFields resets the header, then
 * takes each value through Fields with a range and a default, leaving the keys, flags and reserved
 * bytes to helpers of their own. A helper that meets a list of the wrong shape reports it through
 * Fields and returns, so the other fields are still read and their problems can appear in the same
 * run.
 */
#include "source/world_fields.h"

#include <algorithm>
#include <limits>

#include "format/catalogue.h"
#include "source/problem_codes.h"

namespace tessaly::authoring {
namespace {

// Held as long because the bounds of start_board go one higher than these: 32768 is accepted there
// and stored as 32767.
constexpr long kLeast16 = std::numeric_limits<std::int16_t>::min();
constexpr long kMost16 = std::numeric_limits<std::int16_t>::max();
constexpr std::size_t kHeaderTextWidth = 20;
const std::vector<std::string_view> kFlagKeys = {"text", "length"};

// The fallback is cast without a range check, so callers must pass one that fits 16 bits.
std::int16_t Number16(const Fields& fields, std::string_view key, long fallback) {
  return static_cast<std::int16_t>(fields.Number(key, kLeast16, kMost16).value_or(fallback));
}

// A header text: its characters with blanks after them, and its length byte.
HeaderText MadeHeaderText(const std::string& text, std::optional<long> length) {
  HeaderText field;
  field.Assign(text);
  // Written after Assign, so that a given length wins over whatever Assign left. The cast loses
  // nothing, as the callers read lengths within 0 to 255.
  if (length) field.length = static_cast<std::uint8_t>(*length);
  return field;
}

// A flag is its text, or { text = ..., length = ... } when the length byte says otherwise.
HeaderText ReadFlag(const toml::node& node, const Fields& fields) {
  if (const toml::table* table = node.as_table()) {
    const Fields flag(*table, fields.document(), fields.problems(), kFlagKeys);
    return MadeHeaderText(flag.Text("text", kHeaderTextWidth, "a flag").value_or(""),
                          flag.Number("length", 0, 255));
  }
  return MadeHeaderText(TextValue(node, kHeaderTextWidth, fields, "a flag").value_or(""),
                        std::nullopt);
}

void ReadFlags(const Fields& fields, WorldHeader& header) {
  // Clearing comes before the lookup, so flags that the list does not reach, or a source without
  // the key, end up as empty texts.
  for (HeaderText& flag : header.FlagText) flag.Assign("");
  const toml::node* node = fields.Node("flags");
  if (!node) return;
  const toml::array* list = node->as_array();
  if (!list || list->size() > header.FlagText.size()) {
    fields.Error(*node, codes::kBadValue, "flags needs a list of at most 10 texts");
    return;
  }
  for (std::size_t k = 0; k < list->size(); ++k)
    header.FlagText[k] = ReadFlag(*list->get(k), fields);
}

// Keys are the names of the keys held, or the seven stored bytes, blue first.
void ReadKeys(const Fields& fields, WorldHeader& header) {
  const toml::node* node = fields.Node("keys");
  if (!node) return;
  const toml::array* list = node->as_array();
  // Only a list of exactly seven integers counts as stored bytes. This form can carry values other
  // than the 255 that a colour name sets.
  if (list && list->size() == header.keys.size() && list->is_homogeneous<std::int64_t>()) {
    for (std::size_t k = 0; k < header.keys.size(); ++k)
      header.keys[k] = static_cast<std::uint8_t>(
          NumberValue(*list->get(k), 0, 255, fields, "a key").value_or(0));
    return;
  }
  if (!list || !list->is_homogeneous<std::string>()) {
    fields.Error(*node, codes::kBadValue,
                 "keys needs a list of key colours, such as [\"blue\", \"red\"]");
    return;
  }
  for (const toml::node& key : *list) {
    // The dereference relies on the check above that each element is a string.
    const std::string name = *key.value<std::string>();
    // Zero means no match, since key colours run from 1 to 7. Colour c sets slot c - 1, so blue,
    // the first, sets keys[0]. An unknown name is reported and the loop goes on, so each wrong
    // name gets its own problem; a name given twice sets the same slot again.
    int colour = 0;
    for (int c = 1; c <= 7; ++c)
      if (name == ColorName(c)) colour = c;
    if (colour == 0)
      fields.Error(key, codes::kUnknownKeyColour,
                   "\"" + name + "\" is no key: blue, green, cyan, red, purple, yellow or white");
    else
      header.keys[static_cast<std::size_t>(colour - 1)] = 255;
  }
}

void ReadReserved(const Fields& fields, WorldHeader& header) {
  const toml::node* node = fields.Node("reserved");
  if (!node) return;
  const toml::array* list = node->as_array();
  if (!list || list->size() > header.Reserved.size()) {
    fields.Error(*node, codes::kBadValue, "reserved needs a list of at most 247 bytes");
    return;
  }
  // A list shorter than the field fills only its front; the bytes after it stay as the fresh
  // header has them.
  for (std::size_t k = 0; k < list->size(); ++k)
    header.Reserved[k] = static_cast<std::uint8_t>(
        NumberValue(*list->get(k), 0, 255, fields, "a reserved byte").value_or(0));
}

}  // namespace

// The world builder gives this list to the Fields object that ReadWorldFields reads from, so a
// field added there needs its key here too. The keys "board", "allow" and "legend" are listed
// although ReadWorldFields does not read them. The static local keeps the returned reference valid
// between calls.
const std::vector<std::string_view>& WorldKeys() {
  static const std::vector<std::string_view> keys = {
      "name",       "name_length",     "start_board", "ammo",
      "gems",       "health",          "torches",     "score",
      "keys",       "energizer_time",  "flags",       "spare_counter",
      "time_field", "saved_game_mark", "board_count", "unused_25",
      "unused_262", "reserved",        "board",       "allow",
      "legend"};
  return keys;
}

// Whatever the header held before is lost, so callers must set anything of their own afterwards.
// Without a start_board the game starts on board 2, stored as 1, or on board 1, stored as 0, when
// the source has fewer than two boards.
void ReadWorldFields(const Fields& fields, int boards, WorldHeader& header) {
  header = WorldHeader{};
  // The same two bytes by which ReadDocument recognises a world file given in place of a source.
  header.MagicMark = {255, 255};
  header.WorldName =
      MadeHeaderText(fields.Text("name", kHeaderTextWidth, "the world's name").value_or(""),
                     fields.Number("name_length", 0, 255));
  // Board numbers count from 1 as the game shows them; the header counts from 0.
  header.StartBoard = static_cast<std::int16_t>(
      fields.Number("start_board", kLeast16 + 1, kMost16 + 1).value_or(boards >= 2 ? 2 : 1) - 1);
  header.BoardCount = Number16(fields, "board_count", std::min(boards + 1, kBoardCount));
  header.ammo = Number16(fields, "ammo", 0);
  header.gems = Number16(fields, "gems", 0);
  header.health = Number16(fields, "health", 100);
  header.torches = Number16(fields, "torches", 0);
  header.score = Number16(fields, "score", 0);
  header.EnergizerTime = Number16(fields, "energizer_time", 0);
  header.SpareCounter = Number16(fields, "spare_counter", 0);
  header.TimeField = Number16(fields, "time_field", 0);
  header.Unused25 = Number16(fields, "unused_25", 0);
  header.Unused262 = Number16(fields, "unused_262", 0);
  // This field is a single byte, so it takes the range 0 to 255 and not that of Number16.
  header.SavedGameMark =
      static_cast<std::uint8_t>(fields.Number("saved_game_mark", 0, 255).value_or(0));
  ReadKeys(fields, header);
  ReadFlags(fields, header);
  ReadReserved(fields, header);
}

}  // namespace tessaly::authoring
