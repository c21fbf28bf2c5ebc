// Placeholder: the interpreter arrives with the scripting work.
#include "script/interpreter.h"

#include "script/script_run.h"

namespace tessaly {

void RunObjectScript(Game&, int) {}

void StartContinuation(ScriptRun&, std::size_t) {}

}  // namespace tessaly
