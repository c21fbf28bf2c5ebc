// Writing the source of a world file or saved game, which builds again to the same world.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::authoring {

struct SourceFile {
  std::string name;  // relative to the source: "world.toml", "boards/2-hall.toml"
  std::string text;
};

enum class SourceForm { Folder, OneFile };

// The source files of the world at `path`; nothing, and the reason in `error`, when the
// file is not a world. The one-file form is a single file named "world.toml".
std::optional<std::vector<SourceFile>> DecompileWorld(const std::string& path, SourceForm form,
                                                      std::string& error);
// The same from the file's bytes; `name` stands for the file in messages.
std::optional<std::vector<SourceFile>> DecompileWorldBytes(std::vector<std::uint8_t> bytes,
                                                           const std::string& name, SourceForm form,
                                                           std::string& error);

}  // namespace tessaly::authoring
