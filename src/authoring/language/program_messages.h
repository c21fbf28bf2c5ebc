// The labels of a program and the places that send to labels, as the interpreter reads
// them: "#send guard:talk", "#guard:talk", "#talk", "#zap talk", a choice "!talk;...", and
// what runs after an "#if" condition.
#pragma once

#include <string>
#include <vector>

#include "language/source_outline.h"

namespace tessaly::language {

struct ProgramLabel {
  std::string label;  // without its ":" or "'"
  bool zapped = false;
  int docLine = 0;
  TextRange range;  // the whole label line
};

struct LabelSend {
  std::string name;   // the objects addressed; empty for the program itself
  std::string label;  // without ":"
  int docLine = 0;
  TextRange range;  // of what names the target: "guard:talk", "talk"
};

std::vector<ProgramLabel> LabelsOf(const ProgramOutline& program);
std::vector<LabelSend> SendsOf(const ProgramOutline& program);

// Whether a message to `label` lands on a label line: the line starts with it, letter
// case aside, as the interpreter finds it.
bool LabelTakes(const ProgramLabel& line, const std::string& label);

// A creature's program on a board.
struct BoardProgram {
  const CreatureOutline* creature;
  const ProgramOutline* program;
};
std::vector<BoardProgram> ProgramsOf(const BoardOutline& board);

// The programs of the board a message from `sender` reaches.
std::vector<BoardProgram> Addressed(const BoardOutline& board, const ProgramOutline& sender,
                                    const std::string& name);

// A label a message lands on, in the program that holds it.
struct LabelReached {
  BoardProgram target;
  ProgramLabel label;
};
// The first live label that takes the message in each program it reaches, as play jumps.
std::vector<LabelReached> LandingsOf(const BoardOutline& board, const ProgramOutline& sender,
                                     const LabelSend& send);

// A place that sends to a label, in the program that holds it.
struct SendFrom {
  BoardProgram sender;
  LabelSend send;
};
// Every place of the board's programs whose message reaches `label` of `program`.
std::vector<SendFrom> SendersTo(const BoardOutline& board, const ProgramOutline& program,
                                const ProgramLabel& label);

}  // namespace tessaly::language
