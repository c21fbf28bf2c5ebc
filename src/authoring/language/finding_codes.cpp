#include "language/finding_codes.h"

namespace tessaly::language {

// The reader's and the checker's findings carry no code of their own yet: an editor
// shows none rather than one that would change when they do.
std::string CodeOf(const authoring::SourceProblem&) {
  return {};
}

std::string CodeOf(const Finding&) {
  return {};
}

}  // namespace tessaly::language
