// A program read as the interpreter reads it: its lines, and what each line runs, the rest
// that a condition, take's else-word or a step token hands on included.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "script/condition_words.h"

namespace tessaly {

struct ProgramLine {
  std::string_view text;
  int number = 0;  // from 0
};

// The lines of a program; nothing follows its last line break.
std::vector<ProgramLine> LinesOf(std::string_view code);

// One line as the interpreter runs it: a line of the program, or the rest of one that runs
// as a line of its own, with the "#" the interpreter puts in front of a command.
struct Statement {
  std::string text;
  int line = 0;
  bool continuation = false;
};

// Every statement of the program, in program order.
void ForEachStatement(std::string_view code, const std::function<void(const Statement&)>& visit);

// The words of an "if" condition as the command reads them.
struct ConditionReading {
  ConditionKeyword keyword = ConditionKeyword::kFlag;
  bool negated = false;
  std::string_view flagWord;  // the word a flag test compares
  // The words "any" reads: an element word, or a colour word and then an element word.
  std::string_view colourWord;
  std::string_view elementWord;
  // Each word the condition needs has a blank after it and something is left to run.
  bool complete = true;
  std::size_t rest = std::string_view::npos;  // where what runs starts in the condition text
};
ConditionReading ReadCondition(std::string_view text);

}  // namespace tessaly
