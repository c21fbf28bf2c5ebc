// The texts an editor holds open, which a build reads in place of the files on the disk:
// what the author sees is what is checked, saved or not.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "source/source_files.h"

namespace tessaly::language {

// The one spelling of a path that open texts and builds share: absolute, "." and ".."
// gone, links resolved as far as the path exists.
std::filesystem::path NormalPath(const std::filesystem::path& path);

// The text of a file as `files` gives it, within the source reader's limit; empty when it
// cannot be read.
std::string TextOfFile(const std::filesystem::path& path, const authoring::SourceFiles& files);

class OpenTexts : public authoring::SourceFiles {
 public:
  void Open(const std::filesystem::path& path, std::string text);
  void Close(const std::filesystem::path& path);
  // The open text of a file; nothing when it is not open.
  const std::string* Find(const std::filesystem::path& path) const;
  // The open text, else the file's text on the disk; empty when neither can be read.
  std::string TextOf(const std::filesystem::path& path) const;

  [[nodiscard]] Result<std::string> Read(const std::filesystem::path& path, const std::string& kind,
                                         std::size_t most) const override;
  // The disk's files and the open texts of files not saved yet.
  std::vector<std::filesystem::path> List(const std::filesystem::path& folder) const override;

 private:
  std::map<std::filesystem::path, std::string> texts_;
};

}  // namespace tessaly::language
