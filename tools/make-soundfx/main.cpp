// make-soundfx OUT.it: writes the effects module, every sound synthesised here.
#include <fstream>
#include <iostream>

#include "module_writer/it_writer.h"
#include "soundfx_module.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make-soundfx OUT.it\n";
    return 2;
  }
  const std::vector<std::uint8_t> bytes = tessaly::it::Write(tessaly::BuildSoundModule());
  std::ofstream file(argv[1], std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    std::cerr << "make-soundfx: cannot write " << argv[1] << "\n";
    return 1;
  }
  return 0;
}
