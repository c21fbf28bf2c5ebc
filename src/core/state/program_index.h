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

// The text an index was made from. A program assigned, reloaded or moved since has a
// different buffer or length, so a change nobody announced still costs only a new index.
struct ProgramFingerprint {
  const char* text = nullptr;
  std::size_t size = 0;
  bool operator==(const ProgramFingerprint&) const = default;
};

inline ProgramFingerprint FingerprintOf(const std::string& code) {
  return {code.data(), code.size()};
}

struct ProgramIndex {
  ProgramFingerprint madeFrom;
  std::uint64_t revision = 0;  // of ProgramIndexes; 0 = never made
  std::vector<std::int32_t> lineStarts;
  // Lines that open with ":" or "'": zapping and restoring turn one into the other in
  // place, so the list stays true through both.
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
  // Every change to a program, a slot or the current board moves this on; an index made
  // at an older revision is made again when next asked for. It never goes back, not even
  // when a world is loaded, so an old index can never match by chance.
  std::uint64_t revision = 1;
  // Off, every question is answered by reading the programs (the differential test).
  bool useIndex = true;
  std::array<ProgramIndex, kSlotCount> programs;  // of the current board, by slot - 1

  // The names of the current board's programs, sorted by opening, and what they were read
  // from, for the check before every tick.
  std::uint64_t namesRevision = 0;
  int namesBoard = 0;
  int namesLastSlot = 0;
  std::vector<NamedProgram> names;
  std::array<ProgramFingerprint, kSlotCount> namesReadFrom{};
  // Slots whose program changed since the names were read, to be read again alone.
  std::bitset<kSlotCount> namesToRead;

  // Programs changed wholesale: a board loaded or left, a program copied over another.
  void Changed() { ++revision; }
  // One slot of the current board took a new creature: only its program is read again.
  void SlotChanged(int slot) {
    programs[static_cast<std::size_t>(slot - 1)].revision = 0;
    namesToRead.set(static_cast<std::size_t>(slot - 1));
  }
};

}  // namespace tessaly
