#include "play/rewind_history.h"

#include <algorithm>
#include <cassert>
#include <set>
#include <string>

#include "play/main_loop.h"
#include "play/make_game.h"
#include "state/game.h"

namespace tessaly {

// One board as a key frame keeps it.
struct RewindHistory::BoardPart {
  Board board;
  std::array<Creature, kSlotCount> creatures;
  CreatureMap at;

  bool Same(const PlayState& state, int b) const {
    return at == state.CreatureAt(b) && board == state.board(b) &&
           creatures == state.creatures[b - 1];
  }
  // A board not yet decoded changes only by being decoded: comparing the many boards a
  // game has not entered would be most of the cost of a key frame.
  bool Unchanged(const PlayState& state, int b) const {
    if (board.Loaded || state.board(b).Loaded) return Same(state, b);
    assert(Same(state, b) && "a board changes only once it is decoded");
    return true;
  }
};

// The whole state at the start of a pass's work, its boards shared.
struct RewindHistory::KeyFrame {
  PlayStateBesideBoards rest;
  std::array<std::shared_ptr<const BoardPart>, kBoardCount> boards;

  KeyFrame(const PlayState& s, const KeyFrame* before) : rest(s) {
    for (int b = 1; b <= kBoardCount; ++b) {
      const auto& kept = before ? before->boards[b - 1] : nullptr;
      boards[b - 1] = kept && kept->Unchanged(s, b)
                          ? kept
                          : std::make_shared<const BoardPart>(
                                BoardPart{s.board(b), s.creatures[b - 1], s.CreatureAt(b)});
    }
  }

  void PutInto(Game& game) const {
    static_cast<PlayStateBesideBoards&>(game) = rest;
    for (int b = 1; b <= kBoardCount; ++b) {
      const BoardPart& part = *boards[b - 1];
      game.board(b) = part.board;
      game.creatures[b - 1] = part.creatures;
      game.CreatureAt(b) = part.at;
    }
    game.StateReplaced();
  }
};

// A key frame and the passes played from it: the first pass is the key frame's own, each
// later one names the keys its events left.
struct RewindHistory::Segment {
  struct Pass {
    long ticksAtStart = 0;
    std::uint32_t keyboard = 0;  // in `keyboards`
  };
  std::unique_ptr<const KeyFrame> start;
  // The key frame was taken between passes (a state loaded), not as its first pass began:
  // that pass is not played.
  bool betweenPasses = false;
  std::vector<KeyboardState> keyboards;  // each differs from the one before
  std::vector<Pass> passes;
};

namespace {

std::size_t TextBytes(const std::string& text) {
  // Short texts live inside the string itself.
  return text.capacity() > 15 ? text.capacity() + 1 : 0;
}

std::size_t PartBytes(const Board& board, const std::array<Creature, kSlotCount>& creatures) {
  std::size_t bytes = TextBytes(board.BoardName) + TextBytes(board.Message);
  for (const Creature& c : creatures) bytes += TextBytes(c.Code) + TextBytes(c.Name);
  return bytes;
}

}  // namespace

long TicksPerMinute(int speed) {
  // A tick every second pass, a pass every ten milliseconds a speed step.
  return 60'000 / (20 * std::max(speed, 1));
}

RewindHistory::RewindHistory() : mostTicks_(TicksPerMinute(1)) {}
RewindHistory::~RewindHistory() = default;

void RewindHistory::Clear() {
  segments_.clear();
}

void RewindHistory::Restart(const PlayState& state) {
  Clear();
  worldsLoaded_ = state.state.worldsLoaded;
  if (state.state.Mode != kModePlaying) return;
  StartSegment(state, true);
  segments_.back().betweenPasses = true;
}

void RewindHistory::PassStarting(const PlayState& state, bool changed) {
  if (state.state.Mode != kModePlaying) {
    Clear();
    return;
  }
  // A new game, a world loaded or a game restored: the past before it is not this game's.
  if (!Follows(state)) {
    Clear();
    worldsLoaded_ = state.state.worldsLoaded;
    StartSegment(state, true);
    return;
  }
  Segment& last = segments_.back();
  if (changed || last.passes.size() >= kPassesPerKeyFrame) {
    StartSegment(state, false);
  } else {
    if (!(last.keyboards.back() == state.keyboard)) last.keyboards.push_back(state.keyboard);
    last.passes.push_back(
        {state.loop.ticks, static_cast<std::uint32_t>(last.keyboards.size() - 1)});
  }
  LetGoOfOldSegments(state.loop.ticks);
}

void RewindHistory::StartSegment(const PlayState& state, bool afresh) {
  const KeyFrame* before = afresh || segments_.empty() ? nullptr : segments_.back().start.get();
  Segment segment;
  segment.start = std::make_unique<const KeyFrame>(state, before);
  segment.keyboards.push_back(state.keyboard);
  segment.passes.push_back({state.loop.ticks, 0});
  segments_.push_back(std::move(segment));
}

void RewindHistory::LetGoOfOldSegments(long ticksNow) {
  while (segments_.size() >= 2 && ticksNow - segments_[1].passes.front().ticksAtStart >= mostTicks_)
    segments_.pop_front();
}

namespace {

// Where pass `j` of segment `s` ended: where the next pass began, or `now` for the last.
template <typename Segments>
long EndOfPass(const Segments& segments, std::size_t s, std::size_t j, long now) {
  if (j + 1 < segments[s].passes.size()) return segments[s].passes[j + 1].ticksAtStart;
  if (s + 1 < segments.size()) return segments[s + 1].passes.front().ticksAtStart;
  return now;
}

}  // namespace

bool RewindHistory::Follows(const PlayState& state) const {
  return !segments_.empty() && state.state.Mode == kModePlaying &&
         state.state.worldsLoaded == worldsLoaded_;
}

long RewindHistory::TicksBack(const PlayState& state) const {
  if (!Follows(state)) return 0;
  const long now = state.loop.ticks;
  for (std::size_t s = 0; s < segments_.size(); ++s)
    for (std::size_t j = 0; j < segments_[s].passes.size(); ++j)
      if (EndOfPass(segments_, s, j, now) > segments_[s].passes[j].ticksAtStart)
        return now - EndOfPass(segments_, s, j, now);
  return 0;
}

long RewindHistory::StepBack(Game& game, long ticks) {
  const long now = game.loop.ticks;
  const long target = now - std::min(ticks, TicksBack(game));
  if (target == now) return 0;
  // The pass whose tick ended at `target`: the last pass to end there that ran a tick.
  for (std::size_t s = segments_.size(); s-- > 0;) {
    const Segment& segment = segments_[s];
    for (std::size_t j = segment.passes.size(); j-- > 0;) {
      const long end = EndOfPass(segments_, s, j, now);
      if (end != target || segment.passes[j].ticksAtStart == end) continue;
      PlaySegment(segment, j);
      game.CopyStateOf(*quiet_);
      segments_.resize(s + 1);
      segments_.back().passes.resize(j + 1);
      return now - target;
    }
  }
  assert(false && "a tick the history reaches has a pass that ended it");
  return 0;
}

void RewindHistory::PlaySegment(const Segment& segment, std::size_t last) {
  if (!quiet_) quiet_ = MakeGame();
  Game& game = *quiet_;
  segment.start->PutInto(game);
  for (std::size_t j = segment.betweenPasses ? 1 : 0; j <= last; ++j) {
    if (j > 0) game.keyboard = segment.keyboards[segment.passes[j].keyboard];
    RunPassWork(game);
  }
}

std::size_t RewindHistory::MemoryBytes() const {
  std::set<const BoardPart*> counted;
  std::size_t bytes = sizeof(*this);
  for (const Segment& segment : segments_) {
    const PlayStateBesideBoards& frame = segment.start->rest;
    bytes += sizeof(Segment) + sizeof(KeyFrame) +
             segment.keyboards.capacity() * sizeof(KeyboardState) +
             segment.passes.capacity() * sizeof(Segment::Pass);
    bytes += TextBytes(frame.scroll.ScrollTitle) + TextBytes(frame.scroll.ScrollStoredText) +
             TextBytes(frame.music.MusicString) + TextBytes(frame.state.WorldFileName);
    for (const ScrollChoice& choice : frame.scroll.ScrollText)
      bytes += TextBytes(choice.text) + TextBytes(choice.label);
    for (const std::string& flag : frame.state.WorldFlags) bytes += TextBytes(flag);
    for (const auto& part : segment.start->boards)
      if (counted.insert(part.get()).second)
        bytes += sizeof(BoardPart) + PartBytes(part->board, part->creatures);
  }
  if (quiet_) bytes += sizeof(Game);
  return bytes;
}

}  // namespace tessaly
