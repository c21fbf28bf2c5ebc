// The requests about a place or a document of a world source.
#include "language/completion.h"
#include "language/document_symbols.h"
#include "language/hover.h"
#include "language/navigation.h"
#include "language/semantic_tokens.h"
#include "language_server/language_server.h"
#include "language_server/protocol_values.h"
#include "language_server/uri_paths.h"

namespace tessaly::language_server {

namespace fs = std::filesystem;

// A document is read on its first request and then served from documents_. The reader is given
// open_ as well as the path. The result refers to the map's own entry, so a caller may hold it
// only as long as that entry stays.
const language::WorldDocument& LanguageServer::DocumentAt(const fs::path& path) {
  auto found = documents_.find(path);
  if (found == documents_.end())
    found = documents_.emplace(path, language::ReadWorldDocument(path, open_)).first;
  return found->second;
}

// The common start of every request here. A missing "textDocument", "uri" or, when a place is
// wanted, "position" makes at() throw, and a URI that PathOfUri can't turn into a path is refused
// as invalid parameters. Without a place the position is not looked at and the place keeps its
// initial value. The document is held by pointer into documents_, not copied.
LanguageServer::Named LanguageServer::NamedIn(const json& params, bool withPlace) {
  const auto path = PathOfUri(params.at("textDocument").at("uri").get<std::string>());
  if (!path) throw Refusal{kInvalidParams, "the document is no file: URI"};
  const language::WorldDocument& document = DocumentAt(language::NormalPath(*path));
  Named named{&document, language::TextLines(document.text), {}};
  if (withPlace) named.place = PlaceOf(params.at("position"), named.lines, encoding_);
  return named;
}

// A location may lie in a file that no request has named yet; DocumentAt then reads it, since its
// lines are needed to turn the range into protocol columns.
json LanguageServer::LocationsOf(const std::vector<language::Location>& locations) {
  // Each file's lines are found once: a label may be sent to from many places of a board.
  std::map<fs::path, language::TextLines> lines;
  // Made an array at once, so that no locations give [] and not null.
  json out = json::array();
  for (const language::Location& location : locations) {
    auto found = lines.find(location.file);
    if (found == lines.end())
      found =
          lines.emplace(location.file, language::TextLines(DocumentAt(location.file).text)).first;
    out.push_back({{"uri", UriOfPath(location.file)},
                   {"range", RangeJson(location.range, found->second, encoding_)}});
  }
  return out;
}

json LanguageServer::Completion(const json& params) {
  const Named named = NamedIn(params, true);
  // Stays empty when the document has no world or the place is inside a program.
  std::vector<language::WorldBoard> boards;
  // Only a destination or an exit needs the world's boards, which reads every board file.
  if (named.document->world && !language::ProgramAt(named.document->outline, named.place))
    boards = language::BoardsOfWorld(*named.document->world, open_);
  json items = json::array();
  for (const language::Completion& completion :
       language::CompletionsAt(*named.document, named.place, boards))
    items.push_back(CompletionJson(completion, named.lines, encoding_));
  // The list is given as whole, so the client may narrow it by itself while typing goes on.
  return {{"isIncomplete", false}, {"items", items}};
}

json LanguageServer::HoverAt(const json& params) {
  const Named named = NamedIn(params, true);
  const auto hover = language::HoverAt(*named.document, named.place);
  // Becomes JSON null, the answer for a place with nothing to tell.
  if (!hover) return nullptr;
  return HoverJson(*hover, named.lines, encoding_);
}

json LanguageServer::Definition(const json& params) {
  const Named named = NamedIn(params, true);
  std::vector<language::WorldBoard> boards;
  if (named.document->world && !language::ProgramAt(named.document->outline, named.place))
    boards = language::BoardsOfWorld(*named.document->world, open_);
  return LocationsOf(language::DefinitionsAt(*named.document, named.place, boards));
}

json LanguageServer::References(const json& params) {
  const Named named = NamedIn(params, true);
  // A request without a context, or with one that lacks the flag, counts as not asking for the
  // declaration.
  const bool withLabel = params.value("context", json::object()).value("includeDeclaration", false);
  return LocationsOf(language::ReferencesAt(*named.document, named.place, withLabel));
}

json LanguageServer::Symbols(const json& params) {
  const Named named = NamedIn(params, false);
  json out = json::array();
  for (const language::Symbol& symbol : language::SymbolsOf(*named.document))
    out.push_back(SymbolJson(symbol, named.lines, encoding_));
  return out;
}

json LanguageServer::Tokens(const json& params) {
  const Named named = NamedIn(params, false);
  return {{"data", TokensJson(language::ProgramTokensOf(*named.document), named.lines, encoding_)}};
}

}  // namespace tessaly::language_server
