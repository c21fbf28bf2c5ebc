#include "text/label_search.h"

#include "text/case_fold.h"

namespace tessaly {

namespace {

bool IsLetter(char ch) {
  return FoldCase(ch) >= 'A' && FoldCase(ch) <= 'Z';
}

}  // namespace

std::size_t FindLabelLine(std::string_view code, std::string_view label) {
  if (label.empty()) return 0;
  if (!IsLetter(label[0])) {
    // Labels start with ":" or "'": only the lines that start with that character can
    // match, and they are found far faster than by walking every line.
    for (std::size_t at = code.find(label[0]); at != std::string_view::npos;
         at = code.find(label[0], at + 1)) {
      if ((at == 0 || code[at - 1] == '\r') && StartsWithIgnoringCase(code.substr(at), label))
        return at;
    }
    return std::string_view::npos;
  }
  std::size_t start = 0;
  for (;;) {
    if (StartsWithIgnoringCase(code.substr(start), label)) return start;
    const auto lineBreak = code.find('\r', start);
    if (lineBreak == std::string_view::npos) return std::string_view::npos;
    start = lineBreak + 1;
  }
}

}  // namespace tessaly
