#include "editing/world_losses.h"

#include "format/records.h"
#include "format/world_header_io.h"

namespace tessaly::editing {
namespace {

int I16At(const std::vector<std::uint8_t>& bytes, std::size_t at) {
  return static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
}

std::string Bytes(std::size_t count) {
  return std::to_string(count) + (count == 1 ? " byte" : " bytes");
}

// "board 3", "boards 3 and 4", "boards 3 to 7".
std::string Boards(int first, int last) {
  if (first == last) return "board " + std::to_string(first);
  return "boards " + std::to_string(first) + (last == first + 1 ? " and " : " to ") +
         std::to_string(last);
}

// Each record is its size and that many bytes, as the reader scans them; the scan ends
// with the file, or at a record it cannot take whole. Returns the records read whole.
int ScanRecords(const std::vector<std::uint8_t>& bytes, std::vector<std::string>& losses) {
  std::size_t at = kHeaderSize;
  int whole = 0;
  while (at < bytes.size()) {
    const std::size_t held = bytes.size() - at;
    const int board = whole + 1;
    if (board > kBoardCount) {
      losses.push_back("the last " + Bytes(held) + " of the file are past board " +
                       std::to_string(kBoardCount) + ", the last a world can hold");
      return whole;
    }
    if (held < 2) {
      losses.push_back("board " + std::to_string(board) + " is cut short: the file holds " +
                       Bytes(held) + " of its record");
      return whole;
    }
    const int size = I16At(bytes, at);
    if (size < 1) {
      losses.push_back("the last " + Bytes(held) + " of the file hold no board record");
      return whole;
    }
    const std::size_t needs = 2 + static_cast<std::size_t>(size);
    if (held < needs) {
      losses.push_back("board " + std::to_string(board) + " is cut short: the file holds " +
                       std::to_string(held) + " of the " + Bytes(needs) + " of its record");
      return whole;
    }
    at += needs;
    ++whole;
  }
  return whole;
}

}  // namespace

std::vector<std::string> LossesOf(const std::vector<std::uint8_t>& bytes) {
  std::vector<std::string> losses;
  if (bytes.size() <= kHeaderSize || bytes[0] != 255 || bytes[1] != 255) return losses;
  const int whole = ScanRecords(bytes, losses);
  // A world's header counts one more than its boards, as the reader counts them; a count
  // past the boards a world can hold says nothing.
  const int counted = I16At(bytes, 2) - 1;
  const int held = whole + (losses.empty() ? 0 : 1);
  if (counted > held && counted < kBoardCount)
    losses.push_back(Boards(held + 1, counted) + (counted == held + 1 ? " is" : " are") +
                     " missing: the file's header counts " + std::to_string(counted) + " boards");
  return losses;
}

}  // namespace tessaly::editing
