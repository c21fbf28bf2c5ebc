// The warnings' codes an allow list may name are the ones the world format documents.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "checker/finding_codes.h"
#include "support/run_program.h"
#include "support/test_paths.h"

namespace tessaly::testing {
namespace {

TEST(FindingCodes, TheDocumentedWarningsAreTheCodesAnAllowListTakes) {
  const std::string doc = ReadFile(SourceDir() / "docs" / "world-format.md");
  const auto table = doc.find("| code | the warning |");
  ASSERT_NE(table, std::string::npos);
  std::set<std::string> documented;
  for (auto row = doc.find("\n| `", table);
       row != std::string::npos && row < doc.find("\n\n", table);
       row = doc.find("\n| `", row + 1)) {
    const auto start = row + 4;
    documented.insert(doc.substr(start, doc.find('`', start) - start));
  }
  const std::set<std::string> codes(codes::WarningCodes().begin(), codes::WarningCodes().end());
  EXPECT_EQ(documented, codes);
}

}  // namespace
}  // namespace tessaly::testing
