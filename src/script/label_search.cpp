#include "script/label_search.h"

#include "script/case_fold.h"

namespace tessaly {

std::size_t FindLabelLine(std::string_view code, std::string_view label) {
  std::size_t start = 0;
  for (;;) {
    if (StartsWithIgnoringCase(code.substr(start), label)) return start;
    const auto lineBreak = code.find('\r', start);
    if (lineBreak == std::string_view::npos) return std::string_view::npos;
    start = lineBreak + 1;
  }
}

}  // namespace tessaly
