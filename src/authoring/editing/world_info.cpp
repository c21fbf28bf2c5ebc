/*
 * Copies the world's own fields between the header and a WorldInfo. SetWorldInfo checks its values
 * before it opens the change, so a refusal touches nothing, then writes the header and refreshes
 * the running game's flags from it.
 */
#include "editing/world_info.h"

#include <limits>

#include "editing/document_change.h"

namespace tessaly::editing {
namespace {

constexpr std::uint8_t kKeyHeld = 255;

// Checked while still an int: cast straight to 16 bits, 40000 would turn into -25536.
bool Fits16(int value) {
  return value >= std::numeric_limits<std::int16_t>::min() &&
         value <= std::numeric_limits<std::int16_t>::max();
}

}  // namespace

WorldInfo WorldInfoOf(const WorldDocument& document) {
  const WorldHeader& h = document.game().header;
  WorldInfo info;
  info.name = h.WorldName.Meant();
  // The header counts boards from 0 and WorldInfo from 1; SetWorldInfo takes the 1 off again.
  info.startBoard = h.StartBoard + 1;
  info.ammo = h.ammo;
  info.gems = h.gems;
  info.health = h.health;
  info.torches = h.torches;
  info.score = h.score;
  // Any nonzero byte reads as a held key, but a set writes it back as 255.
  for (std::size_t k = 0; k < info.keys.size(); ++k) info.keys[k] = h.keys[k] != 0;
  for (std::size_t k = 0; k < info.flags.size(); ++k)
    info.flags[k] = document.game().state.WorldFlags[k];
  return info;
}

Status SetWorldInfo(WorldDocument& document, const WorldInfo& info) {
  if (!document.IsBoard(info.startBoard))
    return Failure{"board " + std::to_string(info.startBoard) + " is not a board of this world"};
  for (int counter : {info.ammo, info.gems, info.health, info.torches, info.score})
    if (!Fits16(counter)) return Failure{"a counter holds -32768 to 32767"};
  DocumentChange change(document, "World information");
  change.KeepHeader();
  WorldHeader& h = change.game.header;
  h.WorldName.Assign(info.name);
  h.StartBoard = static_cast<std::int16_t>(info.startBoard - 1);
  h.ammo = static_cast<std::int16_t>(info.ammo);
  h.gems = static_cast<std::int16_t>(info.gems);
  h.health = static_cast<std::int16_t>(info.health);
  h.torches = static_cast<std::int16_t>(info.torches);
  h.score = static_cast<std::int16_t>(info.score);
  for (std::size_t k = 0; k < info.keys.size(); ++k) h.keys[k] = info.keys[k] ? kKeyHeld : 0;
  for (std::size_t k = 0; k < info.flags.size(); ++k) h.FlagText[k].Assign(info.flags[k]);
  // Must follow the FlagText writes: WorldInfoOf reads the flags from the game's state, so without
  // this it would return the old ones.
  SyncWorldFlags(change.game);
  return {};
}

}  // namespace tessaly::editing
