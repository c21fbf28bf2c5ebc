/*
 * Composes the text shown over a place of a world source. HoverAt sends a place in a program to
 * ProgramHover, which tries a label line, then a message, then a plain word; a place in a legend
 * value goes to LegendHover, and other values show nothing. ProgramWordTip takes the shorter way
 * for a caller that has only a line: it shares ProgramWordAt but cannot tell who sends or receives
 * a message.
 */
#include "language/hover.h"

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

// The bounds are positions in the program line, end exclusive; ProgramHover turns them into a
// document range with RangeOf.
struct WordAt {
  WordText text;
  std::size_t start = 0;
  std::size_t end = 0;
};

// The word around a character, and the kinds its place reads.
std::optional<WordAt> ProgramWordAt(std::string_view line, std::size_t character) {
  // Over the "#" of a command is over its word.
  if (character + 1 < line.size() && line[character] == '#') ++character;
  // A blank or a place past the line's end belongs to no word.
  if (character >= line.size() || line[character] == ' ') return std::nullopt;
  // The kinds are asked for at the word's end, not at the pointer, so that the whole word counts
  // and not just its first letters. In "#go n" with the pointer on "g", end is 3 and wordStart is
  // 1.
  const std::size_t end = std::min(line.find_first_of(" /?#", character + 1), line.size());
  const Expectation expected = ExpectedAt(line, end);
  // This happens over a step mark: in "/n" at character 0 the word starts at 1, so the mark itself
  // shows nothing.
  if (expected.wordStart > character) return std::nullopt;
  const std::string word = LowerAscii(line.substr(expected.wordStart, end - expected.wordStart));
  // A place may read several kinds. The first kind in this order that is expected and knows the
  // word gives the text.
  constexpr std::pair<unsigned, WordKind> kOrder[] = {
      {kCommands, WordKind::kCommand},     {kConditions, WordKind::kCondition},
      {kDirections, WordKind::kDirection}, {kCounters, WordKind::kCounter},
      {kElements, WordKind::kElement},     {kColours, WordKind::kColour}};
  for (const auto& [bit, kind] : kOrder)
    if (expected.what & bit)
      if (const auto text = WordTextOf(kind, word)) return WordAt{*text, expected.wordStart, end};
  return std::nullopt;
}

std::string ElementHover(const WordText& text) {
  // The lookup may fail with a negative id, which must not index GlyphOf; the glyph is then left
  // empty.
  const int id = LookUpElement(text.word);
  const std::string glyph =
      id >= 0 ? authoring::CharacterOf(GlyphOf[static_cast<std::size_t>(id)]) : std::string();
  return "**" + std::string(text.word) + "** `" + glyph + "`\n\n" + std::string(text.text);
}

std::string WordHover(const WordText& text) {
  if (text.kind == WordKind::kElement) return ElementHover(text);
  return "**`" + std::string(text.usage) + "`**\n\n" + std::string(text.text);
}

// The messages the game itself sends, and when.
std::optional<std::string_view> GameMessage(std::string_view label) {
  // The labels are compared without regard to letter case, so "TOUCH" finds its line too.
  constexpr std::pair<std::string_view, std::string_view> kMessages[] = {
      {"touch", "the player touches the object"},
      {"shot", "a bullet hits the object"},
      {"bombed", "a bomb blasts beside the object"},
      {"thud", "the object's walk is blocked"},
      {"energize", "the player touches an energizer"}};
  for (const auto& [word, when] : kMessages)
    if (EqualIgnoringCase(word, label)) return when;
  return std::nullopt;
}

std::string Quoted(const ProgramLineText& line) {
  return "`" + authoring::ShownText(line.bytes) + "`";
}

// Who sends to a label: the lines of the board's programs that reach it.
std::string LabelHover(const ProgramPlace& at, const ProgramLabel& label) {
  std::string text = "**:" + authoring::ShownText(label.label) + "**";
  if (label.zapped) text += " (zapped: no message lands here until `#restore`)";
  if (const auto when = GameMessage(label.label))
    text += "\n\nSent by the game when " + std::string(*when) + ".";
  const ProgramOutline& own = *at.creature->program;
  std::string senders;
  for (const SendFrom& from : SendersTo(*at.board, own, label)) {
    const ProgramOutline& sender = *from.sender.program;
    // Programs are told apart by address, not by name, since two objects may bear the same name.
    // This works because own and sender both refer to programs of the same outline.
    const std::string who =
        &sender == &own ? std::string("this program") : "@" + authoring::ShownText(sender.Name());
    senders += "\n- line " + std::to_string(from.send.docLine + 1) + ", " + who + ": " +
               Quoted(*sender.LineAt(from.send.docLine));
  }
  text += senders.empty() ? "\n\nNo program of this board sends to it." : "\n\nSent by:" + senders;
  return text;
}

// Where a message lands: the first live label of each program it reaches that takes it.
std::string SendHover(const ProgramPlace& at, const LabelSend& send) {
  // An empty name in the send means that the program addresses itself.
  const ProgramOutline& own = *at.creature->program;
  std::string text = "Sends " +
                     (send.name.empty() ? std::string("this program")
                                        : "the objects named " + authoring::ShownText(send.name)) +
                     " to **:" + authoring::ShownText(send.label) + "**";
  std::string lands;
  for (const LabelReached& landing : LandingsOf(*at.board, own, send)) {
    const ProgramOutline& target = *landing.target.program;
    lands +=
        "\n- line " + std::to_string(landing.label.docLine + 1) + ", " +
        (&target == &own ? std::string("this program") : "@" + authoring::ShownText(target.Name()));
  }
  if (lands.empty()) return text + "\n\nNo program it reaches has such a label.";
  return text + "\n\nLands on:" + lands;
}

std::optional<Hover> ProgramHover(const ProgramPlace& at) {
  const std::string& bytes = at.line->bytes;
  // The label test comes first and looks only at the line, so any place on a label's line shows
  // the label and its senders.
  for (const ProgramLabel& label : LabelsOf(*at.creature->program))
    if (label.docLine == at.line->docLine) return Hover{LabelHover(at, label), label.range};
  // The place counts characters of the program line, while the ranges of sends are in document
  // bytes, so it is converted before comparing. The end of a range is exclusive.
  const std::size_t byte = at.line->ByteOfCharacter(at.character);
  for (const LabelSend& send : SendsOf(*at.creature->program))
    if (send.docLine == at.line->docLine && byte >= send.range.start.byte &&
        byte < send.range.end.byte)
      return Hover{SendHover(at, send), send.range};
  const auto word = ProgramWordAt(bytes, at.character);
  if (!word) return std::nullopt;
  return Hover{WordHover(word->text), at.line->RangeOf(word->start, word->end)};
}

// An element word of a legend value: its first word, or the first after a colour.
std::optional<Hover> LegendHover(const ValueText& value, TextPlace place) {
  const std::string_view text = value.text;
  // The place is clamped to the text, then walked back to the blank before it. In "red lion" at
  // offset 6 the start becomes 4 and the end 8, which gives "lion". A word that names no element,
  // such as a colour, shows nothing.
  std::size_t start = std::min(place.byte - value.range.start.byte, text.size());
  while (start > 0 && text[start - 1] != ' ') --start;
  const std::size_t end = std::min(text.find(' ', start), text.size());
  const auto word = WordTextOf(WordKind::kElement, text.substr(start, end - start));
  if (!word) return std::nullopt;
  return Hover{
      ElementHover(*word),
      {{place.line, value.range.start.byte + start}, {place.line, value.range.start.byte + end}}};
}

}  // namespace

std::optional<Hover> HoverAt(const WorldDocument& document, TextPlace place) {
  if (const auto at = ProgramAt(document.outline, place)) return ProgramHover(*at);
  const auto value = ValueAt(document.outline, place);
  if (value && value->kind == ValueKind::kLegend) return LegendHover(*value->value, place);
  return std::nullopt;
}

// Adds no Markdown marks, unlike WordHover, and gives nothing for a word that is in none of the
// expected word lists.
std::optional<std::string> ProgramWordTip(std::string_view line, std::size_t character) {
  const auto word = ProgramWordAt(line, character);
  if (!word) return std::nullopt;
  return std::string(word->text.usage) + "\n" + std::string(word->text.text);
}

}  // namespace tessaly::language
