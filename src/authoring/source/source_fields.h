// Reading the fields of one table of a source document, each problem at its line.
#pragma once

#include <toml++/toml.h>
#include <initializer_list>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "source/problems.h"
#include "source/source_document.h"
#include "source/source_map.h"

namespace tessaly::authoring {

class Fields {
 public:
  // `allowed` lists the keys the table may hold; any other is reported.
  Fields(const toml::table& table, const SourceDocument& document, Problems& problems,
         std::vector<std::string_view> allowed);
  ~Fields();
  Fields(const Fields&) = delete;
  Fields& operator=(const Fields&) = delete;

  bool Has(std::string_view key) const { return table_.contains(key); }
  const toml::node* Node(std::string_view key) const { return table_.get(key); }
  // Absent keys give nothing without a problem; a wrong value gives nothing and a problem.
  [[nodiscard]] std::optional<long> Number(std::string_view key, long least, long most) const;
  [[nodiscard]] std::optional<bool> Flag(std::string_view key) const;
  // The stored bytes of a text, at most `most` of them; `what` names it in a problem.
  [[nodiscard]] std::optional<std::string> Text(std::string_view key, std::size_t most,
                                                std::string_view what) const;
  // A pair of numbers [a, b].
  [[nodiscard]] std::optional<std::pair<long, long>> Pair(std::string_view key, long least,
                                                          long most) const;

  SourcePlace PlaceOf(const toml::node& node) const;
  SourcePlace Place() const { return PlaceOf(table_); }
  void Error(const toml::node& node, const char* code, std::string what) const;
  void Error(const char* code, std::string what) const { Error(table_, code, std::move(what)); }
  const SourceDocument& document() const { return document_; }
  Problems& problems() const { return problems_; }

 private:
  const toml::table& table_;
  const SourceDocument& document_;
  Problems& problems_;
};

// A number node in least..most, else a problem naming it `what`.
[[nodiscard]] std::optional<long> NumberValue(const toml::node& node, long least, long most,
                                              const Fields& at, std::string_view what = "a value");
// The stored bytes of a text node, else a problem that names it `what`: "the board's name".
[[nodiscard]] std::optional<std::string> TextValue(const toml::node& node, std::size_t most,
                                                   const Fields& at, std::string_view what);
// Notes in the map where the table wrote each of `keys` it holds, for the findings about
// them: of the world (b = 0), a board (slot = 0) or a creature.
void NoteKeys(const Fields& fields, int b, int slot, std::initializer_list<const char*> keys,
              SourceMap& map);

// The codes of the warnings an `allow` list silences; an entry that is no warning's code is
// a problem.
[[nodiscard]] std::vector<std::string> AllowedCodes(const Fields& fields);

// The source line of the first line of a string's text: a multi-line string that opens
// with a line break starts on the next line.
int FirstTextLine(const toml::node& node, const SourceDocument& document);

}  // namespace tessaly::authoring
