// The functions the page's script calls. The page holds one game at a time; quitting
// and starting again makes a new one.
#include <emscripten.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "web/web_session.h"

namespace {

std::unique_ptr<tessaly::web::WebSession> session;
// Text handed back to the page; it stays valid until the next call that returns text.
std::string pageText;
// Bytes the page hands over (a key script): on the heap, as large as they come, where a
// string argument would be copied onto the stack.
std::string handedOver;

// The game, or nothing before tessaly_start: such a call is refused, and the console
// says which it was.
tessaly::web::WebSession* Started(const char* call) {
  if (!session) std::fprintf(stderr, "%s: refused, the engine has not started\n", call);
  return session.get();
}

}  // namespace

extern "C" {

// The seed comes from the page: the clock for play, the key script's for a scripted run.
EMSCRIPTEN_KEEPALIVE void tessaly_start(double seed) {
  session.reset();
  session = std::make_unique<tessaly::web::WebSession>(static_cast<std::uint64_t>(seed));
}

// Room for `size` bytes that the page writes and the next call taking them reads.
EMSCRIPTEN_KEEPALIVE char* tessaly_hand_over(double size) {
  handedOver.assign(static_cast<std::size_t>(size), '\0');
  return handedOver.data();
}

EMSCRIPTEN_KEEPALIVE void tessaly_open(const char* path) {
  if (auto* game = Started(__func__)) game->Open(path);
}

EMSCRIPTEN_KEEPALIVE void tessaly_picked(const char* path, int savedGame) {
  if (auto* game = Started(__func__)) game->Picked(path, savedGame != 0);
}

// Plays the bytes handed over as a key script; the reason it was refused, empty when it
// played. The text's length is tessaly_text_size(): a reason may quote a NUL byte.
EMSCRIPTEN_KEEPALIVE const char* tessaly_play_script(const char* world) {
  const std::string script = std::move(handedOver);
  handedOver = {};
  auto* game = Started(__func__);
  pageText = game ? game->PlayScript(world, script) : "the engine has not started";
  return pageText.c_str();
}

EMSCRIPTEN_KEEPALIVE double tessaly_text_size() {
  return static_cast<double>(pageText.size());
}

EMSCRIPTEN_KEEPALIVE int tessaly_pass() {
  auto* game = Started(__func__);
  return game ? game->Pass() : tessaly::web::kPassIdle;
}

EMSCRIPTEN_KEEPALIVE void tessaly_key(int code, int down) {
  if (auto* game = Started(__func__)) game->Key(code, down != 0);
}

// The game controllers' buttons as bits (1 up, 2 down, 4 left, 8 right, 16 south, 32 east,
// 64 Start, 128 left shoulder, 256 right shoulder) and the left stick, -32768 to 32767 with down
// and right positive.
EMSCRIPTEN_KEEPALIVE void tessaly_controller(int buttons, int stickX, int stickY) {
  auto* game = Started(__func__);
  if (!game) return;
  tessaly::ControllerState state;
  state.up = (buttons & 1) != 0;
  state.down = (buttons & 2) != 0;
  state.left = (buttons & 4) != 0;
  state.right = (buttons & 8) != 0;
  state.south = (buttons & 16) != 0;
  state.east = (buttons & 32) != 0;
  state.start = (buttons & 64) != 0;
  state.leftShoulder = (buttons & 128) != 0;
  state.rightShoulder = (buttons & 256) != 0;
  state.stickX = stickX;
  state.stickY = stickY;
  game->Controller(state);
}

EMSCRIPTEN_KEEPALIVE void tessaly_foreground(int foreground) {
  if (auto* game = Started(__func__)) game->Foreground(foreground != 0);
}

EMSCRIPTEN_KEEPALIVE void tessaly_save_game() {
  if (auto* game = Started(__func__)) game->SaveGame();
}

EMSCRIPTEN_KEEPALIVE void tessaly_toggle_sound() {
  if (auto* game = Started(__func__)) game->ToggleSound();
}

EMSCRIPTEN_KEEPALIVE void tessaly_set_speed(int speed) {
  if (auto* game = Started(__func__)) game->SetSpeed(speed);
}

EMSCRIPTEN_KEEPALIVE void tessaly_cheat(const char* text) {
  if (auto* game = Started(__func__)) game->Cheat(text);
}

EMSCRIPTEN_KEEPALIVE void tessaly_cheat_closed() {
  if (auto* game = Started(__func__)) game->CheatConsoleClosed();
}

// How many worlds or saved games the game has taken over: a file it opened counts, one it
// refused does not.
EMSCRIPTEN_KEEPALIVE double tessaly_worlds_loaded() {
  auto* game = Started(__func__);
  return game ? static_cast<double>(game->WorldsLoaded()) : 0;
}

EMSCRIPTEN_KEEPALIVE int tessaly_speed() {
  auto* game = Started(__func__);
  return game ? game->Speed() : 0;
}

// The screen's RGBA bytes; null before the engine has started. They stay at this address
// until the next tessaly_start.
EMSCRIPTEN_KEEPALIVE const std::uint8_t* tessaly_rgba() {
  auto* game = Started(__func__);
  return game ? game->Rgba() : nullptr;
}

// Brings the RGBA bytes up to the frame shown; their version, which changes only when
// they did (0 before the first frame).
EMSCRIPTEN_KEEPALIVE double tessaly_frame_version() {
  auto* game = Started(__func__);
  if (!game) return 0;
  game->ShowFrame();
  return static_cast<double>(game->FrameVersion());
}

// The rows changed since the last call, top * 1024 + count (both under 1024): what the page
// copies to its canvas.
EMSCRIPTEN_KEEPALIVE double tessaly_take_changed_rows() {
  auto* game = Started(__func__);
  if (!game) return 0;
  const tessaly::web::ScreenRows rows = game->TakeChangedRows();
  return rows.top * 1024.0 + rows.count;
}

EMSCRIPTEN_KEEPALIVE double tessaly_presents() {
  auto* game = Started(__func__);
  return game ? static_cast<double>(game->Presents()) : 0;
}

EMSCRIPTEN_KEEPALIVE void tessaly_hold_rewind(int held) {
  if (auto* game = Started(__func__)) game->HoldRewind(held != 0);
}

EMSCRIPTEN_KEEPALIVE void tessaly_toggle_fast_forward() {
  if (auto* game = Started(__func__)) game->ToggleFastForward();
}

// 1 while rewinding, 2 while fast-forward is on: the page silences the sound and shows a mark.
EMSCRIPTEN_KEEPALIVE int tessaly_time_travel() {
  auto* game = Started(__func__);
  return game ? (game->Rewinding() ? 1 : 0) | (game->FastForward() ? 2 : 0) : 0;
}

// The world's hash as 16 hex digits, empty outside a world.
EMSCRIPTEN_KEEPALIVE const char* tessaly_world_hash() {
  auto* game = Started(__func__);
  pageText = game ? game->WorldHash() : "";
  return pageText.c_str();
}

// Saves a state of the game; the reason when none can be saved, empty when its bytes are
// at tessaly_state_bytes(), tessaly_state_size() of them, until the next save.
EMSCRIPTEN_KEEPALIVE const char* tessaly_save_state(double savedAt) {
  auto* game = Started(__func__);
  pageText =
      game ? game->SaveState(static_cast<std::int64_t>(savedAt)) : "the engine has not started";
  return pageText.c_str();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* tessaly_state_bytes() {
  auto* game = Started(__func__);
  return game ? game->StateBytes().data() : nullptr;
}

EMSCRIPTEN_KEEPALIVE double tessaly_state_size() {
  auto* game = Started(__func__);
  return game ? static_cast<double>(game->StateBytes().size()) : 0;
}

EMSCRIPTEN_KEEPALIVE const char* tessaly_state_summary() {
  auto* game = Started(__func__);
  pageText = game ? game->StateSummary() : "null";
  return pageText.c_str();
}

// Plays on from the state handed over; the reason it was refused, empty when loaded.
EMSCRIPTEN_KEEPALIVE const char* tessaly_load_state() {
  const std::vector<std::uint8_t> bytes(handedOver.begin(), handedOver.end());
  handedOver = {};
  auto* game = Started(__func__);
  pageText = game ? game->LoadState(bytes) : "the engine has not started";
  return pageText.c_str();
}

// What tessaly-run --state writes; JSON null before the engine has started.
EMSCRIPTEN_KEEPALIVE const char* tessaly_state() {
  auto* game = Started(__func__);
  pageText = game ? game->State() : "null";
  return pageText.c_str();
}

}  // extern "C"
