// The open documents and the findings published for their worlds.
#include "language/world_diagnostics.h"
#include "language_server/language_server.h"
#include "language_server/protocol_values.h"
#include "language_server/text_changes.h"
#include "language_server/uri_paths.h"

namespace tessaly::language_server {
namespace {

namespace fs = std::filesystem;

fs::path DocumentPath(const json& params) {
  const auto path = PathOfUri(params.at("textDocument").at("uri").get<std::string>());
  if (!path) throw Refusal{kInvalidParams, "the document is no file: URI"};
  return language::NormalPath(*path);
}

}  // namespace

void LanguageServer::Opened(const json& params) {
  const fs::path path = DocumentPath(params);
  open_.Open(path, params.at("textDocument").at("text").get<std::string>());
  documents_.erase(path);
  changed_.insert(path);
  // A world just opened is checked at once; there is no typing to wait for.
  Schedule(path, Clock::duration::zero());
}

void LanguageServer::Changed(const json& params) {
  const fs::path path = DocumentPath(params);
  // Each change holds its range and what replaces it (or the whole text), in order.
  const std::string* open = open_.Find(path);
  if (!open) throw Refusal{kInvalidParams, "the document is not open"};
  std::string text = *open;
  for (const json& change : params.at("contentChanges")) ApplyChange(text, change, encoding_);
  open_.Open(path, std::move(text));
  documents_.erase(path);
  changed_.insert(path);
  Schedule(path, pause_);
}

void LanguageServer::Closed(const json& params) {
  const fs::path path = DocumentPath(params);
  open_.Close(path);
  documents_.erase(path);
  changed_.insert(path);
  // The file on the disk may differ from the text the editor had.
  Schedule(path, Clock::duration::zero());
}

void LanguageServer::WatchFiles() {
  if (!clientWatches_) return;
  // The answer says nothing the server needs; it is passed over when it comes.
  const json watchers = {{{"globPattern", "**/*.toml"}}, {{"globPattern", "**/*.txt"}}};
  send_({{"jsonrpc", "2.0"},
         {"id", "watch-sources"},
         {"method", "client/registerCapability"},
         {"params",
          {{"registrations",
            {{{"id", "tessaly-sources"},
              {"method", "workspace/didChangeWatchedFiles"},
              {"registerOptions", {{"watchers", watchers}}}}}}}}});
}

// A file changed on the disk (a checkout, another program): its world is checked again,
// unless the editor holds the file open, whose text is what counts.
void LanguageServer::FilesChanged(const json& params) {
  for (const json& change : params.at("changes")) {
    const auto path = PathOfUri(change.at("uri").get<std::string>());
    if (!path) continue;
    const fs::path normal = language::NormalPath(*path);
    if (open_.Find(normal)) continue;
    documents_.erase(normal);
    changed_.insert(normal);
    Schedule(normal, pause_);
  }
}

void LanguageServer::Schedule(const fs::path& file, Clock::duration delay) {
  const auto world = language::WorldOfFile(file, open_);
  if (!world) return;
  due_[world->root] = {*world, Clock::now() + delay};
}

std::optional<Clock::time_point> LanguageServer::NextDue() const {
  std::optional<Clock::time_point> next;
  for (const auto& [root, due] : due_)
    if (!next || due.second < *next) next = due.second;
  return next;
}

void LanguageServer::PublishDue(Clock::time_point now) {
  for (auto at = due_.begin(); at != due_.end();) {
    if (at->second.second > now) {
      ++at;
      continue;
    }
    const language::WorldPlace world = at->second.first;
    at = due_.erase(at);
    Publish(world);
  }
}

void LanguageServer::SendDiagnostics(const fs::path& file,
                                     const std::vector<language::Diagnostic>& diagnostics) {
  const std::string text = open_.TextOf(file);
  const language::TextLines lines(text);
  json list = json::array();
  for (const language::Diagnostic& diagnostic : diagnostics)
    list.push_back(DiagnosticJson(diagnostic, lines, encoding_));
  send_({{"jsonrpc", "2.0"},
         {"method", "textDocument/publishDiagnostics"},
         {"params", {{"uri", UriOfPath(file)}, {"diagnostics", list}}}});
  changed_.erase(file);
}

void LanguageServer::Publish(const language::WorldPlace& world) {
  language::WorldDiagnostics found = language::DiagnoseWorld(world, open_);
  language::WorldDiagnostics& told = published_[world.root];
  // A keystroke in one board leaves the other files' findings as they were: only what
  // changed is sent, so that a world of thousands of findings costs one file's.
  for (const auto& [file, diagnostics] : found) {
    const auto before = told.find(file);
    if (before == told.end() || before->second != diagnostics || changed_.count(file))
      SendDiagnostics(file, diagnostics);
  }
  // Files mended since are cleared, and an open file without findings is told so once
  // its text has changed, so that its editor knows it was checked.
  for (const auto& [file, diagnostics] : told)
    if (!found.count(file)) SendDiagnostics(file, {});
  for (const fs::path& file : language::FilesOfWorld(world, open_))
    if (!found.count(file) && !told.count(file) && changed_.count(file) && open_.Find(file))
      SendDiagnostics(file, {});
  told = std::move(found);
}

}  // namespace tessaly::language_server
