// What the language server does between two keystrokes: the findings of a whole world with
// the typed text in place of its file, for the demo and for the source of the largest
// world (100 full boards, decompiled), and a completion after "#" through the protocol.
#include <benchmark/benchmark.h>

#include <fstream>

#include "language/open_texts.h"
#include "language_server/language_server.h"
#include "language_server/uri_paths.h"
#include "scratch_files.h"
#include "source/world_decompile.h"
#include "support/test_paths.h"

namespace tessaly::bench {
namespace {

namespace fs = std::filesystem;

// The source decompile writes of the largest world: 100 board files.
fs::path LargestWorldSource() {
  const fs::path source = Scratch().folder / "largest-source";
  const auto files =
      authoring::DecompileWorld(Scratch().largestWorld, authoring::SourceForm::Folder);
  if (!files) return {};
  for (const authoring::SourceFile& file : *files) {
    fs::create_directories((source / file.name).parent_path());
    std::ofstream(source / file.name, std::ios::binary) << file.text;
  }
  return language::NormalPath(source);
}

std::string TextOf(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The first board file after the title, as the author has it open and changed.
fs::path OpenBoard(const fs::path& source) {
  std::vector<fs::path> boards;
  for (const auto& entry : fs::directory_iterator(source / "boards"))
    boards.push_back(entry.path());
  std::sort(boards.begin(), boards.end());
  return language::NormalPath(boards.size() > 1 ? boards[1] : boards.at(0));
}

using nlohmann::json;

// A server with the board open as `text`; what it publishes goes to `sent`.
struct OpenServer {
  OpenServer(const fs::path& board, const std::string& text)
      : uri(language_server::UriOfPath(board)),
        server([this](const json& message) { Sent(message); }) {
    server.Receive(
        json{{"jsonrpc", "2.0"}, {"id", 1}, {"method", "initialize"}, {"params", json::object()}}
            .dump());
    server.Receive(
        json{{"jsonrpc", "2.0"},
             {"method", "textDocument/didOpen"},
             {"params",
              {{"textDocument",
                {{"uri", uri}, {"languageId", "toml"}, {"version", 1}, {"text", text}}}}}}
            .dump());
  }
  std::string Change(const std::string& text) const {
    return json{{"jsonrpc", "2.0"},
                {"method", "textDocument/didChange"},
                {"params",
                 {{"textDocument", {{"uri", uri}, {"version", 2}}},
                  {"contentChanges", {{{"text", text}}}}}}}
        .dump();
  }
  void Sent(const json& message) {
    if (message.value("method", "") == "textDocument/publishDiagnostics")
      findings += message["params"]["diagnostics"].size();
    if (message.contains("result") && message["result"].is_object() &&
        message["result"].contains("items"))
      items = message["result"]["items"].size();
  }

  std::string uri;
  language_server::LanguageServer server;
  std::size_t findings = 0;
  std::size_t items = 0;
};

// A keystroke in a board, and the pause after it: the whole world is checked and every
// file's findings published, as JSON.
void DiagnoseEachTime(benchmark::State& state, const fs::path& source) {
  if (source.empty()) return state.SkipWithError("the source could not be written");
  const fs::path board = OpenBoard(source);
  OpenServer open(board, TextOf(board));
  const std::string change = open.Change(TextOf(board) + "\n# typed\n");
  const auto later = language_server::Clock::now() + std::chrono::hours(1);
  open.server.PublishDue(later);
  std::size_t findings = 0;
  for (auto _ : state) {
    open.findings = 0;
    open.server.Receive(change);
    open.server.PublishDue(later);
    findings = open.findings;
  }
  // The other files' findings are as they were, and are not sent again.
  state.counters["findings sent"] = static_cast<double>(findings);
}

// Opening a board of the largest world's source: the whole world is checked and every
// file's findings sent.
void BM_OpenBoardOfLargestWorldSource(benchmark::State& state) {
  static const fs::path source = LargestWorldSource();
  const fs::path board = OpenBoard(source);
  const std::string text = TextOf(board);
  const auto later = language_server::Clock::now() + std::chrono::hours(1);
  std::size_t findings = 0;
  for (auto _ : state) {
    OpenServer open(board, text);
    open.server.PublishDue(later);
    findings = open.findings;
  }
  state.counters["findings sent"] = static_cast<double>(findings);
}
BENCHMARK(BM_OpenBoardOfLargestWorldSource)->Unit(benchmark::kMillisecond);

void BM_DiagnoseDemoSource(benchmark::State& state) {
  DiagnoseEachTime(state, language::NormalPath(testing::SourceDir() / "worlds" / "demo"));
}
BENCHMARK(BM_DiagnoseDemoSource)->Unit(benchmark::kMillisecond);

void BM_DiagnoseLargestWorldSource(benchmark::State& state) {
  static const fs::path source = LargestWorldSource();
  DiagnoseEachTime(state, source);
}
BENCHMARK(BM_DiagnoseLargestWorldSource)->Unit(benchmark::kMillisecond);

// A keystroke that makes a program line "#" and the completion asked for there, as the
// client sends them: the change, then the request, answered in JSON.
void CompleteEachTime(benchmark::State& state, const fs::path& file) {
  std::string text = TextOf(file);
  const std::size_t program = text.find("program = '''\n");
  if (program == std::string::npos) return state.SkipWithError("the file holds no program");
  const std::size_t line = text.find('\n', program) + 1;
  text.insert(line, "#\n");
  const int lineNumber =
      static_cast<int>(std::count(text.begin(), text.begin() + static_cast<long>(line), '\n'));
  OpenServer open(file, text);
  // The keystroke as a client sends it to a server that takes changes: the "#" typed anew.
  const json range = {{"start", {{"line", lineNumber}, {"character", 0}}},
                      {"end", {{"line", lineNumber}, {"character", 1}}}};
  const std::string change = json{{"jsonrpc", "2.0"},
                                  {"method", "textDocument/didChange"},
                                  {"params",
                                   {{"textDocument", {{"uri", open.uri}, {"version", 2}}},
                                    {"contentChanges", {{{"range", range}, {"text", "#"}}}}}}}
                                 .dump();
  const std::string request = json{{"jsonrpc", "2.0"},
                                   {"id", 2},
                                   {"method", "textDocument/completion"},
                                   {"params",
                                    {{"textDocument", {{"uri", open.uri}}},
                                     {"position", {{"line", lineNumber}, {"character", 1}}}}}}
                                  .dump();
  for (auto _ : state) {
    open.server.Receive(change);
    open.server.Receive(request);
  }
  state.counters["items"] = static_cast<double>(open.items);
  state.counters["file bytes"] = static_cast<double>(text.size());
}

// In a board file of the largest world's source folder.
void BM_CompleteAfterHashInLargestWorld(benchmark::State& state) {
  static const fs::path source = LargestWorldSource();
  CompleteEachTime(state, OpenBoard(source));
}
BENCHMARK(BM_CompleteAfterHashInLargestWorld)->Unit(benchmark::kMillisecond);

// In the one file of the same world's source, 2 MB that each keystroke reads again.
void BM_CompleteAfterHashInLargestWorldOneFile(benchmark::State& state) {
  static const fs::path source = [] {
    const fs::path file = Scratch().folder / "largest.toml";
    const auto files =
        authoring::DecompileWorld(Scratch().largestWorld, authoring::SourceForm::OneFile);
    if (files) std::ofstream(file, std::ios::binary) << files->front().text;
    return language::NormalPath(file);
  }();
  CompleteEachTime(state, source);
}
BENCHMARK(BM_CompleteAfterHashInLargestWorldOneFile)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace tessaly::bench
