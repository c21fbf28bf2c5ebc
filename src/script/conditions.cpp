// Placeholder: "if" counts as a line and does nothing until it is built.
#include "script/conditions.h"

#include "script/script_run.h"

namespace tessaly {

void CommandIf(ScriptRun&) {}

}  // namespace tessaly
