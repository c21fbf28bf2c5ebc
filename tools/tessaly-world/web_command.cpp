#include "web_command.h"

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <iostream>
#include <set>

#include "headless/headless.h"
#include "opened_world.h"
#include "play/safe_files.h"
#include "published_site.h"
#include "site_zip.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDemoWorld = "demo.qor";
constexpr const char* kPageName = "index.html";
constexpr const char* kDefaultMark = "<meta name=\"tessaly-world\" content=\"";
// The page's largest file, its WebAssembly, is under a megabyte.
constexpr std::size_t kMostPageFileBytes = std::size_t{64} << 20;

// The page names its default world in one meta element; the world's name replaces it.
bool SetDefaultWorld(std::string& page, const std::string& name) {
  const std::size_t start = page.find(kDefaultMark);
  if (start == std::string::npos) return false;
  const std::size_t value = start + std::string(kDefaultMark).size();
  const std::size_t end = page.find('"', value);
  if (end == std::string::npos) return false;
  page.replace(value, end - value, name);
  return true;
}

// Every file of the page but the demo world, which the published world stands in for, in
// the order of their names; index.html first.
Result<std::vector<SiteFile>> ReadPage(const fs::path& folder) {
  std::vector<SiteFile> files;
  std::error_code error;
  for (fs::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().lexically_relative(folder).generic_string();
    if (name == kDemoWorld || entry->is_directory(error)) continue;
    auto bytes = ReadFileSafely(entry->path().string(), {"page file", kMostPageFileBytes});
    if (!bytes) return Failure{name + " " + bytes.reason()};
    files.push_back({name, std::move(*bytes)});
  }
  if (error) return Failure{error.message()};
  std::sort(files.begin(), files.end(), [](const SiteFile& a, const SiteFile& b) {
    return (a.name == kPageName) != (b.name == kPageName) ? a.name == kPageName : a.name < b.name;
  });
  if (files.empty() || files.front().name != kPageName) return Failure{"has no index.html"};
  return files;
}

std::string Lowered(std::string text) {
  for (char& c : text) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return text;
}

// OUT.zip is written as one zip; any other name is a folder.
bool NamesAZip(const std::string& out) {
  const std::string name = fs::path(out).filename().string();
  return name.size() > 4 && Lowered(name.substr(name.size() - 4)) == ".zip";
}

// The published name of the world, kept apart from the page's own names (the first part
// of each, so a folder of the page counts) even where a host ignores case.
std::string UnclashedName(const std::string& worldPath, const std::vector<SiteFile>& page) {
  std::set<std::string> taken{Lowered(kPublishedListName)};
  for (const SiteFile& file : page) taken.insert(Lowered(*fs::path(file.name).begin()));
  std::string name = PublishedName(worldPath);
  while (taken.count(Lowered(name)) > 0) name = "world-" + name;
  return name;
}

}  // namespace

std::string WebPageFolderFor(const std::string& programFolder) {
  const fs::path here(programFolder);
  std::error_code error;
  for (const fs::path& folder :
       {here / kWebPageFolder, here.parent_path() / "share" / "tessaly" / kWebPageFolder})
    if (fs::exists(folder / kPageName, error)) return folder.string();
  return {};
}

std::string PublishedName(const std::string& worldPath) {
  std::string name = fs::path(worldPath).filename().string();
  for (char& c : name) {
    const bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
                       c == '.' || c == '_' || c == '-';
    if (!plain) c = '-';
  }
  if (name.empty() || name.front() == '.') name = "world" + name;
  return name;
}

int WebCommand(const std::string& world, const std::string& out, const std::string& pageFolder) {
  if (pageFolder.empty()) {
    std::cerr << "tessaly-world: the web page is not built; build with -DTESSALY_WEB=ON "
                 "(scripts/build-web.sh)\n";
    return 1;
  }
  // A file the game would refuse is not published. What is published is what the game
  // read, read once: the world may lie in the folder it is published into.
  const auto opened = OpenWorld(world);
  if (!opened) return 1;
  auto files = ReadPage(pageFolder);
  std::string page;
  if (files) page.assign(files->front().bytes.begin(), files->front().bytes.end());
  if (!files || !SetDefaultWorld(page, "")) {
    std::cerr << "tessaly-world: " << pageFolder << " is not the web page"
              << (files ? "" : ": " + files.reason()) << '\n';
    return 1;
  }
  const std::string name = UnclashedName(world, *files);
  SetDefaultWorld(page, name);
  // The world goes in first and the page that names it last.
  SiteFile index{kPageName, std::vector<std::uint8_t>(page.begin(), page.end())};
  files->erase(files->begin());
  const WorldBytes& bytes = opened->game->worldFile;
  files->insert(files->begin(),
                SiteFile{name, std::vector<std::uint8_t>(bytes.begin(), bytes.end())});
  files->push_back(std::move(index));
  HeadlessPlatform folders;  // its folders sync what is written to the disk
  const bool zip = NamesAZip(out);
  const Status published =
      zip ? PublishZip(out, *files, folders) : PublishSite(out, *files, folders);
  if (!published) {
    std::cerr << "tessaly-world: " << published.reason() << '\n';
    return 1;
  }
  std::cout << "Wrote the page into " << out << " with " << name << " as its world; "
            << (zip ? "upload the zip to a game site, or unpack it on any web server.\n"
                    : "serve the folder from any web server.\n");
  return 0;
}

}  // namespace tessaly
