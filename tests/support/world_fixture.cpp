#include "support/world_fixture.h"

#include <algorithm>
#include <cassert>
#include <fstream>
#include <stdexcept>

namespace tessaly::testing {
namespace {

class ByteSink {
 public:
  explicit ByteSink(std::vector<std::uint8_t>& out) : out_(out) {}
  void U8(int v) { out_.push_back(static_cast<std::uint8_t>(v)); }
  void I16(int v) {
    U8(v & 0xFF);
    U8((v >> 8) & 0xFF);
  }
  void I32(long v) {
    I16(static_cast<int>(v & 0xFFFF));
    I16(static_cast<int>((v >> 16) & 0xFFFF));
  }
  // A fixed-width text field, cut or filled with blanks.
  void Text(const std::string& text, std::size_t width) {
    for (std::size_t i = 0; i < width; ++i) U8(i < text.size() ? text[i] : ' ');
  }
  void Zeros(std::size_t count) { Fill(count, 0); }
  void Fill(std::size_t count, std::uint8_t value) { out_.insert(out_.end(), count, value); }
  void Append(const std::vector<std::uint8_t>& bytes) {
    out_.insert(out_.end(), bytes.begin(), bytes.end());
  }

 private:
  std::vector<std::uint8_t>& out_;
};

int TileIndex(int x, int y) {
  assert(x >= 1 && x <= 60 && y >= 1 && y <= 25);
  return (y - 1) * 60 + (x - 1);
}

void AppendCreature(ByteSink& out, const FixtureCreature& c, std::uint8_t reservedFill) {
  out.U8(c.x);
  out.U8(c.y);
  out.I16(c.stepX);
  out.I16(c.stepY);
  out.I16(c.cycle);
  out.U8(c.p1);
  out.U8(c.p2);
  out.U8(c.p3);
  out.I16(c.follower);
  out.I16(c.leader);
  out.U8(c.underId);
  out.U8(c.underColour);
  out.I32(0);
  out.I16(c.currentInst);
  out.I16(c.length.value_or(static_cast<int>(c.code.size())));
  std::size_t spare = 8;
  if (c.markedElement) {
    const int e = *c.markedElement & 0xFF;
    out.U8(e);
    out.U8(~e & 0xFF);
    out.U8(e ^ 0xA5);
    spare -= 3;
  }
  out.Fill(spare, reservedFill);
  for (char ch : c.code) out.U8(static_cast<unsigned char>(ch));
}

}  // namespace

std::vector<std::uint8_t> EncodeFixtureRuns(const std::array<std::uint8_t, 1500>& elements,
                                            const std::array<std::uint8_t, 1500>& colours) {
  std::vector<std::uint8_t> runs;
  std::size_t start = 0;
  while (start < elements.size()) {
    std::size_t end = start + 1;
    while (end < elements.size() && end - start < 255 && elements[end] == elements[start] &&
           colours[end] == colours[start]) {
      ++end;
    }
    runs.push_back(static_cast<std::uint8_t>(end - start));
    runs.push_back(elements[start]);
    runs.push_back(colours[start]);
    start = end;
  }
  return runs;
}

FixtureBoard::FixtureBoard(std::string boardName) : name(std::move(boardName)) {
  FixtureCreature player;
  player.x = 30;
  player.y = 12;
  player.cycle = 1;
  creatures.push_back(player);
  SetTile(30, 12, 4, 0x1F);
}

void FixtureBoard::SetTile(int x, int y, int element, int colour) {
  elements[TileIndex(x, y)] = static_cast<std::uint8_t>(element);
  colours[TileIndex(x, y)] = static_cast<std::uint8_t>(colour);
}

int FixtureBoard::Element(int x, int y) const {
  return elements[TileIndex(x, y)];
}
int FixtureBoard::Colour(int x, int y) const {
  return colours[TileIndex(x, y)];
}

int FixtureBoard::AddCreature(const FixtureCreature& creature) {
  creatures.push_back(creature);
  return static_cast<int>(creatures.size());
}

int FixtureBoard::AddCreatureOn(int element, int colour, const FixtureCreature& creature) {
  SetTile(creature.x, creature.y, element, colour);
  return AddCreature(creature);
}

void FixtureBoard::MarkElements() {
  for (FixtureCreature& c : creatures) c.WithMark(Element(c.x, c.y));
}

void FixtureBoard::PlacePlayer(int x, int y) {
  FixtureCreature& p = player();
  int colour = Colour(p.x, p.y);
  SetTile(p.x, p.y, p.underId, p.underColour);
  p.x = x;
  p.y = y;
  SetTile(x, y, 4, colour);
  enterX = x;
  enterY = y;
}

std::vector<std::uint8_t> FixtureBoard::Bytes() const {
  std::vector<std::uint8_t> body;
  ByteSink out(body);
  out.U8(nameLength.value_or(static_cast<int>(name.size())));
  out.Text(name, 50);
  out.Append(rawRuns ? *rawRuns : EncodeFixtureRuns(elements, colours));
  out.U8(spareByte1);
  out.U8(dark ? 1 : 0);
  out.U8(exitNorth);
  out.U8(exitSouth);
  out.U8(exitWest);
  out.U8(exitEast);
  out.U8(spareByte2);
  out.U8(static_cast<int>(message.size()));
  out.Text(message, 58);
  out.U8(enterX);
  out.U8(enterY);
  out.I16(spareWord);
  out.Fill(16, reservedFill);
  out.I16(statusCount.value_or(static_cast<int>(creatures.size()) - 1));
  for (const FixtureCreature& c : creatures) AppendCreature(out, c, reservedFill);

  std::vector<std::uint8_t> record;
  ByteSink head(record);
  head.I16(size.value_or(static_cast<int>(body.size())));
  head.Append(body);
  return record;
}

FixtureBoard& FixtureWorld::AddBoard(const std::string& name) {
  boards.emplace_back(name);
  return boards.back();
}

std::vector<std::uint8_t> FixtureWorld::Bytes() const {
  std::vector<std::uint8_t> bytes;
  ByteSink out(bytes);
  const FixtureHeader& h = header;
  out.U8(h.magic[0]);
  out.U8(h.magic[1]);
  out.I16(h.boardCount.value_or(static_cast<int>(boards.size())));
  out.I16(h.ammo);
  out.I16(h.gems);
  for (std::uint8_t key : h.keys) out.U8(key);
  out.I16(h.health);
  out.I16(h.StartBoard);
  out.I16(h.torches);
  out.I16(h.SpareCounter);
  out.I16(h.EnergizerTime);
  out.I16(0);
  out.I16(h.score);
  out.U8(static_cast<int>(std::min<std::size_t>(h.WorldName.size(), 20)));
  out.Text(h.WorldName, 20);
  for (std::size_t k = 0; k < h.flags.size(); ++k) {
    int length = static_cast<int>(std::min<std::size_t>(h.flags[k].size(), 20));
    out.U8(h.flagLengths[k].value_or(length));
    out.Text(h.flags[k], 20);
  }
  out.I16(h.TimeField);
  out.I16(0);
  out.U8(h.SavedGameMark);
  out.Zeros(247);
  assert(bytes.size() == 512);
  for (const FixtureBoard& board : boards) out.Append(board.Bytes());
  out.Append(trailing);
  return bytes;
}

void FixtureWorld::WriteTo(const std::filesystem::path& path) const {
  WriteBytes(path, Bytes());
}

void WriteBytes(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  if (!file) throw std::runtime_error("cannot write fixture " + path.string());
}

}  // namespace tessaly::testing
