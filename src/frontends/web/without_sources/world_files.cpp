// The page opens world files and saved games only: the desktop's opening of files, which the
// page shares, finds no world source here (building one needs the authoring libraries, which
// the page leaves out).
#include "desktop/editor/world_files.h"

namespace tessaly {

bool IsWorldSourcePath(const std::string&) {
  return false;
}

Result<std::vector<std::uint8_t>> ReadWorldForEditing(const std::string&) {
  return Failure{"the page plays world files (.qor), not world sources"};
}

}  // namespace tessaly
