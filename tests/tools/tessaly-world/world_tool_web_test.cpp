// tessaly-world web, run as an author runs it: the page's files and the world, which the
// page opens, in a folder ready to upload.
#include <gtest/gtest.h>
#include <zip.h>

#include <filesystem>
#include <fstream>
#include <map>

#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

namespace fs = std::filesystem;

// The page is there only in a build made with it (-DTESSALY_WEB=ON).
bool PageBuilt() {
  return fs::exists(BinaryDir() / "web" / "index.html");
}

TEST(WorldToolWeb, PublishesTheWorldAsThePagesDefault) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto folder = ScratchDir();
  // A name that a web address would have to escape is made plain.
  const auto world = folder / "my world#2.qor";
  fs::copy_file(BundledWorld("stress"), world);
  const auto out = folder / "site";
  fs::create_directories(out);
  std::ofstream(out / "notes.txt") << "the author's own\n";
  const auto run = RunProgram("tessaly-world", {"web", world.string(), out.string()}, folder);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(out / "my-world-2.qor"), ReadFile(world));
  const std::string page = ReadFile(out / "index.html");
  EXPECT_NE(page.find("<meta name=\"tessaly-world\" content=\"my-world-2.qor\">"),
            std::string::npos)
      << page;
  for (const char* file : {"tessaly.js", "tessaly.wasm", "soundfx.it.gz",
                           "chiptune3/libopenmpt.wasm.gz", "tessaly-sound-worklet.js"}) {
    // A name the page no longer has would compare empty with empty.
    ASSERT_TRUE(fs::exists(BinaryDir() / "web" / file)) << file;
    EXPECT_EQ(ReadFile(out / file), ReadFile(BinaryDir() / "web" / file)) << file;
  }
  EXPECT_FALSE(fs::exists(out / "demo.qor")) << "the published world stands in for the demo";
  EXPECT_EQ(ReadFile(out / "notes.txt"), "the author's own\n");
}

// Every file and folder below `folder`, hidden ones too, with the files' sizes and hashes of
// their bytes (short enough to read in a failure).
std::map<std::string, std::string> Snapshot(const fs::path& folder) {
  std::map<std::string, std::string> entries;
  for (const auto& entry : fs::recursive_directory_iterator(folder)) {
    std::string& held = entries[entry.path().lexically_relative(folder).string()];
    if (entry.is_directory()) {
      held = "folder";
      continue;
    }
    const std::string bytes = ReadFile(entry.path());
    held = std::to_string(bytes.size()) + " bytes, hash " +
           std::to_string(std::hash<std::string>{}(bytes));
  }
  return entries;
}

// The program's output goes to files in the folder of `out`'s folder, outside the sites.
ProgramRun Publish(const fs::path& world, const fs::path& out, const RunOptions& options = {}) {
  return RunProgram("tessaly-world", {"web", world.string(), out.string()},
                    out.parent_path().parent_path(), options);
}

std::string DefaultWorldOf(const fs::path& site) {
  const std::string page = ReadFile(site / "index.html");
  const std::string mark = "<meta name=\"tessaly-world\" content=\"";
  const auto start = page.find(mark);
  if (start == std::string::npos) return {};
  const auto value = start + mark.size();
  return page.substr(value, page.find('"', value) - value);
}

// A disk that fills while the page is written (tessaly.wasm is far past the limit): the
// tool says why and exits 1, and the folder is as it was, without a scratch folder left.
TEST(WorldToolWeb, AFullDiskLeavesTheOldSiteWhole) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto folder = ScratchDir() / "sites";
  const auto site = folder / "site";
  ASSERT_EQ(Publish(BundledWorld("stress"), site).status, 0);
  std::ofstream(site / "notes.txt") << "the author's own\n";
  const auto before = Snapshot(folder);
  for (const fs::path& out : {site, folder / "new-site"}) {
    const auto run = Publish(BundledWorld("demo"), out, {.fileSizeLimit = 64 * 1024});
    EXPECT_EQ(run.status, 1) << out;
    EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
    EXPECT_EQ(Snapshot(folder), before) << out;
  }
}

TEST(WorldToolWeb, FilesTheToolDidNotWriteAreNotReplaced) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto site = ScratchDir() / "sites" / "site";
  fs::create_directories(site);
  std::ofstream(site / "index.html") << "the author's home page\n";
  std::ofstream(site / "tessaly.css") << "the author's style\n";
  const auto before = Snapshot(site);
  const auto run = Publish(BundledWorld("stress"), site);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("did not write: index.html, tessaly.css"), std::string::npos) << run.err;
  EXPECT_EQ(Snapshot(site), before);
}

// Publishing again replaces what the tool wrote before and keeps what the author added.
TEST(WorldToolWeb, APageItPublishedBeforeIsReplaced) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto site = ScratchDir() / "sites" / "site";
  ASSERT_EQ(Publish(BundledWorld("stress"), site).status, 0);
  std::ofstream(site / "notes.txt") << "the author's own\n";
  const auto run = Publish(BundledWorld("demo"), site);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(DefaultWorldOf(site), "demo.qor");
  EXPECT_EQ(ReadFile(site / "demo.qor"), ReadFile(BundledWorld("demo")));
  EXPECT_EQ(ReadFile(site / "stress.qor"), ReadFile(BundledWorld("stress")));
  EXPECT_EQ(ReadFile(site / "notes.txt"), "the author's own\n");
  // Still its own after the second publish: a third works too.
  EXPECT_EQ(Publish(BundledWorld("stress"), site).status, 0);
  EXPECT_EQ(DefaultWorldOf(site), "stress.qor");
}

TEST(WorldToolWeb, AWorldNamedAsAPageFileGetsANameOfItsOwn) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  for (const std::string name :
       {"tessaly.js", "INDEX.HTML", "chiptune3", "tessaly-published.txt"}) {
    const auto folder = ScratchDir();
    const auto world = folder / name;
    fs::copy_file(BundledWorld("stress"), world);
    const auto site = folder / "sites" / "site";
    const auto run = Publish(world, site);
    ASSERT_EQ(run.status, 0) << name << ": " << run.err;
    EXPECT_EQ(DefaultWorldOf(site), "world-" + name);
    EXPECT_EQ(ReadFile(site / ("world-" + name)), ReadFile(world)) << name;
    EXPECT_EQ(ReadFile(site / "tessaly.js"), ReadFile(BinaryDir() / "web" / "tessaly.js")) << name;
    EXPECT_TRUE(fs::is_directory(site / "chiptune3")) << name;
  }
}

// The world may be the author's copy in a new site's folder, or one a publish put there.
TEST(WorldToolWeb, AWorldAlreadyInTheSiteIsPublished) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto site = ScratchDir() / "sites" / "site";
  fs::create_directories(site);
  fs::copy_file(BundledWorld("stress"), site / "mine.qor");
  auto run = Publish(site / "mine.qor", site);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(DefaultWorldOf(site), "mine.qor");
  EXPECT_EQ(ReadFile(site / "mine.qor"), ReadFile(BundledWorld("stress")));
  run = Publish(site / "mine.qor", site);
  ASSERT_EQ(run.status, 0) << run.err;
  EXPECT_EQ(ReadFile(site / "mine.qor"), ReadFile(BundledWorld("stress")));
}

// The entries of the zip at `path` and their bytes; empty when it cannot be read.
std::map<std::string, std::string> ZipEntries(const fs::path& path) {
  std::map<std::string, std::string> entries;
  int error = 0;
  zip_t* archive = zip_open(path.c_str(), ZIP_RDONLY, &error);
  if (!archive) return entries;
  for (zip_int64_t i = 0; i < zip_get_num_entries(archive, 0); ++i) {
    zip_stat_t stat;
    zip_file_t* file = zip_fopen_index(archive, static_cast<zip_uint64_t>(i), 0);
    if (!file || zip_stat_index(archive, static_cast<zip_uint64_t>(i), 0, &stat) < 0) break;
    std::string bytes(stat.size, '\0');
    zip_fread(file, bytes.data(), stat.size);
    zip_fclose(file);
    entries[stat.name] = bytes;
  }
  zip_close(archive);
  return entries;
}

// Every file of the built page, by its name inside the page.
std::map<std::string, std::string> PageFiles() {
  std::map<std::string, std::string> files;
  const fs::path page = BinaryDir() / "web";
  for (const auto& entry : fs::recursive_directory_iterator(page))
    if (entry.is_regular_file())
      files[entry.path().lexically_relative(page).generic_string()] = ReadFile(entry.path());
  return files;
}

TEST(WorldToolWeb, AZipNameGetsThePageAsOneZipWithIndexAtItsRoot) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto zip = ScratchDir() / "sites" / "game.ZIP";
  fs::create_directories(zip.parent_path());
  for (const char* world : {"stress", "demo"}) {
    const auto run = Publish(BundledWorld(world), zip);
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.out.find("upload the zip"), std::string::npos) << run.out;
    auto entries = ZipEntries(zip);
    const std::string name = std::string(world) + ".qor";
    EXPECT_EQ(entries[name], ReadFile(BundledWorld(world)));
    EXPECT_NE(entries["index.html"].find("content=\"" + name + "\""), std::string::npos);
    entries.erase(name);
    entries.erase("index.html");
    auto page = PageFiles();
    page.erase("demo.qor");
    page.erase("index.html");
    EXPECT_EQ(entries, page) << "the page's files, byte for byte, and nothing else";
  }
  EXPECT_EQ(fs::directory_iterator(zip.parent_path())->path(), zip) << "nothing left beside it";
}

TEST(WorldToolWeb, AZipTheToolDidNotWriteIsLeftAlone) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  // An empty zip: the end of its central directory alone, without the tool's mark.
  const std::string emptyZip = std::string("PK\x05\x06", 4) + std::string(18, '\0');
  for (const std::string& bytes : {std::string("the author's notes\n"), emptyZip}) {
    const auto zip = ScratchDir() / "sites" / "mine.zip";
    fs::create_directories(zip.parent_path());
    std::ofstream(zip, std::ios::binary) << bytes;
    const auto before = Snapshot(zip.parent_path());
    const auto run = Publish(BundledWorld("stress"), zip);
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.err.find("mine.zip is a file tessaly-world web did not write"), std::string::npos)
        << run.err;
    EXPECT_EQ(Snapshot(zip.parent_path()), before);
  }
  const auto folder = ScratchDir() / "sites" / "folder.zip";
  fs::create_directories(folder);
  const auto run = Publish(BundledWorld("stress"), folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("folder.zip is a folder"), std::string::npos) << run.err;
}

TEST(WorldToolWeb, AFullDiskLeavesTheOldZipWhole) {
  if (!PageBuilt()) GTEST_SKIP() << "the build has no web page";
  const auto zip = ScratchDir() / "sites" / "game.zip";
  fs::create_directories(zip.parent_path());
  ASSERT_EQ(Publish(BundledWorld("stress"), zip).status, 0);
  const auto before = Snapshot(zip.parent_path());
  const auto run = Publish(BundledWorld("demo"), zip, {.fileSizeLimit = 64 * 1024});
  EXPECT_EQ(run.status, 1);
  EXPECT_NE(run.err.find("File too large"), std::string::npos) << run.err;
  EXPECT_EQ(Snapshot(zip.parent_path()), before);
}

TEST(WorldToolWeb, AFileThatIsNoWorldIsNotPublished) {
  const auto folder = ScratchDir();
  const auto notes = folder / "notes.qor";
  std::ofstream(notes) << "not a world";
  const auto out = folder / "site";
  const auto run = RunProgram("tessaly-world", {"web", notes.string(), out.string()}, folder);
  EXPECT_EQ(run.status, 1);
  EXPECT_FALSE(fs::exists(out));
  if (PageBuilt())
    EXPECT_NE(run.err.find("File Error"), std::string::npos) << run.err;
  else
    EXPECT_NE(run.err.find("the web page is not built"), std::string::npos) << run.err;
}

}  // namespace
}  // namespace tessaly::testing
