/*
 * Picks the meaningful words out of the argument text of become, change, put, give and take,
 * without touching the game. Each reader walks the words once, passing over a lone "." and words
 * that fit nowhere, and a field that no word fills keeps its default.
 */
#include "script/command_arguments.h"

#include "text/text_reading.h"

namespace tessaly {

BecomeWords ReadBecomeWords(std::string_view rest) {
  BecomeWords k;
  WordReader words(rest);
  // 1 means a colour was read, 2 an element, which ends the reading.
  int state = 0;
  for (std::string_view word = words.NextView(); !word.empty() && state < 2;
       word = words.NextView()) {
    if (word == ".") continue;
    const int asColour = state == 0 ? LookUpColour(word) : -1;
    if (asColour >= 0) {
      k.colour = asColour;
      state = 1;
    }
    // Not an else branch: a word that names both a colour and an element sets both.
    const int asElement = LookUpElement(word);
    if (asElement >= 0) {
      k.element = asElement;
      state = 2;
    }
  }
  return k;
}

ChangeKinds ReadChangeKinds(std::string_view rest) {
  ChangeKinds k;
  int state = 0;
  WordReader words(rest);
  // The reader stops once its running position reaches the end of the argument text.
  std::size_t position = 1;
  // Once both elements are known no later word changes anything.
  while (position < rest.size() && state < 4) {
    const std::string_view word = words.NextView();
    if (word.empty()) break;
    // Counts the word and one blank: in "lion x", 6 long, the position is 6 after the first word,
    // so the one-letter last word goes unread.
    position += word.size() + 1;
    if (word == ".") continue;
    // A colour counts as colour2 only after element1; a second colour in a row is ignored.
    if (const int colour = state == 0 || state == 2 ? LookUpColour(word) : -1; colour >= 0) {
      if (state == 0) {
        k.colour1 = colour;
        state = 1;
      } else if (state == 2) {
        k.colour2 = colour;
        state = 3;
      }
    }
    if (const int element = LookUpElement(word); element >= 0) {
      if (state == 2 || state == 3) {
        k.element2 = element;
        state = 4;
      } else if (state == 0 || state == 1) {
        k.element1 = element;
        state = 2;
      }
    }
  }
  return k;
}

PutWords ReadPutWords(std::string_view rest) {
  PutWords k;
  WordReader words(rest);
  int state = 0;
  for (std::string_view word = words.NextView(); !word.empty(); word = words.NextView()) {
    if (word == ".") continue;
    // Each test applies in some states only; the lookups are made only there.
    if (const int e = state == 1 || state == 2 ? LookUpElement(word) : -1; e >= 0) {
      k.element = e;
      state = 3;
    }
    if (const int c = state == 1 ? LookUpColour(word) : -1; c >= 0) {
      k.colour = c;
      state = 2;
    }
    if ((state == 0 || state == 1) && IsDirectionWord(word)) {
      k.directionText += word;
      k.directionText += ' ';
      state = 1;
    }
    // The word that set the colour or element counts too: direction, colour, element gives 2, and
    // a direction alone gives 0, so CommandPut never evaluates it.
    if (state > 1) ++k.directionReads;
  }
  return k;
}

GiveWords ReadGiveWords(std::string_view rest) {
  GiveWords k;
  WordReader words(rest);
  for (std::string_view word = words.NextView(); !word.empty(); word = words.NextView()) {
    if (word == ".") continue;
    if (k.counter >= 0) {
      k.amount = ReadNumber(word);  // the last word wins
    } else {
      k.counter = LookUpCounter(word);
    }
  }
  return k;
}

TakeWords ReadTakeWords(std::string_view rest) {
  TakeWords k;
  WordReader words(rest);
  int state = 0;
  while (state < 3) {
    // Taken before each word is read, since CommandTake needs the else-word's start, not its end,
    // for ContinueAt.
    const std::size_t start = words.Consumed();
    const std::string_view word = words.NextView();
    if (word.empty()) break;
    if (word == ".") continue;
    if (state == 2) {
      k.elseWord = start;
      state = 3;
    } else if (state == 1) {
      k.amount = ReadNumber(word);
      state = 2;
    } else if (const int c = LookUpCounter(word); c >= 0) {
      k.counter = c;
      state = 1;
    }
  }
  return k;
}

}  // namespace tessaly
