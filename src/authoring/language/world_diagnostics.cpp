#include "language/world_diagnostics.h"

#include "language/open_texts.h"
#include "language/text_positions.h"
#include "source/source_check.h"

namespace tessaly::language {
namespace {

namespace fs = std::filesystem;

// The texts of the files findings are about, each read once and split into lines once:
// a world may have thousands of findings.
class FileLines {
 public:
  explicit FileLines(const authoring::SourceFiles& files) : files_(files) {}

  // The byte of a line where its `column`-th character (from 1) starts; -1 for none known.
  int ByteOfColumn(const fs::path& file, int line, int column) {
    if (column < 1) return -1;
    auto found = lines_.find(file);
    if (found == lines_.end()) {
      const std::string& text = texts_.emplace(file, TextOfFile(file, files_)).first->second;
      found = lines_.emplace(file, TextLines(text)).first;
    }
    const std::string_view row = found->second.Line(line);
    std::size_t byte = 0;
    for (int c = 1; c < column && byte < row.size(); ++c) {
      ++byte;
      while (byte < row.size() && (static_cast<unsigned char>(row[byte]) & 0xC0) == 0x80) ++byte;
    }
    return static_cast<int>(byte);
  }

 private:
  const authoring::SourceFiles& files_;
  std::map<fs::path, std::string> texts_;  // a map's values stay where they are
  std::map<fs::path, TextLines> lines_;
};

}  // namespace

WorldDiagnostics DiagnoseWorld(const WorldPlace& world, const authoring::SourceFiles& files) {
  const authoring::SourceCheck check = authoring::CheckWorldSource(world.root, files);
  // A world may have thousands of findings in a hundred files: each file's path is resolved
  // once, which asks the system about each of its folders.
  std::map<std::string, std::vector<const authoring::SourceFinding*>> byFile;
  for (const authoring::SourceFinding& finding : check.findings)
    byFile[finding.place.file].push_back(&finding);
  WorldDiagnostics out;
  FileLines lines(files);
  for (const auto& [name, findings] : byFile) {
    fs::path file = NormalPath(name);
    // A finding about the world as a whole belongs to the file holding its fields.
    if (file == world.root && world.folder) file = world.root / "world.toml";
    std::vector<Diagnostic>& list = out[file];
    for (const authoring::SourceFinding* finding : findings) {
      // One the source holds no line for (a board the build made) stands at the first.
      const int line = std::max(finding->place.line, 1) - 1;
      list.push_back({line, lines.ByteOfColumn(file, line, finding->place.column),
                      finding->severity, finding->code, check.built ? "check" : "build",
                      finding->message});
    }
  }
  return out;
}

}  // namespace tessaly::language
