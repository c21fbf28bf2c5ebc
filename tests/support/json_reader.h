// A small JSON reader for tests that check the runner's output.
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::testing {

struct Json {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0;
  std::string text;  // \u00XX escapes below 256 come back as that byte
  std::vector<Json> items;
  std::map<std::string, Json> members;
  std::vector<std::string> keyOrder;

  // Member or item access; throws std::out_of_range when absent.
  const Json& operator[](const std::string& key) const { return members.at(key); }
  const Json& operator[](std::size_t index) const { return items.at(index); }
  long Int() const { return static_cast<long>(number); }
};

// nullopt when the text is not one valid JSON value.
std::optional<Json> ParseJson(std::string_view text);

}  // namespace tessaly::testing
