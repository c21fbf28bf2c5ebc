// Highlighting of program text: the pieces of one line by what they are.
#pragma once

#include <string_view>
#include <vector>

namespace tessaly::editing {

enum class SpanKind {
  kName,       // "@name"
  kLabel,      // ":label", and a zapped "'label"
  kComment,    // "'..." that no message reaches
  kCommand,    // "#word"
  kArgument,   // what a command reads after its word
  kMessage,    // a label a command sends to or jumps to ("#send door", "#zap :touch")
  kDirection,  // "/n", "?seek", a direction a command takes
  kChoice,     // "!label;text": the label part
  kText,       // text shown to the player
};

struct Span {
  int start = 0;  // in characters of the line
  int length = 0;
  SpanKind kind = SpanKind::kText;
  bool operator==(const Span&) const = default;
};

// The spans of one program line (without its line break), in order, covering the line.
std::vector<Span> ProgramSpans(std::string_view line);

}  // namespace tessaly::editing
