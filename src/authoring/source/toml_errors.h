// The TOML reader's syntax errors in words an author understands: a text left open says
// where it began, a key given twice is named as written, a control character is named.
#pragma once

#include <toml++/toml.h>
#include <string>

#include "source/source_document.h"
#include "source/source_map.h"

namespace tessaly::authoring {

struct SyntaxError {
  SourcePlace place;
  const char* code;
  std::string what;
};

[[nodiscard]] SyntaxError ReadableSyntaxError(const toml::parse_error& error,
                                              const SourceDocument& document);

}  // namespace tessaly::authoring
