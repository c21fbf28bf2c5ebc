// The global state of the running game, the loop, the keyboard, the scroll window and
// the sound, each kept as a member of the state of a game (`PlayState`).
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace tessaly {

enum GameMode : std::int16_t { kModeTitle = 0, kModeNoWorld = 1, kModePlaying = 2 };

// One-time hints, shown once per run of the program.
struct HintFlags {
  bool ammo = false;
  bool torch = false;
  bool gem = false;
  bool fakeWall = false;
  bool darkRoom = false;
  bool noAmmo = false;
  bool operator==(const HintFlags&) const = default;
};

struct GameState {
  std::string WorldFileName;
  // Counts the worlds and saved games loaded, so a frontend sees each load, the same file
  // again included.
  std::uint32_t worldsLoaded = 0;
  std::int16_t Mode = kModeNoWorld;
  std::int16_t CurrentBoard = 0;
  std::int16_t PendingBoard = 0;
  std::int16_t health = 0;
  std::int16_t ammo = 0;
  std::int16_t gems = 0;
  std::int16_t score = 0;
  std::int16_t torches = 0;
  std::array<bool, 8> Keys{};  // index 0 the black key, 1..7 blue .. white
  std::array<std::string, 10> WorldFlags;
  bool GameOver = false;
  bool ScrollOpen = false;
  bool Running = true;
  // The pause was made by the pause key, so standing away from the entry tile keeps it.
  bool pausedByPlayer = false;
  bool PlayerBlink = false;
  bool GameActive = false;
  HintFlags hints;
  bool operator==(const GameState&) const = default;
};

// Main loop and tick timing.
struct LoopState {
  bool TickPhase = true;
  std::uint8_t Speed = 0;  // 1..9; 0 until something sets it
  std::uint8_t BlinkCountdown = 0;
  bool BlinkPhase = false;
  // A world has been loaded, so passes run.
  bool entered = false;
  // The program was asked to end (Quit, or Q / Escape outside play).
  bool quitRequested = false;
  long ticks = 0;  // game ticks run, for diagnostics and the headless runner
  // Successful loads so far: a pass that sees a load during its events ends there.
  long loads = 0;
  // The debug window's "Execution enabled": when false, passes go on without game ticks.
  bool executionEnabled = true;
  bool operator==(const LoopState&) const = default;
};

// The key table, indexed by Windows virtual-key code.
struct KeyboardState {
  std::array<bool, 256> KeyState{};
  // What the frontend reported since the last poll: held now, or pressed since.
  std::array<bool, 256> held{};
  std::array<bool, 256> pressedSincePoll{};
  // Keys whose press has done its work: they count as up until they are released.
  std::array<bool, 256> usedUp{};
  bool foreground = true;
  std::uint8_t DebugRevealCount = 9;
  bool operator==(const KeyboardState&) const = default;
};

// The choices one window text can hold; later ones are ignored.
inline constexpr int kScrollChoices = 100;

struct ScrollChoice {
  std::string text;
  std::string label;
  bool operator==(const ScrollChoice&) const = default;
};

struct ScrollState {
  std::string ScrollTitle;
  std::uint8_t ScrollOwner = 0;
  // The board the owner stands on: a board change in the tick that opened the window
  // leaves the owner behind.
  std::int16_t scrollOwnerBoard = 0;
  std::string ScrollStoredText;
  std::int16_t ScrollCurrent = 0;
  std::int16_t ScrollLineCount = 0;
  // Wide enough that choices past the hundredth are ignored instead of wrapping round.
  std::int32_t ScrollChoice = 0;
  std::array<struct ScrollChoice, kScrollChoices + 1> ScrollText{};  // entries 1..100
  std::array<std::int16_t, kScrollChoices + 1> ScrollLineNo{};
  bool operator==(const ScrollState&) const = default;
};

struct SoundState {
  bool SoundAvailable = false;
  std::int32_t EffectsLoaded = 0;
  bool SoundThisTick = false;
  bool operator==(const SoundState&) const = default;
};

struct MusicState {
  std::string MusicString;
  std::int32_t MusicWait = 0;
  std::uint8_t MusicOctave = 2;
  std::uint8_t MusicNote = 25;
  std::int16_t MusicDuration = 1;
  bool operator==(const MusicState&) const = default;
};

// The two check marks of the Options menu and the hidden items.
struct Options {
  bool Sound = true;
  bool pauseWhenInactive = false;
  bool RaisePriority = false;
  bool debugMenuVisible = false;
  bool operator==(const Options&) const = default;
};

struct ScriptState {
  bool AdvanceLine = true;
  bool operator==(const ScriptState&) const = default;
};

}  // namespace tessaly
