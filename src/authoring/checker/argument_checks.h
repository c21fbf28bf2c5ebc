// The words commands read as directions and numbers: a word that is no direction is passed
// over and one that is no number reads as 0, so a typo there does nothing in play.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct ArgumentFault {
  const char* code;
  std::string what;
};

// The words of a direction expression, up to the next token, that mean no direction;
// `command` names what reads them in the message ("#go", "/").
std::vector<ArgumentFault> DirectionFaults(std::string_view text, const std::string& command);
// "#char A": the character's code is a number.
std::optional<ArgumentFault> CharFault(std::string_view given);
// "#cycle" or "#cycle fast": the cycle becomes 0 (an explicit "#cycle 0" is meant).
std::optional<ArgumentFault> CycleFault(std::string_view given);
// "#give gems" or "#take ammo lots": the amount after the counter reads as 0.
std::optional<ArgumentFault> AmountFault(const std::string& command, std::string_view given);

}  // namespace tessaly
