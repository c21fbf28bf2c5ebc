// tessaly-world: looks into world files and saved games.
#include <iostream>
#include <string>

#include "dump_command.h"
#include "info_command.h"
#include "render_command.h"

namespace {

constexpr const char* kUsage =
    "usage: tessaly-world info WORLD\n"
    "       tessaly-world dump WORLD BOARD\n"
    "       tessaly-world render WORLD BOARD OUT\n";

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::cerr << kUsage;
    return 2;
  }
  const std::string command = argv[1];
  if (command == "info") return tessaly::InfoCommand(argc - 2, argv + 2);
  if (command == "dump") return tessaly::DumpCommand(argc - 2, argv + 2);
  if (command == "render") return tessaly::RenderCommand(argc - 2, argv + 2);
  std::cerr << "tessaly-world: unknown command " << command << "\n" << kUsage;
  return 2;
}
