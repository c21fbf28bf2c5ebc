/*
 * Builds the completions for one place of a world source. CompletionsAt looks for a program at the
 * place first, then for a value, and what it finds decides which words are offered. One Offers
 * object gathers them: it takes the range to replace once, puts it into each completion and drops
 * a label it already holds. Nothing here filters by the letters typed so far, so the caller gets
 * the full list for that place.
 */
#include "language/completion.h"

#include <set>

#include "format/catalogue.h"
#include "language/program_expectations.h"
#include "language/program_messages.h"
#include "language/word_texts.h"
#include "source/text_codec.h"
#include "source/tile_words.h"
#include "text/case_fold.h"
#include "text/text_reading.h"

namespace tessaly::language {
namespace {

using CK = CompletionKind;

// The first offer of a label wins, so the order of the Add calls decides which kind and texts
// survive a clash: a program label spelled exactly like a command is dropped when the commands
// were added before it.
class Offers {
 public:
  explicit Offers(TextRange range) : range_(range) {}

  void Add(std::string label, CK kind, std::string detail = {}, std::string documentation = {},
           std::string insert = {}) {
    if (!seen_.insert(label).second) return;
    // This copy has to be made before the push_back below moves the label away.
    if (insert.empty()) insert = label;
    all_.push_back({std::move(label), std::move(insert), kind, std::move(detail),
                    std::move(documentation), range_});
  }
  void AddWords(WordKind words, CK kind) {
    for (const WordText& text : WordsOf(words))
      Add(std::string(text.word), kind, std::string(text.usage), std::string(text.text));
  }
  // Call this last: it empties all_ but leaves seen_ as it was, so a label offered before would
  // still be refused afterwards.
  std::vector<Completion> Take() { return std::move(all_); }

 private:
  TextRange range_;
  std::set<std::string> seen_;
  std::vector<Completion> all_;
};

// The owner only changes the detail text; empty stands for the program being edited.
void AddLabels(const ProgramOutline& program, Offers& offers, const std::string& owner) {
  for (const ProgramLabel& label : LabelsOf(program))
    if (!label.zapped)
      offers.Add(authoring::ShownText(label.label), CK::kLabel,
                 ":" + authoring::ShownText(label.label),
                 owner.empty() ? "a label of this program" : "a label of @" + owner);
}

// Objects that share a name give one offer, through the duplicate test in Add. With the colon the
// inserted text is "guard:", and ExpectedAt then reads what follows as a label of the objects
// named guard.
void AddNames(const BoardOutline& board, Offers& offers, bool colon) {
  for (const BoardProgram& program : ProgramsOf(board)) {
    const std::string name = authoring::ShownText(program.program->Name());
    if (name.empty()) continue;
    offers.Add(name + (colon ? ":" : ""), CK::kName, "@" + name,
               colon ? "sends a message to the objects named " + name : "");
  }
}

// The flags the board's programs set: "#set FLAG", also after a condition.
void AddFlags(const BoardOutline& board, Offers& offers) {
  for (const BoardProgram& program : ProgramsOf(board))
    for (const ProgramLineText& line : program.program->lines) {
      // The lowered copy serves only to find the command; the flag is cut from the original bytes,
      // so its letter case is kept. "#if not alert #SET Door" gives "Door".
      const std::size_t set = LowerAscii(line.bytes).find("#set ");
      if (set == std::string::npos) continue;
      const std::string rest = line.bytes.substr(set + 5);
      const std::string flag = rest.substr(0, rest.find(' '));
      if (!flag.empty()) offers.Add(authoring::ShownText(flag), CK::kFlag, "a flag #set sets");
    }
}

// The expectation is a set of bits, so one place can draw from several groups. Commands go in
// first and therefore win over labels with the same spelling.
void OfferInProgram(const ProgramPlace& at, Offers& offers) {
  const Expectation expected = ExpectedAt(at.line->bytes, at.character);
  const ProgramOutline& own = *at.creature->program;
  if (expected.what & kCommands) offers.AddWords(WordKind::kCommand, CK::kCommand);
  if (expected.what & kConditions) offers.AddWords(WordKind::kCondition, CK::kCondition);
  if (expected.what & kDirections) offers.AddWords(WordKind::kDirection, CK::kDirection);
  if (expected.what & kColours) offers.AddWords(WordKind::kColour, CK::kColour);
  if (expected.what & kElements) offers.AddWords(WordKind::kElement, CK::kElement);
  if (expected.what & kCounters) offers.AddWords(WordKind::kCounter, CK::kCounter);
  if (expected.what & kOwnLabels) AddLabels(own, offers, {});
  if (expected.what & kObjectNames) AddNames(*at.board, offers, true);
  if (expected.what & kBindNames) AddNames(*at.board, offers, false);
  if (expected.what & kFlags) AddFlags(*at.board, offers);
  // Here the name is the text before the colon. When several addressed programs have the same
  // label, it is offered once, with the first owner in its detail.
  if (expected.what & kNamedLabels)
    for (const BoardProgram& program : Addressed(*at.board, own, expected.name))
      AddLabels(*program.program, offers, authoring::ShownText(program.program->Name()));
}

void OfferTileWords(bool first, Offers& offers) {
  if (!first) {
    for (std::string_view colour : authoring::kColourWords)
      offers.Add(std::string(colour), CK::kColour);
    offers.Add("on", CK::kColour, "a background colour follows");
    return;
  }
  for (int id = 0; id <= kSegment; ++id) {
    const std::string_view name = ElementName(id);
    if (name.empty()) continue;
    const auto text = WordTextOf(WordKind::kElement, name);
    offers.Add(std::string(name), CK::kElement, "shows " + authoring::CharacterOf(GlyphOf[id]),
               text ? std::string(text->text) : std::string());
  }
  for (int id = kBlueText; id <= kWhiteText; ++id)
    offers.Add(authoring::ElementWord(id), CK::kElement, "text: the legend's character itself");
}

void OfferBoards(const std::vector<WorldBoard>& boards, bool exit, Offers& offers) {
  for (const WorldBoard& board : boards) {
    // The title board is shown before play starts: no edge leads there.
    if (exit && board.number == 1) continue;
    offers.Add(std::to_string(board.number), CK::kBoard,
               board.name.empty() ? "board " + std::to_string(board.number) : board.name,
               board.file.filename().string());
  }
}

// The range of the word the place is in: from its start, or from "dark " before it.
TextRange TileWordRange(const ValueText& value, TextPlace place) {
  // The place must not lie before the value's start, as the subtraction is unsigned. Only the text
  // before the place is searched, so what follows the cursor stays. Right after a blank the range
  // is empty.
  const std::size_t offset = place.byte - value.range.start.byte;
  const std::string_view before = std::string_view(value.text).substr(0, offset);
  std::size_t start = before.rfind(' ');
  start = start == std::string_view::npos ? 0 : start + 1;
  // A dark colour is two words but one offer, so both are replaced. In "lion dark gr" with the
  // place at the end, the last blank is at 9 and the word starts at 10; the five characters before
  // it are "dark ", so the range starts at 5.
  if (start >= 5 && before.substr(start - 5, 5) == "dark ") start -= 5;
  return {{place.line, value.range.start.byte + start}, place};
}

}  // namespace

std::vector<Completion> CompletionsAt(const WorldDocument& document, TextPlace place,
                                      const std::vector<WorldBoard>& boards) {
  if (const auto at = ProgramAt(document.outline, place)) {
    // OfferInProgram asks the same question of the same line and character, so this range and the
    // words offered belong together.
    const Expectation expected = ExpectedAt(at->line->bytes, at->character);
    Offers offers(at->line->RangeOf(expected.wordStart, at->character));
    OfferInProgram(*at, offers);
    return offers.Take();
  }
  const auto value = ValueAt(document.outline, place);
  if (!value) return {};
  if (value->kind == ValueKind::kProgramFile) return {};
  if (value->kind == ValueKind::kLegend) {
    const TextRange range = TileWordRange(*value->value, place);
    Offers offers(range);
    OfferTileWords(range.start.byte == value->value->range.start.byte, offers);
    return offers.Take();
  }
  // The number of a board replaces the whole value, wherever in it the place is.
  Offers offers(value->value->range);
  OfferBoards(boards, value->kind == ValueKind::kExit, offers);
  return offers.Take();
}

}  // namespace tessaly::language
