#include "checker/argument_checks.h"

#include "checker/finding_codes.h"
#include "text/directions.h"
#include "text/text_reading.h"

namespace tessaly {
namespace {

std::string Quote(std::string_view text) {
  return "\"" + std::string(text) + "\"";
}

// Numbers are read as values of text: a word that is none reads as 0.
bool ReadsAsZero(std::string_view word) {
  return ReadNumber(word) == 0 && word.find_first_not_of("0 ") != std::string_view::npos;
}

std::string_view FirstWordOf(std::string_view given) {
  WordReader words(given);
  return words.NextView();
}

}  // namespace

std::vector<ArgumentFault> DirectionFaults(std::string_view text, const std::string& command) {
  std::vector<ArgumentFault> faults;
  WordReader words(text.substr(0, text.find_first_of("$?/#")));
  for (std::string_view word = words.NextView(); !word.empty(); word = words.NextView()) {
    if (IsDirectionName(word)) continue;
    faults.push_back(
        {codes::kUnknownDirection,
         Quote(word) + " is no direction, so " + command +
             " passes it over (the directions are n, s, e, w, north, south, east, west, seek, "
             "flow, idle, and before one of them cw, ccw, opp and rndp; rndns, rndew and rndne "
             "pick one)"});
  }
  return faults;
}

std::optional<ArgumentFault> CharFault(std::string_view given) {
  const std::string_view word = FirstWordOf(given);
  if (!word.empty() && !ReadsAsZero(word)) return std::nullopt;
  std::string hint;
  if (word.size() == 1)
    hint = " (" + std::to_string(static_cast<unsigned char>(word.front())) + " shows " +
           Quote(word) + ")";
  return ArgumentFault{
      codes::kCharNotNumber,
      "#char takes the character's code, a number" + hint + ": " +
          (word.empty() ? std::string("without one it is 0") : Quote(word) + " reads as 0") +
          ", which shows nothing"};
}

std::optional<ArgumentFault> CycleFault(std::string_view given) {
  const std::string_view word = FirstWordOf(given);
  if (!word.empty() && !ReadsAsZero(word)) return std::nullopt;
  return ArgumentFault{
      codes::kCycleWithoutNumber,
      "#cycle takes the number of ticks between turns, 1 or more: " +
          (word.empty() ? std::string("without one") : Quote(word) + " reads as 0, and") +
          " it sets 0, so the object never acts again"};
}

std::optional<ArgumentFault> AmountFault(const std::string& command, std::string_view given) {
  WordReader words(given);
  const std::string_view counter = words.NextView();
  const std::string_view amount = words.NextView();
  if (!amount.empty() && !ReadsAsZero(amount)) return std::nullopt;
  return ArgumentFault{
      codes::kNoAmount,
      "#" + command + " " + std::string(counter) + " needs an amount, a number: " +
          (amount.empty() ? std::string("without one") : Quote(amount) + " reads as 0, and") +
          " it " + (command == "give" ? "adds" : "takes") + " nothing"};
}

}  // namespace tessaly
