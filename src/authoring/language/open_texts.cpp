/*
 * Keeps the editor's unsaved texts and serves them through the interface a build reads files with.
 * Every path is passed through NormalPath before it is stored or looked up, so two spellings of
 * one file meet in the same entry. Read and List fall back on the base class for what is on the
 * disk.
 */
#include "language/open_texts.h"

#include <algorithm>

namespace tessaly::language {

namespace fs = std::filesystem;

// The largest text an editor may hand over, as the source reader's limit for a file.
constexpr std::size_t kMostOpenText = 64 * std::size_t{1024 * 1024};

// Uses the forms that report errors instead of throwing; when a step fails, the last path that
// worked is tidied by its text alone.
fs::path NormalPath(const fs::path& path) {
  std::error_code error;
  fs::path absolute = fs::absolute(path, error);
  if (error) absolute = path;
  const fs::path normal = fs::weakly_canonical(absolute, error);
  return (error ? absolute : normal).lexically_normal();
}

void OpenTexts::Open(const fs::path& path, std::string text) {
  texts_[NormalPath(path)] = std::move(text);
}

void OpenTexts::Close(const fs::path& path) {
  texts_.erase(NormalPath(path));
}

// The pointer leads into texts_: closing that path makes it invalid, and opening it again changes
// the text behind it.
const std::string* OpenTexts::Find(const fs::path& path) const {
  const auto found = texts_.find(NormalPath(path));
  return found == texts_.end() ? nullptr : &found->second;
}

// A failed read becomes an empty text, so a caller cannot tell it from an empty file.
std::string TextOfFile(const fs::path& path, const authoring::SourceFiles& files) {
  auto text = files.Read(path, "source file", kMostOpenText);
  return text ? *std::move(text) : std::string();
}

std::string OpenTexts::TextOf(const fs::path& path) const {
  return TextOfFile(path, *this);
}

Result<std::string> OpenTexts::Read(const fs::path& path, const std::string& kind,
                                    std::size_t most) const {
  if (const std::string* open = Find(path)) {
    if (open->size() > most)
      return Failure{"the text is larger than " + std::to_string(most) + " bytes, the most a " +
                     kind + " may hold"};
    return *open;
  }
  return SourceFiles::Read(path, kind, most);
}

std::vector<fs::path> OpenTexts::List(const fs::path& folder) const {
  std::vector<fs::path> files = SourceFiles::List(folder);
  // The disk's paths need the same spelling as the keys of texts_, or the search below would list
  // an open file twice.
  for (fs::path& file : files) file = NormalPath(file);
  const fs::path normal = NormalPath(folder);
  for (const auto& [path, text] : texts_)
    if (path.parent_path() == normal && std::find(files.begin(), files.end(), path) == files.end())
      files.push_back(path);
  return files;
}

}  // namespace tessaly::language
