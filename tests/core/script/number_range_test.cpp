// Numbers at and beyond the 16-bit range in running programs: each command reads its
// number clamped to the range and counts in 16 bits, and nothing overflows on the way.
#include <gtest/gtest.h>

#include "play/game_tick.h"
#include "support/script_fixture.h"

namespace tessaly::testing {
namespace {

TEST(NumberRange, CommandsReadClampedNumbersAndCountIn16Bits) {
  ScriptBoard b;
  GameState& st = b.game.state;
  st.score = st.ammo = st.gems = st.torches = 0;
  st.health = 100;
  Creature& o = b.Object(2, 10, 10,
                         Program("#give score 40000\n#give score 1\n#take ammo -32768\n"
                                 "#give gems 1E30\n#take torches 99999999999 give health 1\n"
                                 "#char -300\n#cycle 1D400\n#end"));
  for (int tick = 0; tick < 6; ++tick) GameTick(b.game);
  EXPECT_EQ(st.score, -32768) << "32767 and one more wraps round";
  EXPECT_EQ(st.ammo, -32768) << "0 is at least -32768, and 0 - -32768 wraps";
  EXPECT_EQ(st.gems, 32767);
  EXPECT_EQ(st.torches, 0);
  EXPECT_EQ(st.health, 101) << "too few torches: the else-word gives health";
  EXPECT_EQ(o.P1, 212) << "-300 reduced to its low byte";
  EXPECT_EQ(o.Cycle, 32767);
}

}  // namespace
}  // namespace tessaly::testing
