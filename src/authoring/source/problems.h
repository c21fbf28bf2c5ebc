// The errors found in a world source, each at its file and line, reported all together.
#pragma once

#include <string>
#include <vector>

#include "source/source_map.h"

namespace tessaly::authoring {

struct SourceProblem {
  SourcePlace place;
  std::string what;
  std::string code;  // the kind of problem, as problem_codes.h names it
  // As compilers write it, so that editors jump there: FILE:LINE: error: what. What the
  // source gave it to quote is escaped where a terminal would act on it.
  std::string Text() const;
};

class Problems {
 public:
  void Add(SourcePlace place, const char* code, std::string what);
  bool Any() const { return !all_.empty(); }
  const std::vector<SourceProblem>& All() const { return all_; }

 private:
  std::vector<SourceProblem> all_;
};

}  // namespace tessaly::authoring
