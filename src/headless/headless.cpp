#include "headless/headless.h"

#include <iostream>

namespace tessaly {

void HeadlessPlatform::MessageBox(std::string_view title, std::string_view text) {
  messageBoxes.push_back({std::string(title), std::string(text)});
  if (echoMessageBoxes) std::cerr << title << ": " << text << '\n';
}

std::string HeadlessPlatform::OpenFile(std::string_view, std::string_view filter) {
  dialogFilters.emplace_back(filter);
  if (dialogAnswers.empty()) return {};
  std::string answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

std::string HeadlessPlatform::SaveFile(std::string_view title, std::string_view filter) {
  return OpenFile(title, filter);
}

bool HeadlessPlatform::PlayPosition(int order) {
  if (soundFails) return false;
  positionsPlayed.emplace_back(clock ? *clock : 0, order);
  return true;
}

}  // namespace tessaly
