// The stable code of each kind of finding, which an editor shows beside the message and
// an author names to silence a warning.
#pragma once

#include <string>

#include "checker/finding.h"
#include "source/problems.h"

namespace tessaly::language {

std::string CodeOf(const authoring::SourceProblem& problem);
std::string CodeOf(const Finding& finding);

}  // namespace tessaly::language
