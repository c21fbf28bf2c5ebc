// What the checker finds in programs, and what it must leave alone.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "format/catalogue.h"
#include "support/checked_world.h"
#include "support/program_text.h"

namespace tessaly::testing {
namespace {

constexpr Severity kError = Severity::kError;
constexpr Severity kWarning = Severity::kWarning;

// A finding on board 2: slot, program line and a part of its text.
struct Expected {
  // Compared exactly: an error expected where a warning is found fails the case.
  Severity severity;
  // The object's place in the board's list of creatures. The first program of a case lands in slot
  // 2, so a finding in the sender's program is expected there, even when the fault is about a
  // second object.
  int slot;
  int line;
  // Matched anywhere in the finding's text, so a case may give just the words that tell its
  // finding from others, such as "#take names no counter: coins (the counters".
  std::string text;
};

// Turns the findings into one indented line apiece for the failure messages. Program lines are
// printed as stored, counted from 0, so they can be compared directly with the numbers in the
// tables. A severity other than kError is printed as a warning.
std::string Describe(const std::vector<Finding>& findings) {
  std::string out;
  for (const Finding& f : findings)
    out += "  " + std::string(f.severity == kError ? "error" : "warning") + " board " +
           std::to_string(f.board) + " slot " + std::to_string(f.slot) + " line " +
           std::to_string(f.line) + ": " + f.what + "\n";
  return out;
}

// Compares the two lists pair by pair, so the order counts as well as the content: a case lists
// its findings in the order the checker returns them. A mismatch prints the whole list found,
// because one extra finding shifts the ones after it.
void ExpectFindings(const std::vector<Finding>& found, const std::vector<Expected>& expected) {
  // Must stop here when the sizes differ, since the loop indexes found by the positions of
  // expected. The assertion leaves this function only, so the caller's loop still runs its
  // remaining cases.
  ASSERT_EQ(found.size(), expected.size()) << Describe(found);
  for (std::size_t i = 0; i < expected.size(); ++i) {
    const Finding& f = found[i];
    const Expected& e = expected[i];
    EXPECT_EQ(f.severity, e.severity) << Describe(found);
    // Expected has no board field: the board is fixed here, and a finding on another board fails.
    EXPECT_EQ(f.board, 2) << Describe(found);
    EXPECT_EQ(f.slot, e.slot) << Describe(found);
    EXPECT_EQ(f.line, e.line) << Describe(found);
    EXPECT_NE(f.what.find(e.text), std::string::npos) << Describe(found);
  }
}

// The last copy ends in a newline too, so the result can be followed directly by another program
// line, as ":a" is in the case of 101 choices.
std::string Lines(const std::string& line, int count) {
  std::string text;
  for (int i = 0; i < count; ++i) text += line + "\n";
  return text;
}

// One world to check: the programs share a board, so one object's message can be answered, or left
// unanswered, by another's name and labels.
struct ProgramCase {
  const char* name;
  // One object per entry, in slot order from 2. An object is named by a first line such as
  // "@guard"; without one, a message to that name finds nothing.
  std::vector<std::string> programs;
  // The complete list: a finding not named here fails the case just as a missing one does.
  std::vector<Expected> findings;
};

// Pins the slot, line and wording of findings for small faulty programs. One line can give two
// findings: "#become jewel" is reported for the unknown word and again for naming no element,
// while "#become red" gives the second alone, as red is a known colour. In the last case two
// objects hold the same program, and the fault is reported once, at the first object's slot, with
// the other object counted in the text.
TEST(CheckerFindings, EachFaultInAProgramIsFoundAtItsLine) {
  const std::vector<ProgramCase> cases = {
      {"command word that is no command",
       {"#end\n:touch\n#frobnicate"},
       {{kError, 2, 2, "#frobnicate is no command, and this program has no label :frobnicate"}}},
      {"send to a label of its own it lacks",
       {"#end\n:start\n#send strat"},
       {{kError, 2, 2, "#send strat: this program has no label :strat, so the object waits"}}},
      {"message to a name no object has",
       {"#guard:alarm\n#send guard:alarm"},
       {{kError, 2, 0, "no object on this board is named \"guard\""},
        {kError, 2, 1, "no object on this board is named \"guard\""}}},
      {"message to a label the named object lacks",
       {"#guard:alarm", "@guard\n#end\n:alarn\n#end"},
       {{kError, 2, 0, "no object named \"guard\" has the label :alarm"}}},
      {"message to all that no other object hears",
       {"#all:wake\n:wake\n#end", "@sleeper\n#end"},
       {{kError, 2, 0, "no other object on this board has the label :wake"}}},
      {"bind to a name no object has",
       {"#bind gaurd", "@guard\n#end"},
       {{kError, 2, 0, "#bind gaurd: no object on this board is named \"gaurd\""}}},
      {"bind needs the whole first line",
       {"#bind guard", "@guardian\n#end"},
       {{kError, 2, 0, "#bind guard: no object on this board is named \"guard\""}}},
      {"condition word that is no condition nor flag",
       {"#if aligned go n\n#if not aligned go n"},
       {{kError, 2, 0,
         "\"aligned\" is no condition, and no flag that starts with it is ever set, "
         "so the condition never holds"},
        {kError, 2, 1, "so \"not aligned\" always holds"}}},
      {"element and colour words of any",
       {"#if any jewel go n\n#if any red jewel go n\n#if any Gem go n"},
       {{kError, 2, 0, "\"jewel\" is no element or colour"},
        {kError, 2, 1, "\"jewel\" is no element"},
        {kError, 2, 2, "\"Gem\" is no element or colour"}}},
      {"a condition with nothing after it",
       {"#if contact\n#if any gem\n#if not open"},
       {{kError, 2, 0, "nothing follows the condition"},
        {kError, 2, 1, "nothing follows the condition"},
        {kError, 2, 2, "nothing follows the condition"}}},
      {"an empty condition and one that never holds",
       {"#if  contact go n\n#if not not go n"},
       {{kError, 2, 0, "the condition is empty (two blanks after #if), so it always holds"},
        {kError, 2, 1, "\"not not\" never holds"}}},
      {"counter words",
       {"#give bananas 5\n#take coins 1 go n\n#give"},
       {{kError, 2, 0,
         "#give names no counter: bananas (the counters are ammo, gems, health, score and "
         "torches)"},
        {kError, 2, 1, "#take names no counter: coins (the counters"},
        {kError, 2, 2, "#give names no counter (the counters"}}},
      {"element and colour words of become, change and put",
       {"#become jewel\n#change red gem\n#put gem n\n#put n gem purpel\n#put red gem\n"
        "#become red\n#change blue\n#put"},
       {{kError, 2, 0, "\"jewel\" is no colour or element"},
        {kError, 2, 0, "#become names no element: jewel"},
        {kError, 2, 1, "#change names nothing to change it into: red gem"},
        {kError, 2, 2, "#put names no element after its direction: gem n"},
        {kError, 2, 3, "\"purpel\" is no direction, colour or element"},
        {kError, 2, 4, "#put names no direction first: red"},
        {kError, 2, 5, "#become names no element: red"},
        {kError, 2, 6, "#change names no element to change: blue"},
        {kError, 2, 7, "#put names no direction first"}}},
      {"zap and restore of a label the program lacks",
       {"#zap tuch\n#restore tuch\n:touch\n#end"},
       {{kError, 2, 0, "#zap tuch: this program has no label :tuch"},
        {kError, 2, 1, "#restore tuch: this program has no label :tuch"}}},
      {"what a condition, take's else-word and a step hand on",
       {"#if contact then frobnicate\n#take gems 5 guard:x\n/n#frob\n?n/s#frob"},
       {{kError, 2, 0, "#frobnicate is no command"},
        {kError, 2, 1, "no object on this board is named \"guard\""},
        {kError, 2, 2, "#frob is no command"},
        {kError, 2, 3, "#frob is no command"}}},
      {"a choice whose label the program lacks",
       {"#end\n:touch\nWhat now?\n!yes;Yes please\n!no;No thanks\n:yes\n#end"},
       {{kError, 2, 4, "the choice jumps to :no, which this program does not have"}}},
      {"more choices than the window holds",
       {"Pick one\n" + Lines("!a;An answer", 101) + ":a\n#end"},
       {{kError, 2, 101, "the text holds more than 100 choices"}}},
      {"lines wider than the window",
       {"First\n" + std::string(44, 'x') + "\n$" + std::string(45, 'c') + "\n!a;" +
        std::string(41, 'o') + "\n:a\n#end"},
       {{kWarning, 2, 1, "wider than the text window"},
        {kWarning, 2, 2, "wider than the text window"},
        {kWarning, 2, 3, "wider than the text window"}}},
      {"a message wider than the message line",
       {std::string(60, 'y')},
       {{kWarning, 2, 0, "the message line cuts this text at 59 characters"}}},
      // The commonest typos, each doing nothing in play.
      {"direction words that are no direction",
       {"#go up\n#walk nrth\n/up\n#shoot player\n#throwstar upward\n#try nrth n"},
       {{kError, 2, 0, "\"up\" is no direction, so #go passes it over"},
        {kError, 2, 1, "\"nrth\" is no direction, so #walk passes it over"},
        {kError, 2, 2, "\"up\" is no direction, so / passes it over"},
        {kError, 2, 3, "\"player\" is no direction, so #shoot passes it over"},
        {kError, 2, 4, "\"upward\" is no direction, so #throwstar passes it over"},
        {kError, 2, 5, "\"nrth\" is no direction, so #try passes it over"}}},
      {"a character, an amount and a cycle that read as 0",
       {"#char A\n#give gems\n#give gems five\n#take ammo lots\n#cycle\n#cycle fast"},
       {{kError, 2, 0,
         "#char takes the character's code, a number (65 shows \"A\"): \"A\" "
         "reads as 0, which shows nothing"},
        {kError, 2, 1, "#give gems needs an amount, a number: without one it adds nothing"},
        {kError, 2, 2, "#give gems needs an amount, a number: \"five\" reads as 0"},
        {kError, 2, 3, "#take ammo needs an amount, a number: \"lots\" reads as 0, and it takes"},
        {kError, 2, 4,
         "#cycle takes the number of ticks between turns, 1 or more: without "
         "one it sets 0, so the object never acts again"},
        {kError, 2, 5, "\"fast\" reads as 0"}}},
      {"a text of one choice line",
       {"#end\n:touch\n!yes;Yes please\n#end"},
       {{kWarning, 2, 2, "a text of one line goes to the message line as it stands"}}},
      // One finding that says what the line does, not "#n is no command".
      {"blocked reads one direction word",
       {"#if blocked cw n go s"},
       {{kError, 2, 0,
         "blocked reads one direction word, so \"n\" after it is read as the "
         "command to run, and \"n\" is no command"}}},
      {"one finding for a program several objects hold",
       {"#frob", "#frob"},
       {{kError, 2, 0,
         "#frob is no command, and this program has no label :frob (the same "
         "program is in 1 more object of this board)"}}},
  };
  for (const ProgramCase& c : cases) {
    // The cases share the same assertions in ExpectFindings, so without the name a failure would
    // not tell which program caused it.
    SCOPED_TRACE(c.name);
    // A new world for each case keeps one case's names, labels and flags from answering another's.
    // The temporary CheckedWorld lives until the call returns, so its findings may be passed by
    // reference.
    ExpectFindings(CheckedWorld(WorldWithPrograms(c.programs)).findings, c.findings);
  }
}

// Guards against false alarms: these programs look like the faulty ones above but must give no
// finding at all. "#guard:alarm" reaches the label :alarmed of @guard, and "#GUARD:Alarm" reaches
// @guardian, by their beginnings; "#foo" runs as a message to the program's own :food. "#if op" is
// answered by the flag "open" set in the other program. An object may also call itself by name, as
// @door does, whereas "#all:" needs another object that has the label.
TEST(CheckerFindings, WhatThePlayWouldDoIsNotReported) {
  // Each inner list is one board's objects, and several cases hold only because of the second
  // program: without "#set open door", "#if op" would name no flag. The last case has the widest
  // texts that still fit: 43 plain characters, 44 after "$", 40 after a choice's label and 59 on
  // the message line.
  const std::vector<std::vector<std::string>> cases = {
      // Labels and names are found by their beginnings, letter case aside.
      {"@guard\n#end\n:alarmed\n#end", "#guard:alarm\n#send GUARD:alarm"},
      {"@guardian\n#end\n:alarm\n#end", "#GUARD:Alarm"},
      {"@door\n#door:open\n#end\n:open\n#end"},
      {"#all:wake", "@a\n#end\n:wake\n#end"},
      {"#bind Guard", "@guard\n:touch\n#end"},
      {"@guard\n#bind guard"},
      {"#foo\n:food\n#end", "#Send start\n:START\n#end"},
      // Zapped labels come back with restore.
      {"#zap touch\n#zap touch\n:touch\n#end\n:touch\n#end"},
      {"#send touch\n#restore touch\n'touch\n#end"},
      // Conditions, flags and what follows them.
      {"#if OPEN go n\n#if op then go n\n#if not open go n", "#set open door"},
      {"#if not alligned go n\n#if contact then shoot seek\n#if blocked n then go s",
       "#if any red gem go n\n#if any gem go n\n#if not any boulder go n"},
      {"#if alligned if contact shoot seek\n#if blocked s then if any red gem become gem"},
      {"#take gems 10 give health 1\n#take torches 2 go n", "#give score 10\n#give ammo 5"},
      // Kind phrases, partial words included as the lookup takes them.
      {"#become red gem\n#change red gem blue gem\n#change gem red\n#change boulder empty",
       "#put n red gem\n#put cw seek bomb\n#become wall"},
      // Every other command, and step tokens.
      {"#set a\n#clear a\n#cycle 0\n#char 2\n#lock\n#unlock\n#play cde\n#idle\n#restart",
       "#walk n\n#go n\n#try n\n#shoot seek\n#throwstar n\n#end\n#die\n#endgame\n#\n# x",
       "?n/e#end\n/i\n/rndp"},
      // Direction expressions, numbers and blocked words as they are meant.
      {"#go cw n\n#walk opp seek\n/rndp n\n#char 65\n#try flow\n#give gems 0\n#cycle 3",
       "#if blocked n s\n#end\n:s\n#end", "#if blocked rndp then go s"},
      // Choices with blanks in their labels, text that just fits.
      {"#end\n:touch\nChoose:\n!go north;Go north\n!GoSouth;South\n:gonorth\n:gosouth\n#end"},
      {"First\n" + std::string(43, 'x') + "\n$" + std::string(44, 'c') + "\n!a;" +
           std::string(40, 'o') + "\n:a\n#end",
       std::string(59, 'y') + "\n#end"},
  };
  for (const auto& programs : cases) {
    // These cases have no names, so the programs themselves are printed to identify the one that
    // failed.
    SCOPED_TRACE(::testing::PrintToString(programs));
    // Kept in a variable because both the check and its failure message read the findings.
    const CheckedWorld checked(WorldWithPrograms(programs));
    EXPECT_TRUE(checked.findings.empty()) << Describe(checked.findings);
  }
}

// A condition on a flag is accepted if something in the world can have set it, not just a program
// on the same board. Here one flag is set on another board and the other stands in the world's
// header; with neither, both conditions would be reported as never holding.
TEST(CheckerFindings, FlagsComeFromEveryBoardAndTheWorldItself) {
  FixtureWorld world = WorldWithPrograms({"#if bridgedown go n\n#if gate go n"});
  // Answers "#if gate": the flag is found by its beginning, letter case aside, and no program has
  // to set it.
  world.header.flags[4] = "GATEOPEN";
  FixtureBoard& other = world.AddBoard("Tower");
  // The flag is set behind a condition, so the checker has to look past "#if contact" to find it,
  // and its capital B must still match "bridgedown".
  other.AddCreatureOn(
      kObject, 0x0F,
      FixtureCreature::At(5, 5).WithParameters(2).WithCode("#if contact set Bridgedown"));
  // This list counts from 0: boards[1] is the board that findings call board 2.
  world.boards[1].exitEast = 2;
  // The second CheckedWorld is built only if the check fails, as the message is not evaluated
  // otherwise.
  EXPECT_TRUE(CheckedWorld(world).findings.empty()) << Describe(CheckedWorld(world).findings);
}

// A scroll's program is checked like an object's, with one difference: its choices are warned
// about even though their label exists, as :a does here.
TEST(CheckerFindings, ScrollsAreCheckedAndTheirChoicesDoNothing) {
  // With no objects placed, the scroll takes slot 2, the slot ExpectFindings is given below.
  FixtureWorld world = WorldWithPrograms({});
  world.boards[1].AddCreatureOn(
      kScroll, 0x0F, FixtureCreature::At(5, 5).WithCode(Program("Read me\n!a;Go\n:a\n#frob")));
  ExpectFindings(CheckedWorld(world).findings,
                 {{kWarning, 2, 1,
                   "a scroll is gone once read, so the choices in its text do "
                   "nothing"},
                  {kError, 2, 3, "#frob is no command"}});
}

}  // namespace
}  // namespace tessaly::testing
