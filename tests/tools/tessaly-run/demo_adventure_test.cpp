// The demo adventure played through in tessaly-run from scripts/demo-play.keys, one
// milestone a paragraph of the script, with the game's state checked at each; and a game
// saved midway and restored that plays on to the same ending.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

#include "format/catalogue.h"
#include "support/json_reader.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly {
namespace {

namespace fs = std::filesystem;
using testing::Json;

// The paragraphs of the key script, each the keys of one milestone.
std::vector<std::string> Milestones() {
  std::ifstream file(testing::SourceDir() / "scripts" / "demo-play.keys");
  std::vector<std::string> paragraphs(1);
  std::string line;
  while (std::getline(file, line)) {
    if (line.empty()) {
      paragraphs.emplace_back();
    } else {
      paragraphs.back() += line + "\n";
    }
  }
  return paragraphs;
}

std::string Joined(const std::vector<std::string>& parts, std::size_t from, std::size_t to) {
  std::string keys;
  for (std::size_t i = from; i < to; ++i) keys += parts[i];
  return keys;
}

// Plays `keys` on the world (or restores it) and gives the state at the end.
Json Played(const fs::path& dir, const fs::path& world, const std::string& keys,
            std::vector<std::string> more = {}) {
  std::ofstream(dir / "play.keys") << keys;
  std::vector<std::string> args = {world.string(), "--keys",  (dir / "play.keys").string(),
                                   "--no-sound",   "--state", "-"};
  args.insert(args.end(), more.begin(), more.end());
  const auto run = testing::RunProgram("tessaly-run", args, dir);
  EXPECT_EQ(run.status, 0) << run.err;
  auto state = testing::ParseJson(run.out);
  EXPECT_TRUE(state) << run.out;
  return state ? *state : Json::object();
}

std::string BoardName(const Json& s) {
  return s.at("board").at("BoardName").get<std::string>();
}
long Count(const Json& s, const char* counter) {
  return s.at(counter).get<long>();
}
bool HasKey(const Json& s, int index) {
  return s.at("Keys").at(index).get<bool>();
}
bool HasFlag(const Json& s, const std::string& flag) {
  for (const Json& f : s.at("WorldFlags"))
    if (testing::CodePageText(f) == flag) return true;
  return false;
}
int CreaturesOf(const Json& s, int element) {
  int n = 0;
  for (const Json& c : s.at("creatures"))
    if (c.at("ID").get<long>() == element) ++n;
  return n;
}
std::pair<long, long> PlayerAt(const Json& s) {
  for (const Json& c : s.at("creatures"))
    if (c.at("slot").get<long>() == 1) return {c.at("Xloc").get<long>(), c.at("Yloc").get<long>()};
  return {0, 0};
}

void ExpectTheEnding(const Json& s) {
  EXPECT_EQ(BoardName(s), "Lantern Hill");
  EXPECT_FALSE(s.at("GameOver").get<bool>()) << "the adventure ends in a scene, not a game over";
  EXPECT_GT(Count(s, "health"), 0);
  EXPECT_TRUE(s.at("ScrollOpen").get<bool>()) << "the closing words";
  EXPECT_EQ(s.at("ScrollTitle"), "Lamplighter");
  EXPECT_TRUE(HasFlag(s, "oil"));
  EXPECT_TRUE(HasFlag(s, "rang"));
  EXPECT_TRUE(HasFlag(s, "lit"));
  EXPECT_GE(Count(s, "score"), 150);
  // The four lamps the oil lit burn yellow.
  const std::string& colours = s.at("board").at("ColorGrid").at(5).get_ref<const std::string&>();
  for (const int x : {10, 20, 40, 50}) EXPECT_EQ(colours.substr(2 * (x - 1), 2), "0e") << x;
}

struct Milestone {
  const char* what;
  std::function<void(const Json&)> check;
};

TEST(DemoAdventure, PlaysFromTheTitleToTheEndingMilestoneByMilestone) {
  const fs::path dir = testing::ScratchDir();
  const fs::path world = testing::BundledWorld("demo");
  const auto parts = Milestones();
  const std::vector<Milestone> table = {
      {"the warden answers the first choice",
       [](const Json& s) {
         EXPECT_EQ(BoardName(s), "Hollow Green");
         EXPECT_TRUE(s.at("ScrollOpen").get<bool>());
         EXPECT_EQ(s.at("ScrollTitle"), "Warden");
       }},
      {"items, the blue key and the note",
       [](const Json& s) {
         EXPECT_TRUE(HasKey(s, 1));
         EXPECT_EQ(Count(s, "ammo"), 10);
         EXPECT_EQ(Count(s, "gems"), 2);
         EXPECT_TRUE(s.at("ScrollOpen").get<bool>()) << "the note is read";
         EXPECT_EQ(PlayerAt(s), (std::pair<long, long>{24, 12}));
       }},
      {"the blue door opened, east to the orchard",
       [](const Json& s) {
         EXPECT_EQ(BoardName(s), "Stone Orchard");
         EXPECT_FALSE(HasKey(s, 1)) << "the door took the key";
         EXPECT_EQ(PlayerAt(s), (std::pair<long, long>{1, 12}));
       }},
      {"the sign read, down the passage",
       [](const Json& s) { EXPECT_EQ(BoardName(s), "The Oil Cellar"); }},
      {"the last flask of oil taken",
       [](const Json& s) {
         EXPECT_TRUE(HasFlag(s, "oil"));
         EXPECT_EQ(s.at("ScrollTitle"), "Flask of oil");
       }},
      {"the green key behind it",
       [](const Json& s) {
         EXPECT_TRUE(HasKey(s, 2));
         EXPECT_FALSE(s.at("board").at("Dark").get<bool>()) << "nothing promises a dark cellar";
       }},
      {"back up and through the green door",
       [](const Json& s) {
         EXPECT_EQ(BoardName(s), "The Sparring Yard");
         EXPECT_FALSE(HasKey(s, 2));
       }},
      {"the fight",
       [](const Json& s) {
         EXPECT_EQ(CreaturesOf(s, kLion), 0) << "the lion is shot";
         EXPECT_EQ(CreaturesOf(s, kObject), 1) << "the target, shot twice, is gone";
         EXPECT_GT(Count(s, "health"), 0);
       }},
      {"east to the shop", [](const Json& s) { EXPECT_EQ(BoardName(s), "The Clockwork Shop"); }},
      {"the card read, through the transporter and north",
       [](const Json& s) { EXPECT_EQ(BoardName(s), "The Bell Hall"); }},
      {"the bells rung",
       [](const Json& s) {
         EXPECT_TRUE(HasFlag(s, "rang"));
         EXPECT_EQ(CreaturesOf(s, kObject), 4) << "the Bellkeeper became a fake wall";
         EXPECT_NE(s.at("MusicString").get<std::string>(), "") << "the singers' tunes";
       }},
      {"up the hill", [](const Json& s) { EXPECT_EQ(BoardName(s), "Lantern Hill"); }},
      {"the ending", ExpectTheEnding},
  };
  ASSERT_EQ(parts.size(), table.size());
  for (std::size_t i = 0; i < table.size(); ++i) {
    SCOPED_TRACE(table[i].what);
    table[i].check(Played(dir, world, Joined(parts, 0, i + 1)));
  }
}

// A player who fires every shot the adventure hands out before the target still finishes:
// the armourer gives shots again to whoever has none.
TEST(DemoAdventure, APlayerWhoWastesEveryShotStillFinishes) {
  const fs::path dir = testing::ScratchDir();
  const fs::path world = testing::BundledWorld("demo");
  auto parts = Milestones();
  const std::size_t orchard = 2, yard = 7;
  const std::string waste = "12 shift+left\n1 -\n";
  // The green's ammo, fired at the orchard's west wall on arrival.
  parts[orchard] += waste;
  // The yard's ammo, fired back down the lane as soon as it is picked up.
  const std::string pickUp = "5 right\n1 -\n";
  const std::size_t picked = parts[yard].find(pickUp);
  ASSERT_NE(picked, std::string::npos);
  const std::size_t wasteAt = picked + pickUp.size();
  const Json empty =
      Played(dir, world, Joined(parts, 0, yard) + parts[yard].substr(0, wasteAt) + waste);
  ASSERT_EQ(BoardName(empty), "The Sparring Yard");
  EXPECT_EQ(Count(empty, "ammo"), 0) << "every shot is spent";
  parts[yard].insert(wasteAt, waste);
  const Json fought = Played(dir, world, Joined(parts, 0, yard + 1));
  EXPECT_EQ(CreaturesOf(fought, kObject), 1) << "the target fell to the armourer's shots";
  ExpectTheEnding(Played(dir, world, Joined(parts, 0, parts.size())));
}

TEST(DemoAdventure, AGameSavedMidwayPlaysOnToTheSameEnding) {
  const fs::path dir = testing::ScratchDir();
  const fs::path world = testing::BundledWorld("demo");
  const auto parts = Milestones();
  // Saved on entering the yard, before the fight.
  const std::size_t saveAfter = 7;
  const fs::path save = dir / "midway.sav";
  const Json saved = Played(dir, world, Joined(parts, 0, saveAfter), {"--save", save.string()});
  ASSERT_EQ(BoardName(saved), "The Sparring Yard");
  const Json restored = Played(dir, save, Joined(parts, saveAfter, parts.size()), {"--restore"});
  ExpectTheEnding(restored);
  const Json whole = Played(dir, world, Joined(parts, 0, parts.size()));
  EXPECT_EQ(restored.at("WorldFlags"), whole.at("WorldFlags"));
  EXPECT_EQ(restored.at("gems"), whole.at("gems"));
  EXPECT_EQ(restored.at("score"), whole.at("score"));
}

// The other way past the Bellkeeper: his toll. Too poor, he sends the player to the bells;
// with ten gems (from the cheat console here, to keep the walk short) he takes them and
// steps aside without the bells.
TEST(DemoAdventure, TheTollIsTheOtherWayPastTheBellkeeper) {
  const fs::path dir = testing::ScratchDir();
  const fs::path world = testing::BundledWorld("demo");
  const auto parts = Milestones();
  const std::size_t bellHall = 10;
  std::string keys = Joined(parts, 0, bellHall);
  std::string payChoice;
  for (int line = 0; line < 6; ++line) payChoice += "1 down\n1 -\n";
  payChoice += "1 enter\n4 -\n";
  keys += "20 up\n3 -\n" + payChoice;
  const Json poor = Played(dir, world, keys);
  EXPECT_EQ(poor.at("board").at("Message"), "Bellkeeper: You have too few gems. Ring, then!");
  EXPECT_EQ(CreaturesOf(poor, kObject), 5) << "the Bellkeeper still stands in the way";
  keys += "1 kp0\ncheat gems\n1 -\n1 kp0\ncheat gems\n1 -\n";
  const long gems = Count(Played(dir, world, keys), "gems");
  ASSERT_GE(gems, 10);
  keys += "1 up\n3 -\n" + payChoice;
  const Json paid = Played(dir, world, keys);
  EXPECT_EQ(Count(paid, "gems"), gems - 10);
  EXPECT_EQ(CreaturesOf(paid, kObject), 4) << "the Bellkeeper became a fake wall";
  EXPECT_FALSE(HasFlag(paid, "rang"));
  EXPECT_EQ(BoardName(Played(dir, world, keys + "1 enter\n1 -\n6 up\n2 -\n")), "Lantern Hill");
}

// Whoever comes back down from the Bell Hall is not caught above the shop's wall: the
// upper transporter takes a step south down to the floor.
TEST(DemoAdventure, TheShopsTransportersLeadBackDown) {
  const fs::path dir = testing::ScratchDir();
  const auto parts = Milestones();
  const Json back = Played(dir, testing::BundledWorld("demo"),
                           Joined(parts, 0, 10) + "1 down\n2 -\n6 down\n2 -\n");
  EXPECT_EQ(BoardName(back), "The Clockwork Shop");
  EXPECT_EQ(PlayerAt(back), (std::pair<long, long>{30, 12}));
}

// What the game never does with a world is not what the adventure relies on: no board keeps
// a stored message (it is never shown on arrival), none is dark, no torch is handed out or
// spoken of, and the name shows whole on the title's status line (twelve characters).
TEST(DemoAdventure, PromisesNothingTheGameDoesNotDo) {
  const fs::path dir = testing::ScratchDir();
  const fs::path source = dir / "demo.toml";
  const auto run = testing::RunProgram(
      "tessaly-world", {"decompile", testing::BundledWorld("demo").string(), source.string()}, dir);
  ASSERT_EQ(run.status, 0) << run.err;
  std::ifstream file(source);
  std::string line;
  int boards = 0;
  while (std::getline(file, line)) {
    SCOPED_TRACE(line);
    if (line.rfind("[[board]]", 0) == 0) ++boards;
    EXPECT_NE(line.rfind("message =", 0), 0u) << "board " << boards;
    EXPECT_NE(line.rfind("dark =", 0), 0u) << "board " << boards;
    EXPECT_EQ(line.find("torch"), std::string::npos) << "board " << boards;
    if (line.rfind("name = ", 0) == 0 && boards == 0) {
      EXPECT_LE(line.size(), std::string("name = \"\"").size() + 12) << "the world's name";
    }
  }
  EXPECT_EQ(boards, 8);
}

}  // namespace
}  // namespace tessaly
