#include "support/generated_worlds.h"

#include <random>

#include "format/catalogue.h"

namespace tessaly::testing {
namespace {

class Dice {
 public:
  explicit Dice(std::uint32_t seed) : engine_(seed) {}
  int Roll(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine_); }
  bool Chance(int percent) { return Roll(1, 100) <= percent; }
  std::string Text(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>(Chance(10) ? '\r' : Roll(32, 126));
    return text;
  }

 private:
  std::mt19937 engine_;
};

void PaintTiles(Dice& dice, FixtureBoard& board) {
  const int palette[] = {kEmpty, kSolid, kNormal, kWater, kForest, kGem, kAmmo, kBreakable, 50};
  for (int k = 0; k < 1500;) {
    const int length = dice.Roll(1, dice.Chance(20) ? 400 : 12);
    const int element = palette[dice.Roll(0, 8)];
    const int colour = dice.Roll(0, 255);
    for (int i = 0; i < length && k < 1500; ++i, ++k)
      board.SetTile(k % 60 + 1, k / 60 + 1, element, colour);
  }
}

FixtureCreature RandomCreature(Dice& dice, int slot) {
  FixtureCreature c = FixtureCreature::At(dice.Roll(1, 60), dice.Roll(1, 25))
                          .WithCycle(dice.Roll(-2, 30))
                          .WithParameters(dice.Roll(0, 255), dice.Roll(0, 255), dice.Roll(0, 255))
                          .WithLinks(dice.Roll(-1, 300), dice.Roll(-1, 300))
                          .WithUnder(dice.Roll(0, 53), dice.Roll(0, 255))
                          .WithInstruction(dice.Roll(-5, 200))
                          .WithStep(dice.Roll(-2, 2), dice.Roll(-2, 2));
  if (dice.Chance(40)) c.WithCode(dice.Text(dice.Roll(1, 60)));
  if (dice.Chance(15)) {  // shared programs, valid and invalid references
    c.WithCode("").WithLength(-dice.Roll(0, slot + 2));
  }
  return c;
}

bool Occupied(const FixtureBoard& board, int x, int y) {
  for (const FixtureCreature& c : board.creatures)
    if (c.x == x && c.y == y) return true;
  return false;
}

void AddCreatures(Dice& dice, FixtureBoard& board) {
  board.PlacePlayer(dice.Roll(1, 60), dice.Roll(1, 25));
  const int count = dice.Chance(10) ? 254 : dice.Roll(0, 20);
  const int ids[] = {kObject, kLion, kScroll, kPassage, kBullet, kStar, kDuplicator, kSegment};
  for (int i = 0; i < count; ++i) {
    FixtureCreature c = RandomCreature(dice, static_cast<int>(board.creatures.size()) + 1);
    // One creature a tile, so each keeps the element it was placed with.
    while (Occupied(board, c.x, c.y)) {
      c.x = dice.Roll(1, 60);
      c.y = dice.Roll(1, 25);
    }
    const int id = ids[dice.Roll(0, 7)];
    if (id == kBullet) c.WithStep(dice.Chance(50) ? dice.Roll(-1, 1) : 0, 0);
    if (id == kBullet && c.stepX == 0) c.stepY = dice.Roll(-1, 1);
    board.AddCreatureOn(id, dice.Roll(0, 255), c);
  }
}

}  // namespace

FixtureWorld GeneratedWorld(std::uint32_t seed) {
  Dice dice(seed);
  FixtureWorld w;
  w.header.WorldName = dice.Text(dice.Roll(0, 20));
  w.header.StartBoard = dice.Roll(0, 3);
  w.header.EnergizerTime = dice.Roll(0, 80);
  for (std::string& flag : w.header.flags)
    if (dice.Chance(40)) flag = dice.Text(dice.Roll(1, 20));
  const int boards = dice.Roll(1, 8);
  for (int b = 1; b <= boards; ++b) {
    FixtureBoard& board = w.AddBoard(dice.Text(dice.Roll(0, 50)));
    PaintTiles(dice, board);
    AddCreatures(dice, board);
    board.dark = dice.Chance(30);
    board.exitNorth = dice.Roll(0, boards);
    board.exitSouth = dice.Roll(0, 255);
    board.exitWest = dice.Roll(0, boards);
    board.exitEast = dice.Roll(0, boards);
    board.spareByte1 = dice.Roll(0, 255);
    board.spareByte2 = dice.Roll(0, 255);
    board.spareWord = dice.Roll(-32768, 32767);
    board.message = dice.Text(dice.Roll(0, 58));
  }
  return w;
}

std::string SharedProgram() {
  return "@keeper\r:loop\r#give score 1\r/i\r#loop\r'" + std::string(160, '-') +
         "\r:touch\rNot now.\r#end";
}

FixtureWorld SharedProgramWorld() {
  FixtureWorld w;
  w.header.StartBoard = 1;
  w.AddBoard("Title");
  FixtureBoard& board = w.AddBoard("Keepers");
  board.PlacePlayer(1, 1);
  board.enterX = 2;
  board.enterY = 7;
  for (int s = 2; s <= 255; ++s) {
    FixtureCreature c = FixtureCreature::At(s % 60 + 1, s / 60 + 2);
    if (s == 2)
      c.WithCode(SharedProgram());
    else
      c.WithCode("").WithLength(s % 7 == 0 ? -1 : 2 - s);
    if (s == 255) c.WithStep(1, 0);
    board.AddCreatureOn(kObject, 0x0F, c);
  }
  return w;
}

}  // namespace tessaly::testing
