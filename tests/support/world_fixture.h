// World files laid out byte by byte for tests, independently of the product's writer.
// Defaults make a valid world; the overrides below make the malformed ones.
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::testing {

// One status element record and its program text. Built by chaining, for example
// FixtureCreature::At(10, 5).WithCycle(3).WithCode("#end") (designated initializers that
// leave fields out trip -Wmissing-field-initializers on this compiler).
struct FixtureCreature {
  static FixtureCreature At(int x, int y) {
    FixtureCreature c;
    c.x = x;
    c.y = y;
    return c;
  }
  FixtureCreature& WithStep(int dx, int dy) {
    stepX = dx;
    stepY = dy;
    return *this;
  }
  FixtureCreature& WithCycle(int value) {
    cycle = value;
    return *this;
  }
  FixtureCreature& WithParameters(int first, int second = 0, int third = 0) {
    p1 = first;
    p2 = second;
    p3 = third;
    return *this;
  }
  FixtureCreature& WithLinks(int followerSlot, int leaderSlot) {
    follower = followerSlot;
    leader = leaderSlot;
    return *this;
  }
  FixtureCreature& WithUnder(int id, int colour) {
    underId = id;
    underColour = colour;
    return *this;
  }
  FixtureCreature& WithInstruction(int value) {
    currentInst = value;
    return *this;
  }
  FixtureCreature& WithCode(std::string text) {
    code = std::move(text);
    return *this;
  }
  FixtureCreature& WithLength(int value) {
    length = value;
    return *this;
  }
  // Marks the record with its own element as this program's writer does: the element, its
  // complement and the element crossed with 0xA5 open the spare bytes.
  FixtureCreature& WithMark(int element) {
    markedElement = element;
    return *this;
  }

  int x = 0;
  int y = 0;
  int stepX = 0;
  int stepY = 0;
  int cycle = 1;
  int p1 = 0;
  int p2 = 0;
  int p3 = 0;
  int follower = -1;
  int leader = -1;
  int underId = 0;
  int underColour = 0;
  int currentInst = 0;
  std::string code;  // written as it stands
  // The stored code length; defaults to the size of `code`. A value <= 0 with an empty
  // code makes a shared-program reference.
  std::optional<int> length;
  std::optional<int> markedElement;
};

struct FixtureBoard {
  explicit FixtureBoard(std::string boardName);

  // Play-area tile, x 1..60, y 1..25.
  void SetTile(int x, int y, int element, int colour);
  int Element(int x, int y) const;
  int Colour(int x, int y) const;
  // Appends a status element record; returns its slot number (1-based).
  int AddCreature(const FixtureCreature& creature);
  // Puts the element on its tile and appends the creature standing there.
  int AddCreatureOn(int element, int colour, const FixtureCreature& creature);
  // Marks every creature with the element its tile shows, as this program's writer marks a
  // board without shared tiles.
  void MarkElements();
  // Moves the player (slot 1) and its tile.
  void PlacePlayer(int x, int y);
  FixtureCreature& player() { return creatures.at(0); }

  std::string name;
  std::optional<int> nameLength;  // stored length byte; defaults to the name's size
  std::array<std::uint8_t, 60 * 25> elements{};
  std::array<std::uint8_t, 60 * 25> colours{};
  int spareByte1 = 0;
  bool dark = false;
  // File values: zero-based board numbers, 0 for none.
  int exitNorth = 0;
  int exitSouth = 0;
  int exitWest = 0;
  int exitEast = 0;
  int spareByte2 = 0;
  std::string message;
  int enterX = 30;
  int enterY = 12;
  int spareWord = 0;
  // Every board starts with the player in slot 1 at (30, 12).
  std::vector<FixtureCreature> creatures;
  std::optional<int> statusCount;  // defaults to creatures.size() - 1
  // Replace the encoded tile runs with these bytes (count, element, colour triples or not).
  std::optional<std::vector<std::uint8_t>> rawRuns;
  std::optional<int> size;  // the size field; defaults to the true size
  // Fills the reserved bytes of the board information and of each status element.
  std::uint8_t reservedFill = 0;

  // The whole record, size field included.
  std::vector<std::uint8_t> Bytes() const;
};

struct FixtureHeader {
  std::array<std::uint8_t, 2> magic{255, 255};
  std::optional<int> boardCount;  // defaults to the number of boards
  int ammo = 0;
  int gems = 0;
  std::array<std::uint8_t, 7> keys{};
  int health = 100;
  int StartBoard = 0;  // zero-based
  int torches = 0;
  int SpareCounter = 0;
  int EnergizerTime = 0;
  int score = 0;
  std::string WorldName = "FIXTURE";
  std::array<std::string, 10> flags;               // stored with blanks after
  std::array<std::optional<int>, 10> flagLengths;  // default: the flag's size
  int TimeField = 0;
  int SavedGameMark = 0;
};

struct FixtureWorld {
  // Adds a board (the first is board 1, the title board) and returns it.
  FixtureBoard& AddBoard(const std::string& name);

  FixtureHeader header;
  std::deque<FixtureBoard> boards;     // references stay valid as boards are added
  std::vector<std::uint8_t> trailing;  // raw bytes after the last board

  std::vector<std::uint8_t> Bytes() const;
  void WriteTo(const std::filesystem::path& path) const;
};

// Tile runs of a play area, greedy, at most 255 tiles a run.
std::vector<std::uint8_t> EncodeFixtureRuns(const std::array<std::uint8_t, 1500>& elements,
                                            const std::array<std::uint8_t, 1500>& colours);

// Writes bytes to a file, for hand-made malformed files.
void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes);

}  // namespace tessaly::testing
