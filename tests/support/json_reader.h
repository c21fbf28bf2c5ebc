// Reading the runner's JSON in tests, with nlohmann-json.
#pragma once

#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly::testing {

// Objects keep their members in the order they were written.
using Json = nlohmann::ordered_json;

// nullopt when the text is not one valid JSON value.
std::optional<Json> ParseJson(std::string_view text);

// The bytes a string of the runner stands for: each character back to the code page 437
// code that shows it, code 0 and the line ends CR and LF as they are. Throws
// std::invalid_argument for a character the screen cannot show, which the runner never writes.
std::string CodePageText(const Json& text);

}  // namespace tessaly::testing
