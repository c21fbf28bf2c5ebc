// Placeholder: the interpreter arrives with the scripting work.
#include "script/interpreter.h"

namespace tessaly {

void RunObjectScript(Game&, int) {}

}  // namespace tessaly
