/*
 * Finds the line and byte of a piece of text, and writes boards to disk as a source folder from
 * which a document is read like a real one. YardDocument puts two small boards before the yard
 * because the file names number the boards from 1.
 */
#include "language_fixture.h"

#include <gtest/gtest.h>
#include <fstream>

#include "language/open_texts.h"
#include "support/test_paths.h"

namespace tessaly::testing {

language::TextPlace PlaceOf(std::string_view text, std::string_view needle, std::size_t offset,
                            int n) {
  std::size_t at = text.find(needle);
  for (int k = 0; k < n && at != std::string_view::npos; ++k) at = text.find(needle, at + 1);
  EXPECT_NE(at, std::string_view::npos) << needle;
  if (at == std::string_view::npos) return {};
  at += offset;
  // The search starts one byte before the place, so a place on a newline belongs to the line it
  // ends. At byte 0 there is nothing before it, and the start is set to 0 below.
  const std::size_t lineStart = text.rfind('\n', at == 0 ? 0 : at - 1);
  int line = 0;
  for (std::size_t i = 0; i < at; ++i) line += text[i] == '\n';
  const std::size_t start = lineStart == std::string_view::npos || at == 0 ? 0 : lineStart + 1;
  return {line, at - start};
}

std::filesystem::path WriteSourceFolder(const std::filesystem::path& scratch,
                                        const std::vector<std::string>& boards) {
  const std::filesystem::path folder = scratch / "source";
  std::filesystem::create_directories(folder / "boards");
  std::ofstream(folder / "world.toml") << "name = \"TEST\"\nstart_board = 2\n";
  for (std::size_t b = 0; b < boards.size(); ++b)
    std::ofstream(folder / "boards" / (std::to_string(b + 1) + "-board.toml")) << boards[b];
  return language::NormalPath(folder);
}

language::WorldDocument YardDocument() {
  const auto folder = WriteSourceFolder(
      ScratchDir(), {"name = \"Title\"\n", "name = \"Hall\"\n", std::string(kYardBoard)});
  return language::ReadWorldDocument(folder / "boards" / "3-board.toml", authoring::DiskFiles());
}

}  // namespace tessaly::testing
