/*
 * Finds the labels of a program and the places that send to them, and joins the two across a
 * board. LabelsOf and SendsOf turn one program's lines into records that carry document ranges.
 * LandingsOf follows a send through Addressed to the label it jumps to, while SendersTo goes the
 * other way and tries the sends of each program on the board. Nothing is kept between calls. The
 * BoardProgram results point into the outline passed in, so that outline must outlive them
 * unchanged.
 */
#include "language/program_messages.h"

#include "checker/program_walk.h"
#include "script/command_dispatch.h"
#include "text/case_fold.h"
#include "text/label_messages.h"
#include "text/text_reading.h"

namespace tessaly::language {
namespace {

std::string_view Trim(std::string_view text) {
  const std::size_t first = text.find_first_not_of(' ');
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// Where a statement that ForEachStatement handed on starts in its line: the rest of the
// line, with the "#" the interpreter may have put in front of it.
std::size_t StatementStart(const std::string& line, const Statement& statement) {
  if (!statement.continuation) return 0;
  const std::string& text = statement.text;
  // Text that is not the line's tail as it stands has a "#" the line lacks, so it counts one
  // shorter: in "#if contact talk" (16 characters) the statement "#talk" starts at 16 - 4 = 12.
  if (line.ends_with(text)) return line.size() - text.size();
  return line.size() - (text.size() - 1);
}

// The target a "#" statement sends to, and where its text starts in the statement.
struct Target {
  std::string text;
  std::size_t at = 0;
};

std::optional<Target> TargetOf(const std::string& statement) {
  if (statement.size() < 2 || statement.front() != '#') return std::nullopt;
  const std::string word = CommandWord(statement);
  if (word == "send" || word == "zap" || word == "restore") {
    // "#send guard:talk" has its blank at 5 and gives "guard:talk" at 6.
    const std::size_t blank = statement.find(' ');
    if (blank == std::string::npos) return std::nullopt;
    return Target{std::string(Trim(statement.substr(blank + 1))), blank + 1};
  }
  // A word that is no command is itself the message, so "#talk" gives "talk" at 1, just after the
  // "#".
  if (word.empty() || IsCommandWord(word)) return std::nullopt;
  return Target{std::string(CommandWordAsWritten(statement)), 1};
}

LabelSend SendTo(const Target& target, const ProgramLineText& line, std::size_t at) {
  LabelSend send;
  // The reader takes the text from the blank before the name on, as "#send" hands it over.
  const std::string handed = " " + target.text;
  if (const auto message = ReadLabelMessage(handed)) {
    send.name = std::string(Trim(message->name));
    send.label = std::string(message->label.substr(1));
  } else {
    // Text that does not read as a name and label is all label; the name stays empty, which
    // Addressed takes as the sender itself.
    send.label = target.text;
  }
  send.docLine = line.docLine;
  send.range = line.RangeOf(at, at + target.text.size());
  return send;
}

// A choice "!label;text" sends the program to its label.
std::optional<LabelSend> ChoiceOf(const ProgramLineText& line) {
  const std::string& text = line.bytes;
  const std::size_t semicolon = text.find(';');
  // In "!talk;Hello" the semicolon is at 5, so the label is the four characters from 1 and the
  // range runs from 1 to 5.
  if (text.size() < 2 || text.front() != '!' || semicolon == std::string::npos) return std::nullopt;
  return LabelSend{{}, text.substr(1, semicolon - 1), line.docLine, line.RangeOf(1, semicolon)};
}

}  // namespace

std::vector<ProgramLabel> LabelsOf(const ProgramOutline& program) {
  std::vector<ProgramLabel> labels;
  for (const ProgramLineText& line : program.lines) {
    const std::string& text = line.bytes;
    // A mark with nothing after it is no label. Zapped lines are listed too, flagged, and
    // LandingsOf passes over them.
    if (text.size() < 2 || (text.front() != ':' && text.front() != '\'')) continue;
    labels.push_back(
        {text.substr(1), text.front() == '\'', line.docLine, line.RangeOf(0, text.size())});
  }
  return labels;
}

std::vector<LabelSend> SendsOf(const ProgramOutline& program) {
  std::vector<LabelSend> sends;
  ForEachStatement(program.Code(), [&](const Statement& statement) {
    // The statement's line number serves as an index into the lines, which holds because Code()
    // ends each line with one carriage return.
    const ProgramLineText& line = program.lines[static_cast<std::size_t>(statement.line)];
    const std::size_t start = StatementStart(line.bytes, statement);
    if (const auto target = TargetOf(statement.text)) {
      // A "#" the interpreter put in front takes no place in the line.
      const std::size_t put = statement.continuation && !line.bytes.ends_with(statement.text);
      sends.push_back(SendTo(*target, line, start + target->at - put));
    }
  });
  // Choices come after all the statement sends, so the result is not in document order.
  for (const ProgramLineText& line : program.lines)
    if (auto choice = ChoiceOf(line)) sends.push_back(*std::move(choice));
  return sends;
}

std::vector<LabelReached> LandingsOf(const BoardOutline& board, const ProgramOutline& sender,
                                     const LabelSend& send) {
  std::vector<LabelReached> landings;
  for (const BoardProgram& target : Addressed(board, sender, send.name))
    for (const ProgramLabel& label : LabelsOf(*target.program))
      if (!label.zapped && LabelTakes(label, send.label)) {
        landings.push_back({target, label});
        // Leaves only the loop over labels: each addressed program gives at most one landing, its
        // first match from the top.
        break;
      }
  return landings;
}

std::vector<SendFrom> SendersTo(const BoardOutline& board, const ProgramOutline& program,
                                const ProgramLabel& label) {
  std::vector<SendFrom> senders;
  for (const BoardProgram& sender : ProgramsOf(board))
    for (const LabelSend& send : SendsOf(*sender.program)) {
      if (!LabelTakes(label, send.label)) continue;
      for (const BoardProgram& target : Addressed(board, *sender.program, send.name))
        if (target.program == &program) senders.push_back({sender, send});
    }
  return senders;
}

bool LabelTakes(const ProgramLabel& line, const std::string& label) {
  // A send to "talk" also takes the line ":talking". An empty label is refused, as every line
  // would start with it.
  return !label.empty() && StartsWithIgnoringCase(line.label, label);
}

std::vector<BoardProgram> ProgramsOf(const BoardOutline& board) {
  std::vector<BoardProgram> programs;
  for (const CreatureOutline& creature : board.creatures)
    if (creature.program) programs.push_back({&creature, &*creature.program});
  return programs;
}

std::vector<BoardProgram> Addressed(const BoardOutline& board, const ProgramOutline& sender,
                                    const std::string& name) {
  std::vector<BoardProgram> reached;
  // "all" leaves out the sender, unless the sender is itself named "all".
  const bool all = EqualIgnoringCase(name, "all");
  for (const BoardProgram& program : ProgramsOf(board)) {
    const bool self = program.program == &sender;
    // Every other object the name addresses; the sender itself only when the name is its
    // own, letter case aside.
    const bool reaches =
        self ? name.empty() || EqualIgnoringCase(sender.Name(), name)
             : !name.empty() && (all || IsAddressedTo(program.program->Code(), name));
    if (reaches) reached.push_back(program);
  }
  return reached;
}

}  // namespace tessaly::language
