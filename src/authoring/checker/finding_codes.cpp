/*
 * Lists the finding codes that may be silenced and tests a given code against that list, exactly
 * and with regard to case.
 */
#include "checker/finding_codes.h"

#include <algorithm>

namespace tessaly::codes {

const std::vector<std::string_view>& WarningCodes() {
  static const std::vector<std::string_view> kWarnings = {
      kStartWithoutPlayer, kArrivalTakesSlot, kPassageUnmatched, kProgramNeverRuns, kInvisibleTile,
      kInvisibleObject,    kDoorWithoutKey,   kLongWorldName,    kCutText,          kWideText,
      kLoneChoice,         kScrollChoices};
  return kWarnings;
}

// A code that is missing from the list, such as that of an error, gives false.
bool IsWarningCode(std::string_view code) {
  const auto& warnings = WarningCodes();
  return std::find(warnings.begin(), warnings.end(), code) != warnings.end();
}

}  // namespace tessaly::codes
