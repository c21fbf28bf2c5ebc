// What a damaged or cut-off world file loses when it is opened: the editor opens the boards
// that can be read, and saving them would make the loss of the rest permanent.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace tessaly::editing {

// A line for each loss, in the file's order: a board the file's end cuts short ("board 2 is
// cut short: the file holds 188 of the 802 bytes of its record"), boards the header counts
// that the file lacks, and bytes that no board record holds. None for a whole world, and
// for bytes that are no world at all (opening refuses those).
std::vector<std::string> LossesOf(const std::vector<std::uint8_t>& bytes);

}  // namespace tessaly::editing
