// Writing the source of a world file or saved game, which builds again to the same world.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "format/result.h"

namespace tessaly::authoring {

struct SourceFile {
  std::string name;  // relative to the source: "world.toml", "boards/2-hall.toml"
  std::string text;
};

enum class SourceForm { Folder, OneFile };

// The source files of the world at `path`; refused, with the reader's reason, when the
// file is not a world. The one-file form is a single file named "world.toml".
Result<std::vector<SourceFile>> DecompileWorld(const std::string& path, SourceForm form);
// The same from the file's bytes; `name` stands for the file in messages.
Result<std::vector<SourceFile>> DecompileWorldBytes(std::vector<std::uint8_t> bytes,
                                                    const std::string& name, SourceForm form);

}  // namespace tessaly::authoring
