// Runs the language server over two streams until the client says exit or the input ends.
#pragma once

#include <istream>
#include <ostream>

namespace tessaly::language_server {

// The exit status: 0 after the client's shutdown, else 1.
int RunLanguageServer(std::istream& in, std::ostream& out);

}  // namespace tessaly::language_server
