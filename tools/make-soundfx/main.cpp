// make-soundfx OUT.it: writes the effects module, every sound synthesised here.
#include <fstream>
#include <iostream>

#include "command_line/command_line.h"
#include "module_writer/it_writer.h"
#include "soundfx_module.h"

int main(int argc, char** argv) {
  tessaly::tools::CommandLine line("make-soundfx", "Writes the effects module.",
                                   "usage: make-soundfx OUT.it\n");
  std::string outPath;
  tessaly::tools::AddFile(line.app(), "OUT", outPath, "the module file to write")->required();
  if (const auto status = line.Parse(argc, argv)) return *status;
  const std::vector<std::uint8_t> bytes = tessaly::it::Write(tessaly::BuildSoundModule());
  std::ofstream file(outPath, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::cerr << "make-soundfx: cannot write " << outPath << "\n";
    return 1;
  }
  return 0;
}
