// The records every subsystem shares: boards, creatures, the world header.
#pragma once

#include <algorithm>
#include <array>
#include <cassert>
#include <cstdint>
#include <string>

namespace tessaly {

inline constexpr int kBoardCount = 100;  // boards are numbered 1..100
inline constexpr int kSlotCount = 255;   // creature slots are numbered 1..255
inline constexpr int kPlayWidth = 60;    // play area x 1..60
inline constexpr int kPlayHeight = 25;   // play area y 1..25
inline constexpr int kGridWidth = 62;    // grids carry a ring: x 0..61
inline constexpr int kGridHeight = 27;   // y 0..26

inline bool IsBoardNumber(int b) {
  return b >= 1 && b <= kBoardCount;
}
inline bool IsSlotNumber(int s) {
  return s >= 1 && s <= kSlotCount;
}
// Inside the 62 x 27 grid, ring included.
inline bool InGrid(int x, int y) {
  return x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight;
}
inline bool InPlayArea(int x, int y) {
  return x >= 1 && x <= kPlayWidth && y >= 1 && y <= kPlayHeight;
}

// A 62 x 27 byte grid indexed (x, y), ring included.
class TileGrid {
 public:
  std::uint8_t& operator()(int x, int y) {
    assert(x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight);
    return cells_[y * kGridWidth + x];
  }
  std::uint8_t operator()(int x, int y) const {
    assert(x >= 0 && x < kGridWidth && y >= 0 && y < kGridHeight);
    return cells_[y * kGridWidth + x];
  }
  void Fill(std::uint8_t value) { cells_.fill(value); }
  // The kGridWidth cells of row y, x 0 first.
  const std::uint8_t* Row(int y) const {
    assert(y >= 0 && y < kGridHeight);
    return &cells_[y * kGridWidth];
  }
  bool operator==(const TileGrid&) const = default;

 private:
  std::array<std::uint8_t, kGridWidth * kGridHeight> cells_{};
};

struct Board {
  std::uint8_t BoardNameLength = 0;  // as stored in the file (0..50)
  std::string BoardName;             // at most 33 characters
  TileGrid ElementGrid;
  TileGrid ColorGrid;
  std::uint8_t SpareByte1 = 0;
  bool Dark = false;
  // 1-based board numbers (file value + 1); 1 means no exit.
  std::int16_t ExitNorth = 0;
  std::int16_t ExitSouth = 0;
  std::int16_t ExitWest = 0;
  std::int16_t ExitEast = 0;
  std::uint8_t SpareByte2 = 0;
  std::uint8_t MessageLength = 0;
  std::string Message;
  std::uint8_t MessageTime = 0;
  std::uint8_t MessageColor = 0;
  std::uint8_t EnterX = 0;
  std::uint8_t EnterY = 0;
  std::int16_t SpareWord = 0;
  std::int16_t CreatureCount = 0;
  bool Loaded = false;

  bool operator==(const Board&) const = default;
};

struct Creature {
  std::uint8_t Xloc = 0;
  std::uint8_t Yloc = 0;
  std::uint8_t NewXloc = 0;
  std::uint8_t NewYloc = 0;
  std::int16_t Xstep = 0;
  std::int16_t Ystep = 0;
  std::int16_t Cycle = 0;
  std::int16_t Cyclesleft = 0;
  std::uint8_t P1 = 0;
  std::uint8_t P2 = 0;
  std::uint8_t P3 = 0;
  std::int16_t Follower = 0;
  std::int16_t Leader = 0;
  std::uint8_t UnderID = 0;
  std::uint8_t UnderColor = 0;
  std::int16_t Currentinst = 0;
  std::string Code;  // lines separated by carriage returns
  std::int32_t Pointer = 0;
  std::int16_t Length = 0;
  std::int16_t ID = 0;
  std::string Name;
  std::uint8_t Walkdirection = 0;
  bool Harmful = false;
  // A slot never filled from a board is free.
  bool Dead = true;
  std::uint8_t Number = 0;
  std::uint8_t Color = 0;
  bool ThenPending = false;

  bool operator==(const Creature&) const = default;
};

// A fixed-width text field of the world header: a length byte and 20 bytes.
struct HeaderText {
  std::uint8_t length = 0;
  std::array<char, 20> text{};

  // The first `length` characters (at most 20).
  std::string Meant() const;
  // Sets the field to `value` cut to 20 characters, blanks after it.
  void Assign(const std::string& value);
  bool operator==(const HeaderText&) const = default;
};

struct WorldHeader {
  std::array<std::uint8_t, 2> MagicMark{};
  std::int16_t BoardCount = 0;
  std::int16_t ammo = 0;
  std::int16_t gems = 0;
  std::array<std::uint8_t, 7> keys{};  // blue .. white, nonzero = held
  std::int16_t health = 0;
  std::int16_t StartBoard = 0;  // zero-based
  std::int16_t torches = 0;
  std::int16_t SpareCounter = 0;
  std::int16_t EnergizerTime = 0;  // the running energizer countdown
  std::int16_t Unused25 = 0;
  std::int16_t score = 0;
  HeaderText WorldName;
  std::array<HeaderText, 10> FlagText{};
  std::int16_t TimeField = 0;
  std::int16_t Unused262 = 0;
  std::uint8_t SavedGameMark = 0;
  std::array<std::uint8_t, 247> Reserved{};

  bool operator==(const WorldHeader&) const = default;
};

// Slot number standing on each tile of one board, x 0..60, y 0..25.
class CreatureMap {
 public:
  static constexpr int kWidth = 61;
  static constexpr int kHeight = 26;
  static bool Covers(int x, int y) { return x >= 0 && x < kWidth && y >= 0 && y < kHeight; }
  // Tiles outside the map hold no creature.
  std::uint8_t Get(int x, int y) const { return Covers(x, y) ? cells_[y * kWidth + x] : 0; }
  void Set(int x, int y, std::uint8_t slot) {
    if (Covers(x, y)) cells_[y * kWidth + x] = slot;
  }
  void Clear() { cells_.fill(0); }
  // Clears x 1..60, y 1..25, leaving the border row and column.
  void ClearPlayArea() {
    for (int y = 1; y < kHeight; ++y)
      std::fill_n(cells_.begin() + y * kWidth + 1, kWidth - 1, std::uint8_t{0});
  }
  bool operator==(const CreatureMap&) const = default;

 private:
  std::array<std::uint8_t, kWidth * kHeight> cells_{};
};

}  // namespace tessaly
