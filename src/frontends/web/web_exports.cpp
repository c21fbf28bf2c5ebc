// The functions the page's script calls. The page holds one game at a time; quitting
// and starting again makes a new one.
#include <emscripten.h>

#include <memory>
#include <string>

#include "web/web_session.h"

namespace {

std::unique_ptr<tessaly::web::WebSession> session;
std::string stateText;

tessaly::web::WebSession& Session() {
  return *session;
}

}  // namespace

extern "C" {

// The seed comes from the page: the clock for play, the key script's for a scripted run.
EMSCRIPTEN_KEEPALIVE void tessaly_start(double seed) {
  session.reset();
  session = std::make_unique<tessaly::web::WebSession>(static_cast<std::uint64_t>(seed));
}

EMSCRIPTEN_KEEPALIVE void tessaly_open(const char* path) {
  Session().Open(path);
}

EMSCRIPTEN_KEEPALIVE void tessaly_picked(const char* path, int savedGame) {
  Session().Picked(path, savedGame != 0);
}

EMSCRIPTEN_KEEPALIVE const char* tessaly_play_script(const char* world, const char* script) {
  stateText = Session().PlayScript(world, script);
  return stateText.c_str();
}

EMSCRIPTEN_KEEPALIVE int tessaly_pass() {
  return Session().Pass();
}

EMSCRIPTEN_KEEPALIVE void tessaly_key(int code, int down) {
  Session().Key(code, down != 0);
}

EMSCRIPTEN_KEEPALIVE void tessaly_foreground(int foreground) {
  Session().Foreground(foreground != 0);
}

EMSCRIPTEN_KEEPALIVE void tessaly_save_game() {
  Session().SaveGame();
}

EMSCRIPTEN_KEEPALIVE void tessaly_toggle_sound() {
  Session().ToggleSound();
}

EMSCRIPTEN_KEEPALIVE void tessaly_set_speed(int speed) {
  Session().SetSpeed(speed);
}

EMSCRIPTEN_KEEPALIVE void tessaly_cheat(const char* text) {
  Session().Cheat(text);
}

EMSCRIPTEN_KEEPALIVE void tessaly_cheat_closed() {
  Session().CheatConsoleClosed();
}

EMSCRIPTEN_KEEPALIVE int tessaly_speed() {
  return Session().Speed();
}

EMSCRIPTEN_KEEPALIVE const std::uint8_t* tessaly_rgba() {
  return Session().Rgba();
}

EMSCRIPTEN_KEEPALIVE double tessaly_presents() {
  return static_cast<double>(Session().Presents());
}

EMSCRIPTEN_KEEPALIVE const char* tessaly_state() {
  stateText = Session().State();
  return stateText.c_str();
}

}  // extern "C"
