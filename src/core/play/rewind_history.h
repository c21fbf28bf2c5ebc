// The recent past of a game, kept so that play can step back in time: now and then a key
// frame of the whole state (each board shared with the key frame before while it has not
// changed), and for every pass since, the keys as its events left them. Any moment kept
// is made again by playing the passes from the key frame before it in a quiet game.
//
// A frontend tells the history of every pass once its events are handled; the history
// starts afresh at each world load, Restore Game and new game, and keeps nothing outside
// play (the title).
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <vector>

#include "state/play_state.h"

namespace tessaly {

struct Game;

// The ticks a minute of play runs at `speed` (1 to 9), as the passes are paced.
long TicksPerMinute(int speed);

class RewindHistory {
 public:
  RewindHistory();
  ~RewindHistory();
  RewindHistory(const RewindHistory&) = delete;
  RewindHistory& operator=(const RewindHistory&) = delete;

  // How far back the history reaches, in ticks; older moments are let go.
  void SetMostTicks(long ticks) { mostTicks_ = ticks; }
  long MostTicks() const { return mostTicks_; }

  // The events of a pass are handled and its work is about to run on `state`. `changed`:
  // something other than the keys changed the state since the last pass (a cheat, a menu
  // command), so the history cannot play its way here and takes a key frame instead.
  void PassStarting(const PlayState& state, bool changed = false);
  // The history starts afresh at `state` (a state loaded); outside play it keeps nothing.
  void Restart(const PlayState& state);
  void Clear();

  // How many ticks `game` can step back.
  long TicksBack(const PlayState& state) const;
  // Puts `game` in the state it had as the tick `ticks` ticks back ended (or as far back as
  // the history reaches), with the picture it showed then; what came after is forgotten.
  // Returns the ticks gone back.
  long StepBack(Game& game, long ticks);

  // The memory the history holds, its boards counted once however many key frames share them.
  std::size_t MemoryBytes() const;
  // Passes between key frames.
  static constexpr int kPassesPerKeyFrame = 64;

 private:
  struct BoardPart;
  struct KeyFrame;
  struct Segment;

  // The history is of the game `state` is in: the same world, still in play.
  bool Follows(const PlayState& state) const;
  void StartSegment(const PlayState& state, bool afresh);
  void LetGoOfOldSegments(long ticksNow);
  // Plays `segment` from its key frame through its pass `last` in the quiet game.
  void PlaySegment(const Segment& segment, std::size_t last);

  long mostTicks_ = 0;
  std::deque<Segment> segments_;
  std::uint32_t worldsLoaded_ = 0;
  // The game the past is played again in, made on first use.
  std::unique_ptr<Game> quiet_;
};

}  // namespace tessaly
