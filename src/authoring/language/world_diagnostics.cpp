#include "language/world_diagnostics.h"

#include "language/open_texts.h"
#include "language/text_positions.h"
#include "source/source_check.h"

namespace tessaly::language {
namespace {

namespace fs = std::filesystem;

// The byte of a line where its `column`-th character (from 1) starts; -1 for none known.
int ByteOfCharacterColumn(const fs::path& file, int line, int column,
                          const authoring::SourceFiles& files,
                          std::map<fs::path, std::string>& texts) {
  if (column < 1) return -1;
  auto text = texts.find(file);
  if (text == texts.end()) {
    text = texts.emplace(file, TextOfFile(file, files)).first;
  }
  const std::string_view row = TextLines(text->second).Line(line);
  std::size_t byte = 0;
  for (int c = 1; c < column && byte < row.size(); ++c) {
    ++byte;
    while (byte < row.size() && (static_cast<unsigned char>(row[byte]) & 0xC0) == 0x80) ++byte;
  }
  return static_cast<int>(byte);
}

}  // namespace

WorldDiagnostics DiagnoseWorld(const WorldPlace& world, const authoring::SourceFiles& files) {
  WorldDiagnostics out;
  const authoring::SourceCheck check = authoring::CheckWorldSource(world.root, files);
  std::map<fs::path, std::string> texts;
  for (const authoring::SourceFinding& finding : check.findings) {
    // A finding about the world as a whole belongs to the file holding its fields; one the
    // source holds no line for (a folder's missing world.toml) to its first line.
    fs::path file = NormalPath(finding.place.file);
    if (file == world.root && world.folder) file = world.root / "world.toml";
    const int line = std::max(finding.place.line, 1) - 1;
    const int column = ByteOfCharacterColumn(file, line, finding.place.column, files, texts);
    out[file].push_back({line, column, finding.severity, finding.code,
                         check.built ? "check" : "build", finding.message});
  }
  return out;
}

}  // namespace tessaly::language
