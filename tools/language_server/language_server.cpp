/*
 * Turns each message body into a call and sends back what comes of it. Receive parses the text,
 * and Dispatch splits requests, which have an id and get exactly one reply, from notifications,
 * which get none. Answer and Notice then pick the handler by method name. The flags initialized_
 * and shutDown_ gate both: initialize must come first, and after shutdown only exit still has an
 * effect. Handlers signal failure by throwing, and Dispatch turns that into an error reply or a
 * line in the log.
 */
#include "language_server/language_server.h"

#include <iostream>

#include "language_server/protocol_values.h"

namespace tessaly::language_server {
namespace {

// The protocol's error codes.
constexpr int kParseError = -32700;
constexpr int kInvalidRequest = -32600;
constexpr int kMethodNotFound = -32601;
constexpr int kInternalError = -32603;
constexpr int kServerNotInitialized = -32002;

// The capabilities are optional at each level, so each is looked for before it is read; indexing a
// const json by a missing key is not allowed.
bool OffersUtf8(const json& params) {
  const json* encodings = nullptr;
  if (params.contains("capabilities") && params["capabilities"].contains("general") &&
      params["capabilities"]["general"].contains("positionEncodings"))
    encodings = &params["capabilities"]["general"]["positionEncodings"];
  if (!encodings || !encodings->is_array()) return false;
  for (const json& encoding : *encodings)
    if (encoding == "utf-8") return true;
  return false;
}

// What the server tells the client it can do. A provider listed here needs its method in Answer,
// and change 2 asks for incremental edits, which Changed applies one after another. The null
// legend is a placeholder that Initialize fills in.
json Capabilities(language::PositionEncoding encoding) {
  return {{"positionEncoding", encoding == language::PositionEncoding::kUtf8 ? "utf-8" : "utf-16"},
          {"textDocumentSync",
           {{"openClose", true}, {"change", 2}, {"save", {{"includeText", false}}}}},
          {"completionProvider", {{"triggerCharacters", {"#", ":", "/", "?", "!", " ", "\""}}}},
          {"hoverProvider", true},
          {"definitionProvider", true},
          {"referencesProvider", true},
          {"documentSymbolProvider", true},
          {"semanticTokensProvider", {{"legend", nullptr}, {"full", true}}}};
}

}  // namespace

LanguageServer::LanguageServer(Send send) : send_(std::move(send)) {}

void LanguageServer::Receive(const std::string& body) {
  // With exceptions turned off, bad JSON comes back as a discarded value. No id can be known then,
  // so the error goes out with a null one.
  const json message = json::parse(body, nullptr, false);
  if (message.is_discarded()) return ReplyError(nullptr, kParseError, "the message is no JSON");
  Dispatch(message);
}

void LanguageServer::ReceiveBadFrame(const std::string& error) {
  ReplyError(nullptr, kParseError, error);
}

void LanguageServer::Dispatch(const json& message) {
  // Only an integer or a string counts as an id. A message with a method and an id of null or 1.5
  // is therefore handled as a notification and gets no reply.
  const bool hasId = message.is_object() && message.contains("id") &&
                     (message["id"].is_number_integer() || message["id"].is_string());
  if (!message.is_object() || !message.contains("method") || !message["method"].is_string()) {
    // An answer to a request of ours has no method; this server sends none.
    if (message.is_object() && (message.contains("result") || message.contains("error"))) return;
    return ReplyError(hasId ? message["id"] : json(nullptr), kInvalidRequest,
                      "a message needs a method");
  }
  const std::string method = message["method"];
  const json params = message.value("params", json::object());
  if (!hasId) {
    try {
      Notice(method, params);
    } catch (const json::exception& error) {
      // A notification is never answered; the client's log shows why it was passed over.
      std::cerr << "tessaly-world lsp: " << method << ": " << error.what() << "\n";
    } catch (const Refusal& refusal) {
      std::cerr << "tessaly-world lsp: " << method << ": " << refusal.message << "\n";
    }
    return;
  }
  const json id = message["id"];
  // The order of the handlers matters: json::exception derives from std::exception and has to be
  // caught before it, so that a missing or mistyped parameter is reported as invalid params, not
  // as an internal error. Refusal has no base class and needs a handler of its own.
  try {
    Reply(id, Answer(method, params));
  } catch (const Refusal& refusal) {
    ReplyError(id, refusal.code, refusal.message);
  } catch (const json::exception& error) {
    ReplyError(id, kInvalidParams, error.what());
  } catch (const std::exception& error) {
    ReplyError(id, kInternalError, error.what());
  }
}

json LanguageServer::Answer(const std::string& method, const json& params) {
  if (method == "initialize") return Initialize(params);
  // Checked after initialize and before everything else, so a hover sent too early gets -32002,
  // and one sent after shutdown gets -32600, as does a second shutdown.
  if (!initialized_) throw Refusal{kServerNotInitialized, "initialize comes first"};
  if (shutDown_) throw Refusal{kInvalidRequest, "the server is shutting down"};
  if (method == "shutdown") {
    // Only marks the state: the process goes on until the exit notification, and ExitStatus reads
    // this flag to choose between 0 and 1.
    shutDown_ = true;
    return nullptr;
  }
  // A document that is not open is read anew for each request: its file may have changed.
  std::erase_if(documents_, [this](const auto& entry) { return !open_.Find(entry.first); });
  if (method == "textDocument/completion") return Completion(params);
  if (method == "textDocument/hover") return HoverAt(params);
  if (method == "textDocument/definition") return Definition(params);
  if (method == "textDocument/references") return References(params);
  if (method == "textDocument/documentSymbol") return Symbols(params);
  if (method == "textDocument/semanticTokens/full") return Tokens(params);
  throw Refusal{kMethodNotFound, "no such method: " + method};
}

void LanguageServer::Notice(const std::string& method, const json& params) {
  // Handled before the state check below, so that a client can end the server even before
  // initialize or after shutdown.
  if (method == "exit") {
    exited_ = true;
    return;
  }
  // A notification cannot be refused with a reply, so one that comes at the wrong time is dropped,
  // as is one with an unknown method.
  if (!initialized_ || shutDown_) return;
  if (method == "textDocument/didOpen") return Opened(params);
  if (method == "textDocument/didChange") return Changed(params);
  if (method == "textDocument/didClose") return Closed(params);
  if (method == "initialized") return WatchFiles();
  if (method == "workspace/didChangeWatchedFiles") return FilesChanged(params);
  // Saving changes nothing the server reads: it has the text already.
}

json LanguageServer::Initialize(const json& params) {
  if (initialized_) throw Refusal{kInvalidRequest, "the server is initialized already"};
  initialized_ = true;
  // Stays UTF-16, the protocol's default, unless the client offers UTF-8. The choice holds for
  // every position read or sent afterwards, so it must be made before the capabilities are built.
  if (OffersUtf8(params)) encoding_ = language::PositionEncoding::kUtf8;
  const json watching =
      params.value("/capabilities/workspace/didChangeWatchedFiles"_json_pointer, json::object());
  clientWatches_ = watching.is_object() && watching.value("dynamicRegistration", false);
  const json options = params.value("initializationOptions", json::object());
  // In milliseconds: 300 makes a world wait 300 ms after its last change, in place of the default
  // 150. A value that is no number throws and is answered as invalid params.
  if (options.is_object() && options.contains("diagnosticsDelay"))
    pause_ = std::chrono::milliseconds(options["diagnosticsDelay"].get<int>());
  json capabilities = Capabilities(encoding_);
  capabilities["semanticTokensProvider"]["legend"] = SemanticTokensLegend();
  return {{"capabilities", capabilities},
          {"serverInfo", {{"name", "tessaly-world"}, {"version", TESSALY_VERSION}}}};
}

void LanguageServer::Reply(const json& id, json result) {
  send_({{"jsonrpc", "2.0"}, {"id", id}, {"result", std::move(result)}});
}

void LanguageServer::ReplyError(const json& id, int code, const std::string& message) {
  send_({{"jsonrpc", "2.0"}, {"id", id}, {"error", {{"code", code}, {"message", message}}}});
}

}  // namespace tessaly::language_server
