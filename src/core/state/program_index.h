// What the interpreter would otherwise find again on every turn: where each line of a
// program starts, where its labels are and which programs answer to which name, found once
// and kept beside the programs of the current board.
#pragma once

#include <array>
#include <bitset>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "format/records.h"

namespace tessaly {

struct ProgramIndex {
  std::uint64_t revision = 0;      // of ProgramIndexes; 0 = never made
  std::uint64_t slotRevision = 0;  // of its slot in ProgramIndexes
  std::vector<std::int32_t> lineStarts;
  // Lines that open with ":" or "'": a restore looks for the zapped kind.
  std::vector<std::int32_t> labelLines;
  // The line last read: programs are mostly read line after line.
  mutable std::size_t lineHint = 0;
};

// A program that opens with "@": its first line after the "@", in upper case.
struct NamedProgram {
  std::string opening;
  std::uint8_t slot = 0;
};

struct ProgramIndexes {
  // Every wholesale change (a board loaded or left, a load, a reset) moves this on; an
  // index made at an older revision is made again when next asked for. It never goes back,
  // not even when a world is loaded, so an old index can never match by chance.
  std::uint64_t revision = 1;
  // Every change to one slot's program moves that slot's revision on (ChangeProgram), and
  // an index is trusted only while its slot's revision is the one it was made at: a
  // rewrite that keeps the buffer and the length is seen as surely as any other.
  std::array<std::uint64_t, kSlotCount> slotRevisions{};
  // Off, every question is answered by reading the programs (the differential test).
  bool useIndex = true;
  std::array<ProgramIndex, kSlotCount> programs;  // of the current board, by slot - 1

  // The names of the current board's programs, sorted by opening.
  std::uint64_t namesRevision = 0;
  int namesBoard = 0;
  int namesLastSlot = 0;
  std::vector<NamedProgram> names;
  // Slots whose program changed since the names were read, to be read again alone.
  std::bitset<kSlotCount> namesToRead;

  // Programs changed wholesale: a board decoded, loaded or left, a game reset.
  void Changed() { ++revision; }
  // One slot of the current board took a new creature or a new program: only its program
  // is read again.
  void SlotChanged(int slot) {
    ++slotRevisions[static_cast<std::size_t>(slot - 1)];
    namesToRead.set(static_cast<std::size_t>(slot - 1));
  }
};

}  // namespace tessaly
