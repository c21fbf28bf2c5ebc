#include "sound/music_player.h"

#include <cctype>

#include "sound/sound_effects.h"
#include "state/game.h"

namespace tessaly {

namespace {

// Semitone of a note letter within its octave (C 1 .. B 12), 0 for other characters.
int Semitone(char letter) {
  switch (letter) {
    case 'C':
      return 1;
    case 'D':
      return 3;
    case 'E':
      return 5;
    case 'F':
      return 6;
    case 'G':
      return 8;
    case 'A':
      return 10;
    case 'B':
      return 12;
    default:
      return 0;
  }
}

int DrumCode(char digit) {
  switch (digit) {
    case '0':
      return 73;
    case '1':
      return 74;
    case '2':
      return 75;
    case '4':
      return 76;
    case '5':
      return 77;
    case '6':
      return 78;
    case '7':
      return 79;
    case '8':
      return 80;
    case '9':
      return 81;
    default:
      return -1;
  }
}

// Plain and dotted length of the duration letters; 0 for other characters.
struct Duration {
  int plain = 0;
  int dotted = 0;
};
Duration DurationOf(char letter) {
  switch (letter) {
    case 'T':
      return {1, 1};
    case 'S':
      return {2, 3};
    case 'I':
      return {4, 6};
    case 'Q':
      return {8, 12};
    case 'H':
      return {16, 24};
    case 'W':
      return {32, 48};
    default:
      return {};
  }
}

// The character that follows the one just taken; modifiers are only looked at.
char Next(const MusicState& music) {
  return music.MusicString.empty() ? '\0' : music.MusicString[0];
}

// Acts on one character; returns true when it takes time.
bool Perform(Game& game, char c) {
  MusicState& music = game.music;
  if (const int s = Semitone(c)) {
    int code = music.MusicOctave * 12 + s;
    if (Next(music) == '#') {
      ++code;
    } else if (Next(music) == '!') {
      --code;
    }
    music.MusicNote = static_cast<std::uint8_t>(code);
    PlaySFX(game, music.MusicNote);
    return true;
  }
  if (const int drum = DrumCode(c); drum >= 0) {
    PlaySFX(game, static_cast<std::uint8_t>(drum));
    return true;
  }
  if (c == 'X') {
    PlaySFX(game, kSoundSilence);
    return true;
  }
  if (c == '3') return true;
  if (const Duration d = DurationOf(c); d.plain > 0) {
    music.MusicDuration = static_cast<std::int16_t>(Next(music) == '.' ? d.dotted : d.plain);
  } else if (c == '+') {
    if (music.MusicOctave < 6) ++music.MusicOctave;
  } else if (c == '-') {
    if (music.MusicOctave > 0) --music.MusicOctave;
  } else if (c == '\r') {
    MusicReset(game);
    PlaySFX(game, kSoundSilence);
  }
  return false;
}

}  // namespace

void MusicStep(Game& game) {
  MusicState& music = game.music;
  // Idle passes would count below zero for ever; zero behaves the same and cannot overflow.
  if (music.MusicWait > 0) --music.MusicWait;
  if (music.MusicWait >= 1) return;
  for (;;) {
    if (music.MusicString.empty()) return;
    const char c =
        static_cast<char>(std::toupper(static_cast<unsigned char>(music.MusicString[0])));
    music.MusicString.erase(0, 1);
    if (Perform(game, c)) break;
  }
  music.MusicWait = music.MusicDuration;
}

void MusicReset(Game& game) {
  game.music.MusicOctave = 2;
  game.music.MusicNote = 25;
  game.music.MusicDuration = 1;
}

}  // namespace tessaly
