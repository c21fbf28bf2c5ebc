/*
 * Checks one program for commands, messages, conditions and texts that would fail or do nothing in
 * play. It goes over the code twice: first statement by statement, sending each command to the
 * check of its arguments, then line by line, gathering the text that one run shows together. The
 * arguments are read with the same kind of readers for every command, and labels are looked up in
 * this program or, for messages, among the programs of the board. All findings pass through one
 * method that adds the slot and a note on how many objects share the program.
 */
#include "checker/program_checks.h"

#include <optional>
#include <set>
#include <string>

#include "checker/argument_checks.h"
#include "checker/finding_codes.h"
#include "checker/program_walk.h"
#include "display/scroll_window.h"
#include "display/status_line.h"
#include "format/catalogue.h"
#include "script/command_arguments.h"
#include "script/command_dispatch.h"
#include "script/messaging.h"
#include "script/world_commands.h"
#include "text/case_fold.h"
#include "text/directions.h"
#include "text/label_messages.h"
#include "text/program_lines.h"
#include "text/text_reading.h"

namespace tessaly {

namespace {

std::string Quote(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// A finding about the words a command was given, naming them: "#give names no counter:
// bananas". Nothing is named when there are none.
std::string Naming(const std::string& what, std::string_view words) {
  // Blanks around the words are trimmed, while those between them stay. Words made of blanks alone
  // count as none.
  const auto first = words.find_first_not_of(' ');
  if (first == std::string_view::npos) return what;
  const auto last = words.find_last_not_of(' ');
  return what + ": " + std::string(words.substr(first, last - first + 1));
}

// The first word the commands read, "." passed over as they pass it.
std::string_view FirstWord(std::string_view rest) {
  // When no word is left the reader gives an empty view, which is not "." and so ends the loop.
  WordReader words(rest);
  std::string_view word = words.NextView();
  while (word == ".") word = words.NextView();
  return word;
}

// Holds references to the board, the facts and the list of findings, so it must not outlive them.
// One instance checks one program.
class ProgramCheck {
 public:
  ProgramCheck(const BoardPrograms& board, int slot, int sharedBy, const WorldFacts& facts,
               std::vector<Finding>& findings)
      : board_(board),
        slot_(slot),
        self_(board.game.creatures[board.board - 1][slot - 1]),
        code_(self_.Code),
        facts_(facts),
        findings_(findings) {
    // For sharedBy 1 the note says "1 more object", for 3 "3 more objects". It stays empty when no
    // other object has the program.
    if (sharedBy > 0)
      shared_ = " (the same program is in " + std::to_string(sharedBy) + " more object" +
                (sharedBy > 1 ? "s" : "") + " of this board)";
  }

  void Run() {
    ForEachStatement(code_, [this](const Statement& s) {
      if (s.text.empty()) return;
      if (s.text.front() == '#') CheckCommand(s);
      // A step token's direction runs to the next token.
      if (s.text.front() == '/' || s.text.front() == '?')
        CheckDirections(s.line, std::string_view(s.text).substr(1), s.text.substr(0, 1));
    });
    // Texts need a pass of their own, because one message can span several lines, with labels and
    // comments between them.
    CheckTexts();
  }

 private:
  // Every finding of this class is made here, so each one carries the board, the slot and the note
  // on shared programs.
  void Report(int line, Severity severity, const char* code, const std::string& what) {
    findings_.push_back({severity, board_.board, slot_, line, what + shared_, code});
  }
  void Error(int line, const char* code, const std::string& what) {
    Report(line, Severity::kError, code, what);
  }

  // The readers get `rest`, while the findings name `given`. For a bare "#become" the two differ:
  // `given` is empty, so the finding ends at "#become names no element" and does not quote the
  // command as its own argument.
  void CheckCommand(const Statement& s) {
    const std::string_view word = CommandWordAsWritten(s.text);
    if (word.empty()) return;
    const std::string_view rest = CommandRest(s.text);
    // What the author gave the command, to name in a finding: a command with no blank after
    // it reads its own word as its argument, which is no word the author gave.
    const std::string_view given =
        s.text.find(' ') == std::string::npos ? std::string_view() : rest;
    const std::string command = LowerAscii(word);
    if (!IsCommandWord(word)) {
      // What an "if blocked" reads as its command is explained at the condition.
      if (!(s.continuation && explained_.count(s.line))) CheckOtherWord(s, command);
    } else if (command == "go" || command == "walk" || command == "shoot" ||
               command == "throwstar") {
      CheckDirections(s.line, given, "#" + command);
    } else if (command == "try") {
      // Only the first word is taken as the direction, so what follows it on the line is not
      // reported as a bad direction.
      CheckDirections(s.line, FirstWord(given), "#try");
    } else if (command == "char") {
      Report(s.line, CharFault(given));
    } else if (command == "cycle") {
      Report(s.line, CycleFault(given));
    } else if (command == "send") {
      CheckSend(s, rest);
    } else if (command == "bind") {
      if (!NameHasBindSource(rest))
        Error(s.line, codes::kBindUnknown,
              "#bind " + std::string(rest) + ": no object on this board is named " + Quote(rest) +
                  ", so the object waits on this line for ever");
    } else if (command == "if") {
      if (s.text.find(' ') == std::string::npos)
        Error(s.line, codes::kIfWithoutCondition, "#if without a condition does nothing");
      else
        CheckCondition(s.line, rest);
    } else if (command == "give") {
      // The amount is looked at only once a counter is recognised, so a line with an unknown
      // counter gets one finding, not two.
      if (ReadGiveWords(rest).counter < 0)
        NoCounter(s.line, command, given);
      else
        Report(s.line, AmountFault(command, given));
    } else if (command == "take") {
      if (ReadTakeWords(rest).counter < 0)
        NoCounter(s.line, command, given);
      else
        Report(s.line, AmountFault(command, given));
    } else if (command == "become") {
      // This names the single words that are unknown, and the test after it asks whether an
      // element was found at all. A phrase made only of a colour passes the first and fails the
      // second.
      CheckKindWords(s.line, given, false);
      if (ReadBecomeWords(rest).element < 0)
        Error(s.line, codes::kUnknownElement, Naming("#become names no element", given));
    } else if (command == "change") {
      CheckKindWords(s.line, given, false);
      CheckChange(s.line, rest, given);
    } else if (command == "put") {
      CheckKindWords(s.line, given, true);
      CheckPut(s.line, rest, given);
    } else if (command == "zap" || command == "restore") {
      // A label counts both in its live form, with ":", and in its zapped form, with "'", so a
      // program that zaps and restores the same label is not reported.
      if (!HasLabel(code_, ":" + std::string(rest)) && !HasLabel(code_, "'" + std::string(rest)))
        Error(s.line, codes::kUnknownLabel,
              "#" + command + " " + std::string(rest) +
                  ": this program has no label :" + std::string(rest));
    }
  }

  // A word that is no command: a message when the line holds a ":", else a jump to a label
  // of the object's own.
  void CheckOtherWord(const Statement& s, const std::string& word) {
    // The ":" decides how the line is read: "#guard:open" is a message to guard, while "#open"
    // needs a label :open in this program. The word arrives in lower case, and is shown so in the
    // findings.
    if (s.text.find(':') != std::string::npos) {
      if (const auto message = ReadLabelMessage(s.text)) {
        CheckMessage(s.line, *message);
      } else {
        Error(s.line, codes::kBadMessage,
              "#" + word + " is no command, and the line holds no name:label message");
      }
      return;
    }
    if (!HasLabel(code_, ":" + word))
      Error(s.line, codes::kUnknownCommand,
            "#" + word + " is no command, and this program has no label :" + word);
  }

  // With a ":" the target may be another object, without one only a label of this program will do.
  // ReadLabelMessage gets one character ahead of the name in both callers: the blank in "
  // guard:open" here, the "#" in "#guard:open" in CheckOtherWord.
  void CheckSend(const Statement& s, std::string_view rest) {
    if (s.text.find(':') != std::string::npos) {
      // "#send " is five characters: the message follows.
      if (const auto message = ReadLabelMessage(std::string_view(s.text).substr(5)))
        CheckMessage(s.line, *message);
      return;
    }
    if (!HasLabel(code_, ":" + std::string(rest)))
      Error(s.line, codes::kUnknownLabel,
            "#send " + std::string(rest) + ": this program has no label :" + std::string(rest) +
                ", so the object waits on this line for ever");
  }

  // Looks for a hearer from the widest case to the narrowest: another object with the label, then,
  // unless the message is to all, the sender itself. What is left is reported either as a name
  // nobody has or as a named object without the label.
  void CheckMessage(int line, const LabelMessage& message) {
    const std::string label(message.label);
    const bool toAll = message.ToAll();
    const BoardPrograms::Hearers& hearers = board_.HearersOf(message.name, label, toAll);
    // The lists hold up to two slots, which is enough because at most one of them is the sender.
    // For a sender in slot 4, {4, 9} leaves slot 9, while {4} leaves nobody.
    auto others = [this](const std::vector<int>& slots) {
      for (int slot : slots)
        if (slot != slot_) return true;
      return false;
    };
    if (others(hearers.withLabel)) return;
    if (toAll) {
      Error(line, codes::kNoHearer, "no other object on this board has the label " + label);
      return;
    }
    // Kept apart from the label test only to choose the wording of the finding below.
    bool named = others(hearers.named);
    // The sender hears a message to the name its own "@" line gave it.
    if (NamesItself(message.name)) {
      named = true;
      if (HasLabel(code_, label)) return;
    }
    if (!named)
      Error(line, codes::kNoHearer, "no object on this board is named " + Quote(message.name));
    else
      Error(line, codes::kNoHearer,
            "no object named " + Quote(message.name) + " has the label " + label);
  }

  // Any "@" line of the program counts, not just the first, and the whole name must match, without
  // regard to case.
  bool NamesItself(std::string_view name) const {
    for (const ProgramLine& line : LinesOf(code_))
      if (!line.text.empty() && line.text.front() == '@' &&
          EqualIgnoringCase(line.text.substr(1), name))
        return true;
    return false;
  }

  // Goes over all programs of the board without leaving out the object's own slot, unlike the
  // search for hearers in CheckMessage.
  bool NameHasBindSource(std::string_view name) const {
    for (const BoardPrograms::Program& p : board_.programs)
      if (IsBindSource(p.creature->Code, name)) return true;
    return false;
  }

  // "blocked" reads one direction word: a second one, such as the n of "#if blocked cw n go
  // s", is read as the command to run.
  void CheckBlocked(int line, std::string_view text, const ConditionReading& c) {
    // c.rest is where the text after the condition starts. For "blocked cw n go s" that is after
    // cw, so the next word is n.
    if (c.keyword != ConditionKeyword::kBlocked || !c.complete) return;
    const std::string_view next = FirstWord(text.substr(c.rest));
    // The word is reported only if it is a direction and nothing else: a command of that name
    // would run, and a label of that name would make it a jump.
    if (!IsDirectionName(next) || IsCommandWord(next) || HasLabel(code_, ":" + std::string(next)))
      return;
    // Keeps CheckCommand from reporting the same word again as an unknown command when the walk
    // reaches the rest of this line. This needs the walk to give the #if before its continuation.
    explained_.insert(line);
    Error(line, codes::kConditionReadsCommand,
          "blocked reads one direction word, so " + Quote(next) +
              " after it is read as the command to run, and " + Quote(next) + " is no command");
  }

  // One condition can get several findings: an unknown flag with nothing after it is reported for
  // both.
  void CheckCondition(int line, std::string_view text) {
    const ConditionReading c = ReadCondition(text);
    CheckBlocked(line, text, c);
    if (c.keyword == ConditionKeyword::kFlag && c.flagWord.empty() && c.complete) {
      Error(line, codes::kEmptyCondition,
            "the condition is empty (two blanks after #if), so it always holds");
      return;
    }
    // The first "not" sets negated, and the second is then itself read as the condition's keyword.
    if (c.keyword == ConditionKeyword::kNot && c.negated && c.complete)
      Error(line, codes::kNotNot, "\"not not\" never holds");
    if (c.keyword == ConditionKeyword::kAny) CheckAnyWords(line, c);
    // A flag test matches by beginning, so with a flag "doorkey" in the world the word "door" is
    // accepted. A word is reported only when no flag of any board starts with it.
    if (c.keyword == ConditionKeyword::kFlag && !c.flagWord.empty() &&
        !FlagCanBeSet(facts_, c.flagWord))
      Error(line, codes::kUnknownFlag,
            Quote(c.flagWord) +
                " is no condition, and no flag that starts with it is ever set, so " +
                (c.negated ? "\"not " + std::string(c.flagWord) + "\" always holds"
                           : "the condition never holds"));
    if (!c.complete)
      Error(line, codes::kNothingAfterCondition,
            "nothing follows the condition: a command must follow it on the line");
  }

  void CheckAnyWords(int line, const ConditionReading& c) {
    // An unfinished condition is left to the finding about nothing following it, which
    // CheckCondition makes.
    if (!c.complete) return;
    if (LookUpElement(c.elementWord) >= 0) return;
    // Without a colour word before it, the unknown word could have been meant as either, so the
    // finding says both.
    if (c.colourWord.empty())
      Error(line, codes::kUnknownElement, Quote(c.elementWord) + " is no element or colour");
    else
      Error(line, codes::kUnknownElement, Quote(c.elementWord) + " is no element");
  }

  // The counter is the first word the author wrote; no word of the line is one.
  void NoCounter(int line, const std::string& command, std::string_view given) {
    Error(line, codes::kUnknownCounter,
          Naming("#" + command + " names no counter", FirstWord(given)) +
              " (the counters are ammo, gems, health, score and torches)");
  }

  // The argument checks return no value when all is well, so their results can be passed straight
  // in.
  void Report(int line, std::optional<ArgumentFault> fault) {
    if (fault) Error(line, fault->code, fault->what);
  }
  void CheckDirections(int line, std::string_view text, const std::string& command) {
    for (ArgumentFault& fault : DirectionFaults(text, command)) Report(line, std::move(fault));
  }

  // Words of a kind phrase that are no colour or element (or, for put, direction).
  void CheckKindWords(int line, std::string_view given, bool directions) {
    // An empty word marks the end. In "#put n blue key" the n passes as a direction, blue as a
    // colour and key as an element; in "#become n key" the n is reported, because directions are
    // not accepted there.
    WordReader words(given);
    for (std::string_view word = words.NextView(); !word.empty(); word = words.NextView()) {
      if (word == "." || LookUpColour(word) >= 0 || LookUpElement(word) >= 0) continue;
      if (directions && IsDirectionWord(word)) continue;
      Error(line, codes::kUnknownWord,
            Quote(word) +
                (directions ? " is no direction, colour or element" : " is no colour or element"));
    }
  }

  // The kind to change must be an element, but for the result a colour alone is enough. When both
  // are missing, only the first is reported.
  void CheckChange(int line, std::string_view rest, std::string_view given) {
    const ChangeKinds k = ReadChangeKinds(rest);
    if (k.element1 < 0)
      Error(line, codes::kUnknownElement, Naming("#change names no element to change", given));
    else if (k.element2 < 0 && k.colour2 < 0)
      Error(line, codes::kUnknownElement, Naming("#change names nothing to change it into", given));
  }

  // The direction is the first word the author wrote.
  void CheckPut(int line, std::string_view rest, std::string_view given) {
    // A missing direction is reported alone, since the words after it are read relative to it.
    const PutWords k = ReadPutWords(rest);
    if (k.directionText.empty())
      Error(line, codes::kUnknownDirection,
            Naming("#put names no direction first", FirstWord(given)));
    else if (k.element < 0)
      Error(line, codes::kUnknownElement,
            Naming("#put names no element after its direction", given));
  }

  void CheckTexts();
  void CheckText(const std::vector<ProgramLine>& texts);

  const BoardPrograms& board_;
  int slot_;
  // Must stay declared before code_: members are initialised in the order of their declaration,
  // and code_ is bound through self_.
  const Creature& self_;
  const std::string& code_;
  const WorldFacts& facts_;
  std::vector<Finding>& findings_;
  std::string shared_;
  std::set<int> explained_;  // lines whose "if blocked" reads a direction as its command
};

// A line the interpreter collects as text: not a label, comment, name, command or step.
bool IsTextLine(std::string_view line) {
  // The test for an empty line comes first because front() needs at least one character. An empty
  // line is text too, and shows as a blank line.
  return line.empty() || line.front() == '$' || (line.front() != '@' && !StartsWithLineKind(line));
}

// Lines that a run passes over without ending the text it collects.
bool KeepsTextTogether(std::string_view line) {
  // The calls of front() are reached only by lines that are not empty, as IsTextLine accepts the
  // empty ones.
  return IsTextLine(line) || line.front() == ':' || line.front() == '\'' || line.front() == '@';
}

// Splits the program at each line that ends the collecting of text. With "Hello", ":more", "World"
// and then a "#" line, the label is passed over and Hello and World are checked together as one
// text of two lines.
void ProgramCheck::CheckTexts() {
  // The text lines one run collects into one message, from the first line of a stretch of
  // text, labels, comments and names.
  std::vector<ProgramLine> texts;
  for (const ProgramLine& line : LinesOf(code_)) {
    if (!KeepsTextTogether(line.text)) {
      CheckText(texts);
      texts.clear();
      continue;
    }
    // Empty lines before the first text add nothing.
    if (IsTextLine(line.text) && (!texts.empty() || !line.text.empty())) texts.push_back(line);
  }
  // The last stretch has no line after it to end it, so it is checked here. CheckText ignores an
  // empty list.
  CheckText(texts);
}

// The number of lines decides where a text is shown, and so which limits apply: one line goes to
// the message line, two or more to the text window. An empty line after a single line of text
// counts, and moves it to the window.
void ProgramCheck::CheckText(const std::vector<ProgramLine>& texts) {
  if (texts.empty()) return;
  if (texts.size() == 1) {
    if (!texts.front().text.empty() && texts.front().text.front() == '!')
      Report(texts.front().number, Severity::kWarning, codes::kLoneChoice,
             "a text of one line goes to the message line as it stands: a choice is offered "
             "only in a text of two lines or more");
    // Not an alternative to the test before it: a single line can be both a lone choice and too
    // long.
    if (!FitsMessageLine(texts.front().text))
      Report(
          texts.front().number, Severity::kWarning, codes::kCutText,
          "the message line cuts this text at " + std::to_string(kPlayWidth - 1) + " characters");
    return;
  }
  // Choices are counted over the whole text, across any labels between its lines.
  int choices = 0;
  bool scrollWarned = false;
  for (const ProgramLine& line : texts) {
    if (!LineFitsWindow(line.text))
      Report(line.number, Severity::kWarning, codes::kWideText,
             "the line is wider than the text window, which cuts it");
    if (line.text.empty() || line.text.front() != '!') continue;
    // Comparing with == reports the text once, at the first choice past the limit, however many
    // follow. This kScrollChoices is the window's limit, not the finding code of the same name in
    // codes.
    if (++choices == kScrollChoices + 1)
      Error(line.number, codes::kTooManyChoices,
            "the text holds more than " + std::to_string(kScrollChoices) +
                " choices; the window keeps only the first " + std::to_string(kScrollChoices));
    // The label of a scroll's choice is not looked up, since the choice does nothing even if the
    // label exists. One warning covers the whole text.
    if (self_.ID == kScroll) {
      if (!scrollWarned)
        Report(line.number, Severity::kWarning, codes::kScrollChoices,
               "a scroll is gone once read, so the choices in its text do nothing");
      scrollWarned = true;
      continue;
    }
    // A choice from which no label can be read is passed over.
    if (const auto label = ChoiceLabelOf(line.text); label && !HasLabel(code_, ":" + *label))
      Error(line.number, codes::kChoiceToNowhere,
            "the choice jumps to :" + *label +
                ", which this program does not have, so choosing it does nothing");
  }
}

}  // namespace

// The slot counts from 1 and must belong to this board. sharedBy changes only the wording of the
// findings, not what is checked.
void CheckProgram(const BoardPrograms& board, int slot, int sharedBy, const WorldFacts& facts,
                  std::vector<Finding>& findings) {
  ProgramCheck(board, slot, sharedBy, facts, findings).Run();
}

}  // namespace tessaly
