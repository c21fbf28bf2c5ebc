// What the server publishes after each change: every file of the world with findings at
// first, then only the files whose findings or text changed, and a file mended cleared.
#include <gtest/gtest.h>

#include <fstream>

#include "language/open_texts.h"
#include "language_server/language_server.h"
#include "language_server/uri_paths.h"
#include "support/test_paths.h"

namespace tessaly::language_server {
namespace {

namespace fs = std::filesystem;

// A board whose one object's program holds `line`.
std::string Board(const std::string& line) {
  return "tiles = '''\n@O\n'''\n[legend]\n\"@\" = \"player white\"\n\"O\" = \"object white\"\n"
         "[[creature]]\nat = \"@\"\n[[creature]]\nat = \"O\"\np1 = 2\nprogram = '''\n@Keeper\n" +
         line + "\n'''\n";
}

class PublishedFindings : public ::testing::Test {
 protected:
  PublishedFindings() : server([this](const json& m) { Sent(m); }) {
    const fs::path folder = testing::ScratchDir() / "source";
    fs::create_directories(folder / "boards");
    std::ofstream(folder / "world.toml") << "name = \"TEST\"\nstart_board = 2\n";
    std::ofstream(folder / "boards" / "1-title.toml") << "name = \"Title\"\n";
    std::ofstream(folder / "boards" / "2-hall.toml") << Board("#wlak n");
    std::ofstream(folder / "boards" / "3-yard.toml") << Board("#jmup");
    hall = UriOfPath(language::NormalPath(folder / "boards" / "2-hall.toml"));
    yard = UriOfPath(language::NormalPath(folder / "boards" / "3-yard.toml"));
    Receive({{"id", 1}, {"method", "initialize"}, {"params", json::object()}});
  }

  void Receive(json message) {
    message["jsonrpc"] = "2.0";
    server.Receive(message.dump());
  }
  void Sent(const json& message) {
    if (message.value("method", "") == "textDocument/publishDiagnostics")
      published[message["params"]["uri"]] = message["params"]["diagnostics"].size();
  }
  // What the server publishes once the pause after the last change is over.
  std::map<std::string, std::size_t> Publish() {
    published.clear();
    server.PublishDue(Clock::now() + std::chrono::hours(1));
    return published;
  }
  void Change(const std::string& text, int version) {
    Receive({{"method", "textDocument/didChange"},
             {"params",
              {{"textDocument", {{"uri", hall}, {"version", version}}},
               {"contentChanges", {{{"text", text}}}}}}});
  }

  LanguageServer server;
  std::string hall;
  std::string yard;
  std::map<std::string, std::size_t> published;
};

TEST_F(PublishedFindings, OnlyWhatChangedIsSentAgain) {
  Receive(
      {{"method", "textDocument/didOpen"},
       {"params",
        {{"textDocument",
          {{"uri", hall}, {"languageId", "toml"}, {"version", 1}, {"text", Board("#wlak n")}}}}}});
  using Sent = std::map<std::string, std::size_t>;
  // The yard: its typo, and no way leads there.
  EXPECT_EQ(Publish(), (Sent{{hall, 1}, {yard, 2}})) << "every file with findings at first";
  Change(Board("#wlak s"), 2);
  EXPECT_EQ(Publish(), (Sent{{hall, 1}})) << "the changed file, not the yard";
  Change(Board("#walk n"), 3);
  EXPECT_EQ(Publish(), (Sent{{hall, 0}})) << "mended, it is cleared";
  Change(Board("#walk s"), 4);
  EXPECT_EQ(Publish(), (Sent{{hall, 0}})) << "an open file is told it was checked";
  EXPECT_EQ(Publish(), Sent{}) << "nothing changed, nothing sent";
}

}  // namespace
}  // namespace tessaly::language_server
