#include "published_site.h"

#include <algorithm>
#include <filesystem>
#include <optional>
#include <set>
#include <sstream>

#include "play/safe_files.h"
#include "state/platform_seams.h"

namespace tessaly {

namespace {

namespace fs = std::filesystem;

constexpr const char* kListHeading =
    "# The files tessaly-world web wrote into this folder, one a line: publishing again";
constexpr const char* kListExplained = "# replaces these and leaves every other file here alone.";
constexpr std::size_t kMostListBytes = std::size_t{1} << 20;

using Names = std::set<std::string>;

bool Exists(const fs::path& path) {
  std::error_code ignored;
  return fs::exists(fs::symlink_status(path, ignored));
}

// What an earlier publish wrote into `out`; nothing when the folder holds no list of ours.
std::optional<Names> ReadPublishedList(const fs::path& out) {
  const fs::path path = out / kPublishedListName;
  if (!Exists(path)) return std::nullopt;
  const auto text = ReadTextSafely(path.string(), {"list of published files", kMostListBytes});
  if (!text) return std::nullopt;
  std::istringstream lines(*text);
  std::string line;
  if (!std::getline(lines, line) || line != kListHeading) return std::nullopt;
  Names names;
  while (std::getline(lines, line))
    if (!line.empty() && line.front() != '#') names.insert(line);
  return names;
}

std::string ListText(const Names& names) {
  std::string text = std::string(kListHeading) + '\n' + kListExplained + '\n';
  for (const std::string& name : names) text += name + '\n';
  return text;
}

// The list to keep: what this publish writes, and what an earlier one wrote that is still
// there, which a later publish may then replace too.
Names NewList(const fs::path& out, const std::vector<SiteFile>& files, const Names& earlier) {
  Names names;
  for (const SiteFile& file : files) names.insert(file.name);
  for (const std::string& name : earlier)
    if (Exists(out / name)) names.insert(name);
  return names;
}

bool HoldsBytes(const fs::path& path, const std::vector<std::uint8_t>& bytes) {
  std::error_code error;
  if (fs::file_size(path, error) != bytes.size() || error) return false;
  const auto held = ReadFileSafely(path.string(), {"published file", bytes.size()});
  return held && *held == bytes;
}

// The folders a file's name passes through, outermost first: "a", "a/b" for "a/b/c".
std::vector<fs::path> FoldersOf(const std::string& name) {
  std::vector<fs::path> folders;
  fs::path folder;
  const fs::path path(name);
  for (auto part = path.begin(); std::next(part) != path.end(); ++part)
    folders.push_back(folder /= *part);
  return folders;
}

// Files of `out` that the publish would replace and that are the user's: not written by an
// earlier publish, and not already holding what would be written (a world published from
// inside the site, a copy of the page made by hand).
Names Clashes(const fs::path& out, const std::vector<SiteFile>& files,
              const std::optional<Names>& published) {
  Names clashes;
  if (!published && Exists(out / kPublishedListName)) clashes.insert(kPublishedListName);
  for (const SiteFile& file : files) {
    bool passable = true;
    for (const fs::path& folder : FoldersOf(file.name)) {
      std::error_code ignored;
      const fs::file_status status = fs::symlink_status(out / folder, ignored);
      if (fs::exists(status) && !fs::is_directory(status)) {
        clashes.insert(folder.generic_string());
        passable = false;
        break;
      }
    }
    const fs::path target = out / file.name;
    if (!passable || !Exists(target)) continue;
    std::error_code ignored;
    const bool regular = fs::is_regular_file(fs::symlink_status(target, ignored));
    const bool ours = published && published->count(file.name) > 0;
    if (!regular || (!ours && !HoldsBytes(target, file.bytes))) clashes.insert(file.name);
  }
  return clashes;
}

std::string Joined(const Names& names) {
  std::string text;
  for (const std::string& name : names) text += (text.empty() ? "" : ", ") + name;
  return text;
}

// A name in `folder` that nothing has yet.
Status WriteAll(const fs::path& scratch, const std::vector<SiteFile>& files, Folders& folders) {
  for (const SiteFile& file : files) {
    const fs::path path = scratch / file.name;
    std::error_code error;
    fs::create_directories(path.parent_path(), error);
    if (error) return Failure{file.name + ": " + error.message()};
    if (const Status written = WriteFileSafely(path.string(), file.bytes, folders); !written)
      return Failure{file.name + ": " + written.reason()};
  }
  return {};
}

// Every folder the files lie in, and the top one, reach the disk with their new names.
void SyncFolders(const fs::path& out, const std::vector<SiteFile>& files, Folders& folders) {
  Names synced;
  for (const SiteFile& file : files)
    for (const fs::path& folder : FoldersOf(file.name))
      if (synced.insert(folder.generic_string()).second)
        static_cast<void>(folders.SyncToDisk((out / folder).string()));
  static_cast<void>(folders.SyncToDisk(out.string()));
}

// An existing folder takes the files one by one, each rename replacing one file whole.
Status MoveInto(const fs::path& out, const fs::path& scratch, const std::vector<SiteFile>& files) {
  for (const SiteFile& file : files) {
    std::error_code error;
    for (const fs::path& folder : FoldersOf(file.name))
      if (!Exists(out / folder)) fs::create_directory(out / folder, error);
    if (!error) fs::rename(scratch / file.name, out / file.name, error);
    if (error)
      return Failure{"moving " + file.name + " into " + out.string() + ": " + error.message() +
                     "; the files before it are in place, publish again"};
  }
  return {};
}

// The folder itself as the user named it: "site/" is the folder "site".
fs::path FolderPath(const std::string& out) {
  fs::path path = fs::path(out).lexically_normal();
  if (path.filename().empty() && path.has_parent_path()) path = path.parent_path();
  return path;
}

}  // namespace

Status PublishSite(const std::string& outName, const std::vector<SiteFile>& files,
                   Folders& folders) {
  const fs::path out = FolderPath(outName);
  std::error_code error;
  const fs::file_status status = fs::status(out, error);
  const bool existing = fs::exists(status);
  if (existing && !fs::is_directory(status)) return Failure{outName + " is not a folder"};
  const std::optional<Names> published = existing ? ReadPublishedList(out) : std::nullopt;
  if (existing) {
    const Names clashes = Clashes(out, files, published);
    if (!clashes.empty())
      return Failure{outName + " holds files that the page would replace and that tessaly-world " +
                     "web did not write: " + Joined(clashes) +
                     " (move them away, or publish into another folder)"};
  }
  // The scratch folder lies where the renames stay on one filesystem: inside an existing
  // folder, beside a new one. Its name starts with a dot, which no published name does.
  const fs::path parent = out.has_parent_path() ? out.parent_path() : fs::path(".");
  if (!existing) fs::create_directories(parent, error);
  const fs::path stem = existing ? out / ".tessaly-publishing"
                                 : parent / ("." + out.filename().string() + ".publishing");
  const fs::path scratch = ScratchNameBeside(stem.string());
  if (!error) fs::create_directory(scratch, error);
  if (error) return Failure{"cannot make a scratch folder for " + outName + ": " + error.message()};

  std::vector<SiteFile> all;
  all.push_back({kPublishedListName, {}});
  const std::string list = ListText(NewList(out, files, published.value_or(Names{})));
  all.front().bytes.assign(list.begin(), list.end());
  all.insert(all.end(), files.begin(), files.end());
  Status done = WriteAll(scratch, all, folders);
  if (!done) {
    fs::remove_all(scratch, error);
    return Failure{"could not write the page: " + done.reason() + "; " +
                   (existing ? outName + " is as it was" : outName + " was not made")};
  }
  if (existing) {
    done = MoveInto(out, scratch, all);
  } else {
    fs::rename(scratch, out, error);
    if (error) done = Failure{"moving the page to " + outName + ": " + error.message()};
  }
  fs::remove_all(scratch, error);
  if (!done) return done;
  SyncFolders(out, all, folders);
  if (!existing) static_cast<void>(folders.SyncToDisk(parent.string()));
  return {};
}

}  // namespace tessaly
