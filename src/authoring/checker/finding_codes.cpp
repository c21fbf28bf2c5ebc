#include "checker/finding_codes.h"

#include <algorithm>
#include <array>

namespace tessaly::codes {

bool IsWarningCode(std::string_view code) {
  static constexpr std::array<std::string_view, 12> kWarnings = {
      kStartWithoutPlayer, kArrivalTakesSlot, kPassageUnmatched, kProgramNeverRuns, kInvisibleTile,
      kInvisibleObject,    kDoorWithoutKey,   kLongWorldName,    kCutText,          kWideText,
      kLoneChoice,         kScrollChoices};
  return std::find(kWarnings.begin(), kWarnings.end(), code) != kWarnings.end();
}

}  // namespace tessaly::codes
