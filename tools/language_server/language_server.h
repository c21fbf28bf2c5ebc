// The language server: the protocol's messages in, its answers and notifications out. It
// keeps the editor's open texts, checks a world a short pause after its last change and
// publishes every file's findings; it reads files and never writes one.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <set>
#include <string>

#include "language/navigation.h"
#include "language/open_texts.h"
#include "language/text_positions.h"
#include "language/world_diagnostics.h"
#include "language/world_document.h"

namespace tessaly::language_server {

using nlohmann::json;
using Clock = std::chrono::steady_clock;

// What keeps the server from acting on a message, with the protocol's error code.
struct Refusal {
  int code;
  std::string message;
};
inline constexpr int kInvalidParams = -32602;

class LanguageServer {
 public:
  using Send = std::function<void(const json&)>;
  explicit LanguageServer(Send send);

  // One message's body, or the reason a frame could not be read.
  void Receive(const std::string& body);
  void ReceiveBadFrame(const std::string& error);

  // When the next world's findings are due; nothing while none are.
  std::optional<Clock::time_point> NextDue() const;
  // Checks each world that is due by `now` and publishes its findings.
  void PublishDue(Clock::time_point now);

  bool Exited() const { return exited_; }
  // 0 after a shutdown, else 1, as the protocol has it.
  int ExitStatus() const { return shutDown_ ? 0 : 1; }

 private:
  void Dispatch(const json& message);
  json Answer(const std::string& method, const json& params);
  void Notice(const std::string& method, const json& params);
  void Reply(const json& id, json result);
  void ReplyError(const json& id, int code, const std::string& message);

  json Initialize(const json& params);
  // Documents.
  void Opened(const json& params);
  // Asks the client to say when a source's files change on the disk, where it can.
  void WatchFiles();
  void FilesChanged(const json& params);
  void Changed(const json& params);
  void Closed(const json& params);
  void Schedule(const std::filesystem::path& file, Clock::duration delay);
  void Publish(const language::WorldPlace& world);
  void SendDiagnostics(const std::filesystem::path& file,
                       const std::vector<language::Diagnostic>& diagnostics);
  // Requests about a place or a document.
  json Completion(const json& params);
  json HoverAt(const json& params);
  json Definition(const json& params);
  json References(const json& params);
  json Symbols(const json& params);
  json Tokens(const json& params);

  // The document a request names, read from the open texts or the disk.
  struct Named {
    const language::WorldDocument* document;
    language::TextLines lines;
    language::TextPlace place;
  };
  Named NamedIn(const json& params, bool withPlace);
  const language::WorldDocument& DocumentAt(const std::filesystem::path& path);
  json LocationsOf(const std::vector<language::Location>& locations);

  Send send_;
  bool initialized_ = false;
  bool shutDown_ = false;
  bool clientWatches_ = false;
  bool exited_ = false;
  language::PositionEncoding encoding_ = language::PositionEncoding::kUtf16;
  Clock::duration pause_ = std::chrono::milliseconds(150);
  language::OpenTexts open_;
  // What each open or asked-about document reads as, until its text changes.
  std::map<std::filesystem::path, language::WorldDocument> documents_;
  // The worlds to check, by root, and when.
  std::map<std::filesystem::path, std::pair<language::WorldPlace, Clock::time_point>> due_;
  // What each world's files were told last: a file whose findings and text are the same
  // is not told again, and one whose findings are mended is cleared.
  std::map<std::filesystem::path, language::WorldDiagnostics> published_;
  // The files whose text changed since they were last told.
  std::set<std::filesystem::path> changed_;
};

}  // namespace tessaly::language_server
