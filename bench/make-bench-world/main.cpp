// make-bench-world busy|largest|distinct OUT.qor: writes a world the benchmarks measure.
#include <iostream>
#include <string>

#include "fixtures/busy_world.h"
#include "fixtures/distinct_programs_world.h"
#include "fixtures/largest_world.h"

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind != "busy" && kind != "largest" && kind != "distinct") {
    std::cerr << "usage: make-bench-world busy|largest|distinct OUT.qor\n";
    return 2;
  }
  if (kind == "largest") {
    tessaly::bench::WriteLargestWorld(argv[2]);
    return 0;
  }
  if (kind == "distinct") {
    tessaly::bench::WriteDistinctProgramsWorld(argv[2]);
    return 0;
  }
  if (tessaly::bench::WriteBusyWorld(argv[2])) return 0;
  std::cerr << "make-bench-world: cannot write " << argv[2] << '\n';
  return 1;
}
