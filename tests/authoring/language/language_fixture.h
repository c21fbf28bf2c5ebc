// A small board of a source folder, and places in it found by the text they stand at.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "language/text_positions.h"
#include "language/world_document.h"

namespace tessaly::testing {

// Two objects that send to each other's labels, one program opening on its quotes' line.
inline constexpr std::string_view kYardBoard = R"(name = "Yard"
exits = { north = 2, east = 1 }
tiles = '''
@ G K P
'''

[legend]
"@" = "player white"
"G" = "object yellow"
"K" = "object white"
"P" = "passage white"

[[creature]]
at = "@"

[[creature]]
at = "G"
program = '''
@Guard
#end
:talk
Halt! «Who» goes there?
#set alarm
#send keeper:wake
#keeper:wake
!talk;Again?
#if contact talk
'talk
'''

[[creature]]
at = "K"
program = '''@Keeper
#end
:wake
#send guard:tal
#walk n
:wake
#bind guard
#bind guar
'''

[[creature]]
at = "P"
destination = 2

[[creature]]
at = [7, 1]
program_file = "programs/guard.txt"
)";

// The line (from 0) and byte of the `n`-th (from 0) occurrence of `needle` in `text`, plus
// `offset` bytes.
language::TextPlace PlaceOf(std::string_view text, std::string_view needle, std::size_t offset = 0,
                            int n = 0);

// A source folder in `scratch`: world.toml and the boards given, 1 first.
std::filesystem::path WriteSourceFolder(const std::filesystem::path& scratch,
                                        const std::vector<std::string>& boards);

// The document as its file would be read, the yard being board 3 of a folder.
language::WorldDocument YardDocument();

}  // namespace tessaly::testing
