// Programs written once in files of the source folder and named by creatures on any board:
// program_file = "programs/guard.txt".
#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "format/result.h"
#include "source/source_files.h"

namespace tessaly::authoring {

class ProgramFiles {
 public:
  // `folder` is the source folder; empty for a source without one, which can name no files.
  // `files` reads them: the disk, or an editor's unsaved texts.
  ProgramFiles(std::filesystem::path folder, const SourceFiles& files)
      : folder_(std::move(folder)), files_(files) {}

  // A program file's text, read once however many creatures name it. Refused, saying why,
  // for a path that leaves the folder (absolute, through "..", or through a link), and for
  // what is no regular file.
  [[nodiscard]] Result<std::string> Text(const std::string& name);
  // Where the named file is, for messages and the source map.
  [[nodiscard]] std::string PathOf(const std::string& name) const;
  // Every file read, for a reload that watches the files a world was built from.
  const std::vector<std::filesystem::path>& Read() const { return read_; }

 private:
  [[nodiscard]] Result<std::string> Load(const std::string& name);

  std::filesystem::path folder_;
  const SourceFiles& files_;
  std::map<std::string, Result<std::string>> texts_;
  std::vector<std::filesystem::path> read_;
};

}  // namespace tessaly::authoring
