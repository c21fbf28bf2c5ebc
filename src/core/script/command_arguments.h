// What the commands that take several words read from their argument text. The readers
// only read: the commands act on what they find, and the world checker reads programs by
// the very same rules.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace tessaly {

// In all of them -1 stands for a word that was not given.

// become [colour] element
struct BecomeWords {
  int colour = -1;
  int element = -1;
};
BecomeWords ReadBecomeWords(std::string_view rest);

// change [colour1] element1 [colour2] [element2]
struct ChangeKinds {
  int colour1 = -1;
  int element1 = -1;
  int colour2 = -1;
  int element2 = -1;
};
ChangeKinds ReadChangeKinds(std::string_view rest);

// put direction [colour] element
struct PutWords {
  int element = -1;
  int colour = -1;
  std::string directionText;  // the direction words, each with a blank after it
  // How many times the command evaluates the direction text while it is still idle: once
  // for every word read after the direction, so each random word draws that often.
  int directionReads = 0;
};
PutWords ReadPutWords(std::string_view rest);

// give counter amount
struct GiveWords {
  int counter = -1;
  std::int16_t amount = 0;
};
GiveWords ReadGiveWords(std::string_view rest);

// take counter amount [else-word]
struct TakeWords {
  int counter = -1;
  std::int16_t amount = 0;
  std::size_t elseWord = std::string_view::npos;  // where it starts in the argument text
};
TakeWords ReadTakeWords(std::string_view rest);

}  // namespace tessaly
