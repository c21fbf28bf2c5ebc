// What the C++ side asks of the page's script: each call lands on the page object that
// the script sets up before the game starts.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace tessaly::web {

// A message box as a page dialog; the loop is held until the player closes it.
void PageShowMessage(const std::string& title, const std::string& text);
// The browser's file picker for a world (".qor") or a saved game (".sav").
void PageOpenPicker(bool savedGame);
// Hands the bytes to the browser as a download named `name`.
void PageDownload(const std::string& name, const std::uint8_t* bytes, std::size_t size);
void PageShowCheatConsole();
// A menu item's state: `item` is the MenuItem's number, `what` 0 enabled, 1 visible, 2 checked.
void PageMenuState(int item, int what, bool value);
void PagePlayPosition(int order);

}  // namespace tessaly::web
