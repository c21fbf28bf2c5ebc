/*
 * Carries calls from C++ to the page's script through small JavaScript functions embedded with
 * EM_JS. Strings and bytes cross as addresses in the engine's memory, which the JavaScript side
 * reads during the call, and flags cross as 0 or 1 and are turned back into booleans there.
 */
#include "web/page_calls.h"

#include <emscripten.h>

// Each call goes to window.tessalyPage, which the page's script sets up first.
// clang-format off
EM_JS(void, JsShowMessage, (const char* title, const char* text), {
  tessalyPage.showMessage(UTF8ToString(title), UTF8ToString(text));
});
EM_JS(void, JsOpenPicker, (int savedGame), { tessalyPage.openPicker(savedGame !== 0); });
// slice copies the bytes out of the heap, so the page's download stays whole after the caller
// frees or reuses its buffer.
EM_JS(void, JsDownload, (const char* name, const std::uint8_t* bytes, std::size_t size), {
  tessalyPage.download(UTF8ToString(name), HEAPU8.slice(bytes, bytes + size));
});
EM_JS(void, JsShowCheatConsole, (), { tessalyPage.showCheatConsole(); });
EM_JS(void, JsMenuState, (int item, int what, int value), {
  tessalyPage.menuState(item, what, value !== 0);
});
EM_JS(void, JsPlayPosition, (int order), { tessalyPage.playPosition(order); });
// clang-format on

namespace tessaly::web {

void PageShowMessage(const std::string& title, const std::string& text) {
  JsShowMessage(title.c_str(), text.c_str());
}

void PageOpenPicker(bool savedGame) {
  JsOpenPicker(savedGame ? 1 : 0);
}

void PageDownload(const std::string& name, const std::uint8_t* bytes, std::size_t size) {
  JsDownload(name.c_str(), bytes, size);
}

void PageShowCheatConsole() {
  JsShowCheatConsole();
}

void PageMenuState(int item, int what, bool value) {
  JsMenuState(item, what, value ? 1 : 0);
}

void PagePlayPosition(int order) {
  JsPlayPosition(order);
}

}  // namespace tessaly::web
