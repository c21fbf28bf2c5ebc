#include "web_command.h"

#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>

#include "opened_world.h"

namespace tessaly {

namespace fs = std::filesystem;

namespace {

constexpr const char* kDemoWorld = "demo.qor";
constexpr const char* kDefaultMark = "<meta name=\"tessaly-world\" content=\"";

bool ReadText(const fs::path& path, std::string& text) {
  std::ifstream file(path, std::ios::binary);
  if (!file) return false;
  text.assign(std::istreambuf_iterator<char>(file), {});
  return !file.bad();
}

bool WriteText(const fs::path& path, const std::string& text) {
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file << text;
  file.close();
  return static_cast<bool>(file);
}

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

// Every file of the page but the demo world, which the published world stands in for.
bool CopyPage(const fs::path& from, const fs::path& to, std::error_code& error) {
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(from, error)) {
    const fs::path relative = fs::relative(entry.path(), from, error);
    if (error) return false;
    if (relative == kDemoWorld || relative == "index.html") continue;
    if (entry.is_directory()) {
      fs::create_directories(to / relative, error);
    } else {
      fs::copy_file(entry.path(), to / relative, fs::copy_options::overwrite_existing, error);
    }
    if (error) return false;
  }
  return !error;
}

}  // namespace

std::string WebPageFolderFor(const std::string& programFolder) {
  const fs::path here(programFolder);
  std::error_code error;
  for (const fs::path& folder :
       {here / kWebPageFolder, here.parent_path() / "share" / "tessaly" / kWebPageFolder})
    if (fs::exists(folder / "index.html", error)) return folder.string();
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
  // A file the game would refuse is not published.
  if (!OpenWorld(world)) return 1;
  std::string page;
  if (!ReadText(fs::path(pageFolder) / "index.html", page) || !SetDefaultWorld(page, "")) {
    std::cerr << "tessaly-world: " << pageFolder << "/index.html is not the web page\n";
    return 1;
  }
  const std::string name = PublishedName(world);
  SetDefaultWorld(page, name);
  std::error_code error;
  fs::create_directories(out, error);
  if (!error) CopyPage(pageFolder, out, error);
  if (!error)
    fs::copy_file(world, fs::path(out) / name, fs::copy_options::overwrite_existing, error);
  if (error || !WriteText(fs::path(out) / "index.html", page)) {
    std::cerr << "tessaly-world: could not write the page into " << out << ": "
              << (error ? error.message() : "index.html not written") << '\n';
    return 1;
  }
  std::cout << "Wrote the page into " << out << " with " << name
            << " as its world; serve the folder from any web server.\n";
  return 0;
}

}  // namespace tessaly
