// Keys by their foreground, doors by their background, and the black key's gems.
#include <string>
#include <vector>

#include "core/rules/touch_fixture.h"

namespace tessaly::testing {
namespace {

// The tile just east of the player, who starts at (30, 12).
constexpr int kX = 31;
constexpr int kY = 12;

// Both helpers lay the tile anew before touching it, so a key or door used up by an earlier case
// is back for the next.
class KeysAndDoors : public ElementsTest {
 protected:
  int TouchKey(std::uint8_t colour) {
    PutTile(game, 1, kX, kY, kKey, colour);
    return PlayerTouches(kX, kY);
  }
  int TouchDoor(std::uint8_t colour) {
    PutTile(game, 1, kX, kY, kDoor, colour);
    return PlayerTouches(kX, kY);
  }
};

// The index is the foreground without its bright bit, that is colour modulo 8: 0x09 gives 1 and
// 0x05 gives 5. The background has no part in it, as 0x4C gives 4 and 0xF7 gives 7.
TEST_F(KeysAndDoors, KeyIndexComesFromTheForeground) {
  const struct {
    std::uint8_t colour;
    int index;
    const char* message;
  } cases[] = {
      {0x09, 1, "You now have the blue key."},   {0x0A, 2, "You now have the green key."},
      {0x0B, 3, "You now have the cyan key."},   {0x4C, 4, "You now have the red key."},
      {0x05, 5, "You now have the purple key."}, {0x0E, 6, "You now have the yellow key."},
      {0xF7, 7, "You now have the white key."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.message);
    game.state.Keys = {};
    EXPECT_EQ(TouchKey(c.colour), 0);
    // Comparing the whole array also shows that no other key was set.
    std::array<bool, 8> expected{};
    expected[c.index] = true;
    EXPECT_EQ(game.state.Keys, expected);
    EXPECT_EQ(TileAt(kX, kY), kEmpty);
    EXPECT_EQ(Sounds(), std::vector<int>{'R'});
    EXPECT_EQ(Message(), c.message);
  }
}

TEST_F(KeysAndDoors, SecondKeyOfAColourIsRefused) {
  game.state.Keys[4] = true;
  EXPECT_EQ(TouchKey(0x0C), -1);
  EXPECT_EQ(TileAt(kX, kY), kKey);
  EXPECT_EQ(Sounds(), std::vector<int>{'i'});
  EXPECT_EQ(Message(), "You already have the red key.");
}

// A colour whose low three bits are 0 is the black key, as with 0x08 and 0x78. It adds 256 gems,
// so 3 become 259.
TEST_F(KeysAndDoors, BlackKeysGiveGemsAndASecondIsSteppedOnto) {
  for (std::uint8_t colour : {std::uint8_t{0x00}, std::uint8_t{0x08}, std::uint8_t{0x78}}) {
    SCOPED_TRACE(static_cast<int>(colour));
    game.state.Keys = {};
    game.state.gems = 3;
    EXPECT_EQ(TouchKey(colour), 0);
    EXPECT_TRUE(game.state.Keys[0]);
    EXPECT_EQ(game.state.gems, 259);
    EXPECT_EQ(TileAt(kX, kY), kEmpty);
    EXPECT_TRUE(Sounds().empty()) << "the black key is taken silently";
    EXPECT_EQ(Message(), "You now have the black key.");
  }
  // Keys[0] is still set from the last round. Unlike a second coloured key this one answers 0, so
  // the player may step on, but it adds no gems.
  EXPECT_EQ(TouchKey(0x00), 0);
  EXPECT_EQ(TileAt(kX, kY), kKey) << "the key stays under the player";
  EXPECT_EQ(game.state.gems, 259);
  EXPECT_EQ(Sounds(), std::vector<int>{'i'});
  EXPECT_EQ(Message(), "You already have the black key!");
}

// 32700 + 256 = 32956 would not fit a signed 16-bit count, so the sum stops at 32767 instead of
// turning negative.
TEST_F(KeysAndDoors, BlackKeyGemsStopAtTheLargestValue) {
  game.state.gems = 32700;
  TouchKey(0x00);
  EXPECT_EQ(game.state.gems, 32767);
}

// The index is the background without the top bit, so 0x1F and 0x9F are both blue, and 0xC0 gives
// 12 - 8 = 4. The foreground does not matter.
TEST_F(KeysAndDoors, DoorIndexComesFromTheBackground) {
  const struct {
    std::uint8_t colour;
    int index;
    const char* name;
  } cases[] = {
      {0x1F, 1, "blue"},  {0x9F, 1, "blue"},   {0x2F, 2, "green"},  {0x3F, 3, "cyan"},
      {0xC0, 4, "red"},   {0x5F, 5, "purple"}, {0xE1, 6, "yellow"}, {0x7F, 7, "white"},
      {0x0F, 0, "black"}, {0x8F, 0, "black"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    game.state.Keys = {};
    EXPECT_EQ(TouchDoor(c.colour), -1);
    EXPECT_EQ(TileAt(kX, kY), kDoor);
    EXPECT_EQ(Sounds(), std::vector<int>{'d'});
    EXPECT_EQ(Message(), std::string("The ") + c.name + " door is locked!");

    game.state.Keys[c.index] = true;
    EXPECT_EQ(TouchDoor(c.colour), 0);
    EXPECT_FALSE(game.state.Keys[c.index]) << "opening uses the key up";
    EXPECT_EQ(TileAt(kX, kY), kEmpty);
    // Opening changes only the element; the colour byte of the door stays on the empty tile.
    EXPECT_EQ(ColourAt(kX, kY), c.colour);
    EXPECT_EQ(Sounds(), std::vector<int>{'U'});
    EXPECT_EQ(Message(), std::string("The ") + c.name + " door is now open.");
  }
}

// 0x2F asks for key 2, so key 1 neither opens the door nor is used up.
TEST_F(KeysAndDoors, KeyOfAnotherColourDoesNotOpen) {
  game.state.Keys[1] = true;
  EXPECT_EQ(TouchDoor(0x2F), -1);
  EXPECT_TRUE(game.state.Keys[1]);
}

}  // namespace
}  // namespace tessaly::testing
