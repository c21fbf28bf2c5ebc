// Programs written with "\n" in tests, stored with the carriage returns programs use.
#pragma once

#include <string>

namespace tessaly::testing {

inline std::string Program(std::string text) {
  for (char& ch : text)
    if (ch == '\n') ch = '\r';
  return text;
}

}  // namespace tessaly::testing
