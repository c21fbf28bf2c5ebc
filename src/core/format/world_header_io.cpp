/*
 * Reads and writes the world header one field at a time, so the layout of the struct in memory
 * does not matter. The order of the calls is the file format: reader and writer must list the same
 * fields in the same order and widths, or everything after the first difference shifts.
 */
#include "format/world_header_io.h"

namespace tessaly {
namespace {

HeaderText ReadHeaderText(ByteReader& in) {
  HeaderText field;
  field.length = in.U8();
  // All 20 bytes are consumed whatever the length says, which keeps the next field aligned and
  // preserves the bytes after the text.
  for (char& c : field.text) c = static_cast<char>(in.U8());
  return field;
}

void WriteHeaderText(ByteWriter& out, const HeaderText& field) {
  out.U8(field.length);
  for (char c : field.text) out.U8(static_cast<unsigned char>(c));
}

}  // namespace

WorldHeader ReadWorldHeader(ByteReader& in) {
  WorldHeader h;
  for (auto& b : h.MagicMark) b = in.U8();
  h.BoardCount = in.I16();
  h.ammo = in.I16();
  h.gems = in.I16();
  for (auto& key : h.keys) key = in.U8();
  h.health = in.I16();
  h.StartBoard = in.I16();
  h.torches = in.I16();
  h.SpareCounter = in.I16();
  h.EnergizerTime = in.I16();
  h.Unused25 = in.I16();
  h.score = in.I16();
  h.WorldName = ReadHeaderText(in);
  for (auto& flag : h.FlagText) flag = ReadHeaderText(in);
  h.TimeField = in.I16();
  h.Unused262 = in.I16();
  h.SavedGameMark = in.U8();
  for (auto& b : h.Reserved) b = in.U8();
  return h;
}

void WriteWorldHeader(ByteWriter& out, const WorldHeader& h) {
  for (auto b : h.MagicMark) out.U8(b);
  out.I16(h.BoardCount);
  out.I16(h.ammo);
  out.I16(h.gems);
  for (auto key : h.keys) out.U8(key);
  out.I16(h.health);
  out.I16(h.StartBoard);
  out.I16(h.torches);
  out.I16(h.SpareCounter);
  out.I16(h.EnergizerTime);
  out.I16(h.Unused25);
  out.I16(h.score);
  WriteHeaderText(out, h.WorldName);
  for (const auto& flag : h.FlagText) WriteHeaderText(out, flag);
  out.I16(h.TimeField);
  out.I16(h.Unused262);
  out.U8(h.SavedGameMark);
  // The fields before this take 265 bytes, and these 247 complete the 512 of kHeaderSize.
  for (auto b : h.Reserved) out.U8(b);
}

}  // namespace tessaly
