// Every field of a game's state, listed once for both directions: a state file is written
// by walking the fields with a writer and read by walking them with a reader, so the two
// can never disagree on the order. `Io` is called with each field (const when writing).
#pragma once

#include "state/play_state.h"

namespace tessaly {

// T is deduced as const when writing and as non-const when reading, so one template serves both
// directions.
template <typename Io, typename T>
void HeaderTextFields(Io& io, T& t) {
  io(t.length);
  io(t.text);
}

template <typename Io, typename T>
void WorldHeaderFields(Io& io, T& h) {
  // The comma operator runs these calls from left to right, so their order here is the order in
  // the state file. Moving or inserting a field changes that layout, and a state written before
  // would be read into the wrong fields.
  io(h.MagicMark), io(h.BoardCount), io(h.ammo), io(h.gems), io(h.keys), io(h.health);
  io(h.StartBoard), io(h.torches), io(h.SpareCounter), io(h.EnergizerTime), io(h.Unused25);
  io(h.score);
  HeaderTextFields(io, h.WorldName);
  for (auto& flag : h.FlagText) HeaderTextFields(io, flag);
  io(h.TimeField), io(h.Unused262), io(h.SavedGameMark), io(h.Reserved);
}

template <typename Io, typename T>
void BoardFields(Io& io, T& b) {
  // The two grids go through io.Grid, so an Io type has to supply Grid, Map and RandomSource
  // besides its call operator.
  io(b.BoardNameLength), io(b.BoardName), io.Grid(b.ElementGrid), io.Grid(b.ColorGrid);
  io(b.SpareByte1), io(b.Dark), io(b.ExitNorth), io(b.ExitSouth), io(b.ExitWest);
  io(b.ExitEast), io(b.SpareByte2), io(b.MessageLength), io(b.Message), io(b.MessageTime);
  io(b.MessageColor), io(b.EnterX), io(b.EnterY), io(b.SpareWord), io(b.CreatureCount);
  io(b.Loaded);
}

// Cyclesleft is kept beside Cycle because it says how far the wait has got: with Cycle 3 and
// Cyclesleft 2 the creature acts on the second tick from now, not the third. Pointer is kept
// beside Currentinst because a creature's turn stores just its low 16 bits there: a Pointer of
// 65537 leaves a Currentinst of 1.
template <typename Io, typename T>
void CreatureFields(Io& io, T& c) {
  io(c.Xloc), io(c.Yloc), io(c.NewXloc), io(c.NewYloc), io(c.Xstep), io(c.Ystep), io(c.Cycle);
  io(c.Cyclesleft), io(c.P1), io(c.P2), io(c.P3), io(c.Follower), io(c.Leader), io(c.UnderID);
  io(c.UnderColor), io(c.Currentinst), io(c.Code), io(c.Pointer), io(c.Length), io(c.ID);
  io(c.Name), io(c.Walkdirection), io(c.Harmful), io(c.Dead), io(c.Number), io(c.Color);
  io(c.ThenPending);
}

template <typename Io, typename T>
void HintFields(Io& io, T& h) {
  io(h.ammo), io(h.torch), io(h.gem), io(h.fakeWall), io(h.darkRoom), io(h.noAmmo);
}

template <typename Io, typename T>
void GameStateFields(Io& io, T& s) {
  io(s.WorldFileName), io(s.worldsLoaded), io(s.Mode), io(s.CurrentBoard), io(s.PendingBoard);
  io(s.health), io(s.ammo), io(s.gems), io(s.score), io(s.torches), io(s.Keys);
  io(s.WorldFlags), io(s.GameOver), io(s.ScrollOpen), io(s.Running), io(s.pausedByPlayer);
  io(s.PlayerBlink), io(s.GameActive);
  HintFields(io, s.hints);
}

// TickPhase decides which pass runs a tick, and BlinkCountdown how many ticks remain before the
// blink flips, so a game read back goes on at the same beat.
template <typename Io, typename T>
void LoopFields(Io& io, T& l) {
  io(l.TickPhase), io(l.Speed), io(l.BlinkCountdown), io(l.BlinkPhase), io(l.entered);
  io(l.quitRequested), io(l.ticks), io(l.loads), io(l.executionEnabled);
}

template <typename Io, typename T>
void KeyboardFields(Io& io, T& k) {
  io(k.KeyState), io(k.held), io(k.pressedSincePoll), io(k.usedUp), io(k.foreground);
  io(k.DebugRevealCount);
}

// Whether the window is open is not among these fields: ScrollOpen belongs to GameStateFields.
template <typename Io, typename T>
void ScrollFields(Io& io, T& s) {
  io(s.ScrollTitle), io(s.ScrollOwner), io(s.scrollOwnerBoard), io(s.ScrollStoredText);
  io(s.ScrollCurrent), io(s.ScrollLineCount), io(s.ScrollChoice);
  for (auto& choice : s.ScrollText) io(choice.text), io(choice.label);
  io(s.ScrollLineNo);
}

template <typename Io, typename T>
void OptionFields(Io& io, T& o) {
  io(o.Sound), io(o.pauseWhenInactive), io(o.RaisePriority), io(o.debugMenuVisible);
}

// The whole state but the world file, which a state names by its hash instead.
template <typename Io, typename T>
void PlayStateFields(Io& io, T& p) {
  io(p.worldOpen);
  WorldHeaderFields(io, p.header);
  // These loops pass on no element count, so the reader's containers must already have the sizes
  // the writer's had.
  for (auto& board : p.boards) BoardFields(io, board);
  for (auto& slots : p.creatures)
    for (auto& creature : slots) CreatureFields(io, creature);
  for (auto& map : p.creatureAt) io.Map(map);
  io(p.BoardOffsets);
  GameStateFields(io, p.state);
  LoopFields(io, p.loop);
  KeyboardFields(io, p.keyboard);
  ScrollFields(io, p.scroll);
  io(p.sound.SoundAvailable), io(p.sound.EffectsLoaded), io(p.sound.SoundThisTick);
  io(p.music.MusicString), io(p.music.MusicWait), io(p.music.MusicOctave);
  io(p.music.MusicNote), io(p.music.MusicDuration);
  // Options are part of the state, so reading one replaces those in force.
  OptionFields(io, p.options);
  io(p.script.AdvanceLine);
  io.RandomSource(p.random);
}

}  // namespace tessaly
