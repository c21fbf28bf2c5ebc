#include "web/web_platform.h"

#include <filesystem>

#include "pixels/cp437_unicode.h"
#include "play/file_commands.h"
#include "web/page_calls.h"

namespace tessaly::web {

namespace {

// Where Save Game writes in the page's memory before the browser takes the file.
constexpr const char* kSavesFolder = "/saves";

}  // namespace

std::string PageText(std::string_view text) {
  std::string out;
  for (const char c : text) {
    const unsigned code = static_cast<unsigned char>(c);
    const unsigned u = code < 0x80 || code == '\r' ? code : kCp437ToUnicode[code];
    if (u < 0x80) {
      out += static_cast<char>(u == '\r' ? '\n' : u);
    } else if (u < 0x800) {
      out += static_cast<char>(0xC0 | (u >> 6));
      out += static_cast<char>(0x80 | (u & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (u >> 12));
      out += static_cast<char>(0x80 | ((u >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (u & 0x3F));
    }
  }
  return out;
}

void WebPlatform::Present(const Frame& frame, const Palette& shown) {
  HeadlessPlatform::Present(frame, shown);
  palette = &shown;
}

void WebPlatform::MessageBox(std::string_view title, std::string_view text) {
  HeadlessPlatform::MessageBox(title, text);
  PageShowMessage(PageText(title), PageText(text));
}

std::string WebPlatform::OpenFile(std::string_view title, std::string_view filter) {
  // The page answers with the file the player picks: it comes back as a queued answer
  // and the command runs again. Until then the dialog counts as cancelled.
  if (!scripted && dialogAnswers.empty()) PageOpenPicker(filter == kSavedGameFilter);
  return HeadlessPlatform::OpenFile(title, filter);
}

std::string WebPlatform::SaveFile(std::string_view title, std::string_view filter) {
  if (scripted) return HeadlessPlatform::SaveFile(title, filter);
  Record(dialogFilters, std::string(filter), kDialogsKept);
  std::error_code ignored;
  std::filesystem::create_directories(kSavesFolder, ignored);
  pendingDownload = std::string(kSavesFolder) + "/" + saveName;
  return pendingDownload;
}

void WebPlatform::SetEnabled(MenuItem item, bool enabled) {
  HeadlessPlatform::SetEnabled(item, enabled);
  PageMenuState(static_cast<int>(item), 0, enabled);
}

void WebPlatform::SetVisible(MenuItem item, bool visible) {
  HeadlessPlatform::SetVisible(item, visible);
  PageMenuState(static_cast<int>(item), 1, visible);
}

void WebPlatform::SetChecked(MenuItem item, bool checked) {
  HeadlessPlatform::SetChecked(item, checked);
  PageMenuState(static_cast<int>(item), 2, checked);
}

void WebPlatform::ShowCheatConsole() {
  HeadlessPlatform::ShowCheatConsole();
  if (!scripted) PageShowCheatConsole();
}

void WebPlatform::Sleep(int milliseconds) {
  HeadlessPlatform::Sleep(milliseconds);
  nextInterval = milliseconds;
}

void WebPlatform::ProcessPendingEvents() {
  HeadlessPlatform::ProcessPendingEvents();
  // A command may queue another; that one waits for the next pass.
  std::vector<std::function<void()>> due;
  due.swap(queued);
  commandsRan = !due.empty();
  for (auto& command : due) command();
}

bool WebPlatform::PlayPosition(int order) {
  if (!HeadlessPlatform::PlayPosition(order)) return false;
  if (!scripted) PagePlayPosition(order);
  return true;
}

}  // namespace tessaly::web
