// Completion, hover, definitions, references, symbols and colours over a small board of a
// source folder.
#include <gtest/gtest.h>
#include <algorithm>
#include <fstream>

#include "language/completion.h"
#include "language/document_symbols.h"
#include "language/hover.h"
#include "language/navigation.h"
#include "language/semantic_tokens.h"
#include "language_fixture.h"
#include "source/source_files.h"
#include "support/test_paths.h"

namespace tessaly::language {
namespace {

using testing::kYardBoard;
using testing::PlaceOf;

std::vector<std::string> Labels(const std::vector<Completion>& completions) {
  std::vector<std::string> labels;
  for (const Completion& c : completions) labels.push_back(c.label);
  return labels;
}

bool Offers(const std::vector<Completion>& completions, const std::string& label) {
  const auto labels = Labels(completions);
  return std::find(labels.begin(), labels.end(), label) != labels.end();
}

// The yard board is written to disk and read back afresh for each test. At() looks places up in
// kYardBoard, the text that went into the file, so its positions hold for the document too.
class LanguageRequests : public ::testing::Test {
 protected:
  LanguageRequests() : document(testing::YardDocument()) {}
  TextPlace At(std::string_view needle, std::size_t offset = 0, int n = 0) const {
    return PlaceOf(kYardBoard, needle, offset, n);
  }
  // Needs document.world to be set. Requests that depend on the folder's other boards are given
  // this list; the rest get an empty one.
  std::vector<WorldBoard> Boards() const {
    return BoardsOfWorld(*document.world, authoring::DiskFiles());
  }
  WorldDocument document;
};

TEST_F(LanguageRequests, TheBoardFileBelongsToItsFolderWorld) {
  ASSERT_TRUE(document.world);
  EXPECT_TRUE(document.world->folder);
  // The outline covers this one file, so the board is entry 0 there, while its number is its place
  // in the folder.
  EXPECT_EQ(document.outline.boards.at(0).number, 3);
}

TEST_F(LanguageRequests, CompletionOffersTheWordsTheLineReads) {
  // "#send guard:tal": after the colon, the guard's labels.
  const auto named = CompletionsAt(document, At("guard:tal", 9), {});
  EXPECT_EQ(Labels(named), std::vector<std::string>{"talk"});
  // The replaced range starts behind the colon, so that taking the offer overwrites the typed tal
  // and leaves the name alone.
  EXPECT_EQ(named[0].range.start, At("guard:tal", 6));
  // "#walk n": the command word, then the directions.
  const auto command = CompletionsAt(document, At("#walk n", 3), {});
  // The place is right behind #wa, but the letters typed so far don't narrow the list: send is
  // offered as well.
  EXPECT_TRUE(Offers(command, "walk"));
  EXPECT_TRUE(Offers(command, "send"));
  EXPECT_TRUE(Offers(command, "wake")) << "the program's own labels are messages too";
  EXPECT_TRUE(Offers(command, "Guard:")) << "and the board's objects by name";
  EXPECT_FALSE(Offers(command, "n"));
  const auto direction = CompletionsAt(document, At("#walk n", 7), {});
  EXPECT_TRUE(Offers(direction, "seek"));
  EXPECT_FALSE(Offers(direction, "walk"));
  // A choice offers this program's labels, live ones only once.
  const auto choice = CompletionsAt(document, At("!talk", 3), {});
  // The guard's program also has the line 'talk, and the list must still hold talk a single time.
  EXPECT_EQ(Labels(choice), std::vector<std::string>{"talk"});
  // A condition may test a flag some program of the board sets.
  const auto condition = CompletionsAt(document, At("contact talk"), {});
  EXPECT_TRUE(Offers(condition, "contact"));
  EXPECT_TRUE(Offers(condition, "alarm"));
}

TEST_F(LanguageRequests, CompletionInValuesOffersTileWordsAndBoards) {
  // The place decides which words are offered: offset 3 is inside object, where an element is
  // read, and offset 10 further down is inside yellow, where its colour is read.
  const auto element = CompletionsAt(document, At("object yellow", 3), {});
  EXPECT_TRUE(Offers(element, "object"));
  EXPECT_TRUE(Offers(element, "yellow text"));
  EXPECT_FALSE(Offers(element, "dark blue"));
  const auto colour = CompletionsAt(document, At("object yellow", 10), {});
  EXPECT_TRUE(Offers(colour, "dark blue"));
  EXPECT_FALSE(Offers(colour, "gem"));
  // A destination may be any board; an exit never leads to the title board.
  const auto destination = CompletionsAt(document, At("destination = 2", 14), Boards());
  EXPECT_EQ(Labels(destination), (std::vector<std::string>{"1", "2", "3"}));
  // The list starts at board 1, so index 1 is board 2, the Hall.
  EXPECT_EQ(destination[1].detail, "Hall");
  const auto exit = CompletionsAt(document, At("east = 1", 7), Boards());
  EXPECT_EQ(Labels(exit), (std::vector<std::string>{"2", "3"}));
}

TEST_F(LanguageRequests, HoverShowsWhatAWordDoesAndWhoSendsToALabel) {
  const auto walk = HoverAt(document, At("#walk", 2));
  ASSERT_TRUE(walk);
  EXPECT_NE(walk->text.find("#walk DIRECTION"), std::string::npos);
  // The range leaves out the # and starts at the word itself.
  EXPECT_EQ(walk->range.start, At("#walk", 1));
  const auto direction = HoverAt(document, At("#walk n", 6));
  ASSERT_TRUE(direction);
  EXPECT_NE(direction->text.find("North"), std::string::npos);
  const auto condition = HoverAt(document, At("contact talk", 1));
  ASSERT_TRUE(condition);
  EXPECT_NE(condition->text.find("the player stands"), std::string::npos);
  const auto element = HoverAt(document, At("passage white", 2));
  ASSERT_TRUE(element);
  EXPECT_NE(element->text.find("destination board"), std::string::npos);
  // The keeper's first :wake is reached by both of the guard's sends; the touch label of
  // the game's own messages says who sends it.
  const auto wake = HoverAt(document, At("\n:wake", 1));
  ASSERT_TRUE(wake);
  EXPECT_NE(wake->text.find("@Guard: `#send keeper:wake`"), std::string::npos) << wake->text;
  EXPECT_NE(wake->text.find("@Guard: `#keeper:wake`"), std::string::npos) << wake->text;
  EXPECT_FALSE(HoverAt(document, At("Halt!", 1)));
  // A message says where it lands.
  const auto send = HoverAt(document, At("keeper:wake", 2));
  ASSERT_TRUE(send);
  const std::string lands =
      "Lands on:\n- line " + std::to_string(At("\n:wake", 1).line + 1) + ", @Keeper";
  // The tip counts lines from 1 and TextPlace from 0, hence the 1 added above.
  EXPECT_NE(send->text.find(lands), std::string::npos) << send->text;
}

TEST(ProgramWordTips, TheDesktopTooltipIsTheTablesText) {
  // Place 5 falls inside blocked and place 14 at the start of go, a command behind the condition,
  // which has a tip too.
  const auto tip = ProgramWordTip("#if blocked n go s", 5);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->substr(0, tip->find('\n')), "#if blocked DIRECTION COMMAND");
  EXPECT_TRUE(ProgramWordTip("#if blocked n go s", 14));
  EXPECT_FALSE(ProgramWordTip("Hello there", 2));
}

TEST_F(LanguageRequests, DefinitionsLandOnTheLabelsAMessageReaches) {
  // The newline in the needle finds the label at the start of a line and passes over keeper:wake;
  // offset 1 then steps past the newline.
  const auto keeperWake = At("\n:wake", 1);
  struct Case {
    TextPlace from;
    // Empty when the place leads nowhere.
    std::vector<int> lines;
  };
  // The newline after #bind guar keeps that needle from matching #bind guard, which stands one
  // line higher in the keeper's program.
  const Case cases[] = {
      {At("keeper:wake", 3), {keeperWake.line}},         // #send NAME:LABEL: the first live one
      {At("#keeper:wake", 2), {keeperWake.line}},        // #NAME:LABEL
      {At("!talk", 2), {At("\n:talk", 1).line}},         // a choice
      {At("contact talk", 9), {At("\n:talk", 1).line}},  // what runs after a condition
      {At("guard:tal", 2), {At("\n:talk", 1).line}},     // a label a message's start takes
      {At("#bind guard", 7), {At("@Guard").line}},       // the program a bind runs
      {At("#bind guar\n", 7), {}},                       // a name is its whole word
      {At("Halt!", 1), {}},                              // text sends nothing
  };
  for (const Case& c : cases) {
    std::vector<int> lines;
    for (const Location& l : DefinitionsAt(document, c.from, {})) {
      // These jumps stay within the board's own file, so they need no list of the folder's boards.
      EXPECT_EQ(l.file, document.path);
      lines.push_back(l.range.start.line);
    }
    EXPECT_EQ(lines, c.lines) << c.from.line << ":" << c.from.byte;
  }
}

TEST_F(LanguageRequests, ADestinationOrAnExitLeadsToItsBoardsFile) {
  const auto destination = DefinitionsAt(document, At("destination = 2", 14), Boards());
  ASSERT_EQ(destination.size(), 1u);
  EXPECT_EQ(destination[0].file.filename(), "2-board.toml");
  const auto exit = DefinitionsAt(document, At("north = 2", 8), Boards());
  ASSERT_EQ(exit.size(), 1u);
  EXPECT_EQ(exit[0].file.filename(), "2-board.toml");
  // A program file is named from the source folder.
  const auto program = DefinitionsAt(document, At("programs/guard", 3), {});
  ASSERT_EQ(program.size(), 1u);
  // YardDocument() writes no programs folder, so the answer has to come from the name in the text
  // and the folder's root.
  EXPECT_EQ(program[0].file, document.world->root / "programs" / "guard.txt");
}

TEST_F(LanguageRequests, ReferencesOfALabelAreThePlacesThatSendToIt) {
  std::vector<int> lines;
  for (const Location& l : ReferencesAt(document, At("\n:talk", 3), false))
    lines.push_back(l.range.start.line);
  // The order of the answers is left open, so they are sorted into the order of the document.
  std::sort(lines.begin(), lines.end());
  // The line #send guard:tal counts although it spells just the start of talk.
  EXPECT_EQ(lines,
            (std::vector<int>{At("!talk").line, At("contact talk").line, At("guard:tal").line}));
  // The last argument asks for the label's own line as well: 3 senders and 1 label make 4.
  EXPECT_EQ(ReferencesAt(document, At("\n:talk", 3), true).size(), 4u) << "and the label";
  // Each :wake of the keeper is sent to by the guard's two sends.
  EXPECT_EQ(ReferencesAt(document, At("\n:wake", 1, 1), false).size(), 2u);
}

TEST_F(LanguageRequests, SymbolsListTheBoardItsCreaturesAndTheirLabels) {
  const auto symbols = SymbolsOf(document);
  ASSERT_EQ(symbols.size(), 1u);
  EXPECT_EQ(symbols[0].name, "board 3: Yard");
  // One for each [[creature]] table, with or without a program. The first has no program to name
  // it and so goes by its number.
  ASSERT_EQ(symbols[0].children.size(), 5u);
  EXPECT_EQ(symbols[0].children[0].name, "creature 1");
  EXPECT_EQ(symbols[0].children[1].name, "@Guard");
  std::vector<std::string> labels;
  for (const Symbol& label : symbols[0].children[1].children) labels.push_back(label.name);
  // Both labels are listed, each with its own mark, although completion offers talk once.
  EXPECT_EQ(labels, (std::vector<std::string>{":talk", "'talk"}));
}

TEST_F(LanguageRequests, ProgramTokensCoverTheProgramsInDocumentBytes) {
  const auto tokens = ProgramTokensOf(document);
  const TextPlace halt = At("Halt!");
  const auto text = std::find_if(tokens.begin(), tokens.end(),
                                 [&](const ProgramToken& t) { return t.range.start == halt; });
  ASSERT_NE(text, tokens.end());
  EXPECT_EQ(text->kind, editing::SpanKind::kText);
  // The glyphs take two bytes each in the document.
  EXPECT_EQ(text->range.end.byte, halt.byte + std::string_view("Halt! «Who» goes there?").size());
  // This program opens on the line of its quotes, so @Keeper starts at byte 13, behind program =
  // '''. A token placed as if the program began its own line would miss it.
  const TextPlace keeper = At("@Keeper");
  EXPECT_TRUE(std::any_of(tokens.begin(), tokens.end(), [&](const ProgramToken& t) {
    return t.range.start == keeper && t.kind == editing::SpanKind::kName;
  }));
}

TEST(ProgramFileRequests, AProgramFileOfASourceFolderIsOneProgram) {
  const auto folder = testing::WriteSourceFolder(testing::ScratchDir(), {"name = \"Title\"\n"});
  std::filesystem::create_directories(folder / "programs");
  std::ofstream(folder / "programs" / "guard.txt") << "@Guard\n#wa\n:talk\n";
  const WorldDocument document =
      ReadWorldDocument(folder / "programs" / "guard.txt", authoring::DiskFiles());
  // Lines count from 0, so this is the second line, right behind #wa.
  const auto completions = CompletionsAt(document, {1, 3}, {});
  EXPECT_TRUE(Offers(completions, "walk"));
  EXPECT_TRUE(Offers(completions, "talk"));
  EXPECT_FALSE(ProgramTokensOf(document).empty());
  const auto symbols = SymbolsOf(document);
  ASSERT_EQ(symbols.size(), 1u);
  // With no board or creature around the program, its label is the outermost symbol, and the
  // @Guard line gives none.
  EXPECT_EQ(symbols[0].name, ":talk");
}

}  // namespace
}  // namespace tessaly::language
