#include "codec/board_encoder.h"

#include <algorithm>
#include <memory>
#include <span>
#include <string_view>
#include <unordered_map>

#include "codec/board_decoder.h"
#include "format/byte_reader.h"
#include "format/catalogue.h"
#include "format/element_mark.h"
#include "format/world_header_io.h"
#include "state/game.h"

namespace tessaly {
namespace {

constexpr int kFixedRecordPart = 139;  // name, board information, length byte
constexpr int kCreatureRecordSize = 33;

const Creature& SlotOf(const Game& game, int b, int s) {
  return game.creatures[b - 1][s - 1];
}

std::vector<int> LiveSlots(const Game& game, int b) {
  std::vector<int> slots;
  for (int s = 1; s <= kSlotCount; ++s)
    if (!SlotOf(game, b, s).Dead) slots.push_back(s);
  return slots;
}

// The code length field agrees with the bytes written; only an unresolved shared-program
// reference (no code, length <= 0) keeps its stored value.
int StoredCodeLength(const Creature& c) {
  if (c.Code.empty() && c.Length <= 0) return c.Length;
  return static_cast<int>(c.Code.size());
}

// The creature records of a board as they are written: the live slots in order, each with
// its own copy of its program or, where `sharedBack` is k above 0, the format's reference to
// the program of the record k places earlier (a code length of -k and no bytes).
struct RecordPlan {
  std::vector<int> slots;
  std::vector<int> sharedBack;
  long size = 0;
};

// Only a creature on the play area has its program read: one off it can neither lend its
// program nor be left without the bytes it is read with.
bool TakesPartInSharing(const Creature& c) {
  return !c.Code.empty() && InPlayArea(c.Xloc, c.Yloc);
}

// Each program the same as one written before it refers back to the first record that
// holds it, so the record carries each program once.
void ShareRepeatedPrograms(const Game& game, int b, RecordPlan& plan) {
  std::unordered_map<std::string_view, std::size_t> firstHolder;
  for (std::size_t i = 0; i < plan.slots.size(); ++i) {
    const Creature& c = SlotOf(game, b, plan.slots[i]);
    if (!TakesPartInSharing(c)) continue;
    const auto [holder, first] = firstHolder.emplace(c.Code, i);
    if (first) continue;
    plan.sharedBack[i] = static_cast<int>(i - holder->second);
    plan.size -= static_cast<long>(c.Code.size());
  }
}

// Every creature gets its own copy of its program, as the game keeps them, unless the copies
// pass the record's limit: then the programs that are still the same are shared, which every
// reader of the format takes.
RecordPlan PlanRecord(const Game& game, int b, const std::vector<std::uint8_t>& runs) {
  RecordPlan plan;
  plan.slots = LiveSlots(game, b);
  plan.sharedBack.assign(plan.slots.size(), 0);
  plan.size = kFixedRecordPart + kCreatureRecordSize * static_cast<long>(plan.slots.size()) +
              static_cast<long>(runs.size());
  for (int s : plan.slots) plan.size += static_cast<long>(SlotOf(game, b, s).Code.size());
  if (plan.size > kLargestBoardRecord) ShareRepeatedPrograms(game, b, plan);
  return plan;
}

void AppendCreature(ByteWriter& out, const Creature& c, int sharedBack) {
  RecordWriter<kCreatureRecordSize> record;
  record.U8(c.Xloc);
  record.U8(c.Yloc);
  Step step{c.Xstep, c.Ystep};
  if (c.Walkdirection >= kNorth && c.Walkdirection <= kWest)
    step = StepOfDirection(c.Walkdirection);
  else if (StepHoldsWalking(c.ID))
    step = {};
  record.I16(step.dx);
  record.I16(step.dy);
  record.I16(c.Cycle);
  record.U8(c.P1);
  record.U8(c.P2);
  record.U8(c.P3);
  record.I16(c.Follower);
  record.I16(c.Leader);
  record.U8(c.UnderID);
  record.U8(c.UnderColor);
  record.I32(0);
  record.I16(c.Currentinst);
  record.I16(sharedBack > 0 ? -sharedBack : StoredCodeLength(c));
  for (const std::uint8_t byte : MarkOfElement(static_cast<std::uint8_t>(c.ID)).bytes)
    record.U8(byte);
  record.Fill(kCreatureRecordSize - kElementMarkOffset - kElementMarkSize, ' ');
  out.Bytes(record.Bytes());
  if (sharedBack == 0) out.Text(c.Code, c.Code.size());
}

void AppendBoardInformation(ByteWriter& out, const Board& board, const Creature& player,
                            int creatures) {
  out.U8(board.SpareByte1);
  out.U8(board.Dark ? 1 : 0);
  out.U8(static_cast<unsigned>(board.ExitNorth - 1));
  out.U8(static_cast<unsigned>(board.ExitSouth - 1));
  out.U8(static_cast<unsigned>(board.ExitWest - 1));
  out.U8(static_cast<unsigned>(board.ExitEast - 1));
  out.U8(board.SpareByte2);
  out.U8(board.MessageLength);
  out.Text(board.Message, 42);
  out.Fill(16, ' ');
  out.U8(player.Xloc);
  out.U8(player.Yloc);
  out.I16(board.SpareWord);
  out.Fill(16, ' ');
  out.I16(creatures - 1);
}

// A board not decoded now is copied as it lies in the open file, so numbers stay intact.
void CopyFileRecord(ByteWriter& out, const Game& game, int b) {
  const std::size_t offset = static_cast<std::size_t>(game.BoardOffsets[b]);
  ByteReader in(std::span<const std::uint8_t>(game.worldFile), offset);
  const int size = in.I16();
  const std::size_t end = std::min(game.worldFile.size(), offset + 2 + std::max(size, 0));
  out.Bytes(std::span<const std::uint8_t>(game.worldFile).subspan(offset, end - offset));
}

// The decoder reads a record without its size field, the scan by it. Where the two part,
// copying the record loses what the decoder would read: a size below 1 ends the scan with
// the board's content after it, and a record cut by the end of the file would swallow a
// board written after it.
bool SizeFieldFailsTheCopy(const Game& game, int b) {
  const std::size_t offset = static_cast<std::size_t>(game.BoardOffsets[b]);
  ByteReader in(std::span<const std::uint8_t>(game.worldFile), offset);
  const int size = in.I16();
  if (size < 1) return true;
  if (offset + 2 + static_cast<std::size_t>(size) <= game.worldFile.size()) return false;
  for (int later = b + 1; later <= kBoardCount; ++later)
    if (game.boards[later - 1].Loaded) return true;
  return false;
}

// Such a record is written as it decodes, decoded aside so the running game is untouched.
std::optional<int> AppendDecodedRecord(ByteWriter& out, const Game& game, int b) {
  const auto aside = std::make_unique<Game>(game.seams, game.runObjectScript);
  aside->worldFile = game.worldFile;
  aside->header = game.header;
  aside->BoardOffsets = game.BoardOffsets;
  DecodeBoard(*aside, b);
  return AppendBoardRecord(out, *aside, b);
}

bool LiesInFile(const Game& game, int b) {
  const std::int32_t offset = game.BoardOffsets[b];
  return offset > 0 && static_cast<std::size_t>(offset) < game.worldFile.size();
}

// Board b as play left it, as it lies in the file, or nothing when it lies beyond the file;
// false when it is too large for its size field.
bool AppendBoard(ByteWriter& out, const Game& game, int b) {
  if (game.boards[b - 1].Loaded) return AppendBoardRecord(out, game, b).has_value();
  if (!LiesInFile(game, b)) return true;
  if (SizeFieldFailsTheCopy(game, b)) return AppendDecodedRecord(out, game, b).has_value();
  CopyFileRecord(out, game, b);
  return true;
}

WorldHeader SavedHeader(const Game& game) {
  const GameState& st = game.state;
  WorldHeader h = game.header;
  h.MagicMark = {255, 255};
  h.ammo = st.ammo;
  h.gems = st.gems;
  for (std::size_t k = 0; k < h.keys.size(); ++k) h.keys[k] = st.Keys[k + 1] ? 255 : 0;
  h.health = st.health;
  h.StartBoard = static_cast<std::int16_t>(st.CurrentBoard - 1);
  h.torches = st.torches;
  h.Unused25 = 0;
  h.score = st.score;
  for (std::size_t k = 0; k < h.FlagText.size(); ++k) h.FlagText[k].Assign(st.WorldFlags[k]);
  h.Unused262 = 0;
  h.SavedGameMark = kSavedGameMark;
  h.Reserved.fill(0);
  return h;
}

}  // namespace

std::vector<std::uint8_t> EncodeTileRuns(const Game& game, int b) {
  const Board& board = game.boards[b - 1];
  // At most one run a tile. The run so far is stored on every tile and kept only when the
  // next tile starts a new one, so the loop has no branch to mispredict.
  std::vector<std::uint8_t> runs(3 * kPlayWidth * kPlayHeight + 3);
  std::uint8_t* run = runs.data();
  int count = 0;
  std::uint8_t element = board.ElementGrid(1, 1);
  std::uint8_t colour = board.ColorGrid(1, 1);
  for (int y = 1; y <= kPlayHeight; ++y) {
    const std::uint8_t* elements = board.ElementGrid.Row(y);
    const std::uint8_t* colours = board.ColorGrid.Row(y);
    for (int x = 1; x <= kPlayWidth; ++x) {
      const std::uint8_t e = elements[x];
      const std::uint8_t c = colours[x];
      const bool same = (e == element) & (c == colour) & (count < 255);
      run[0] = static_cast<std::uint8_t>(count);
      run[1] = element;
      run[2] = colour;
      run += same ? 0 : 3;
      count = same ? count + 1 : 1;
      element = e;
      colour = c;
    }
  }
  run[0] = static_cast<std::uint8_t>(count);
  run[1] = element;
  run[2] = colour;
  runs.resize(static_cast<std::size_t>(run + 3 - runs.data()));
  return runs;
}

long BoardRecordSize(const Game& game, int b) {
  return PlanRecord(game, b, EncodeTileRuns(game, b)).size;
}

std::optional<int> AppendBoardRecord(ByteWriter& out, const Game& game, int b) {
  const Board& board = game.boards[b - 1];
  const std::vector<std::uint8_t> runs = EncodeTileRuns(game, b);
  const RecordPlan plan = PlanRecord(game, b, runs);
  if (plan.size > kLargestBoardRecord) return std::nullopt;

  out.I16(static_cast<int>(plan.size));
  out.U8(board.BoardNameLength);
  out.Text(board.BoardName, 33);
  out.Fill(17, ' ');
  out.Bytes(runs);
  AppendBoardInformation(out, board, SlotOf(game, b, 1), static_cast<int>(plan.slots.size()));
  for (std::size_t i = 0; i < plan.slots.size(); ++i)
    AppendCreature(out, SlotOf(game, b, plan.slots[i]), plan.sharedBack[i]);
  return static_cast<int>(plan.size);
}

Failure TooLargeForRecord(int b) {
  return Failure{"board " + std::to_string(b) + " holds more than a board record can carry"};
}

Result<std::vector<std::uint8_t>> EncodeSavedGame(const Game& game) {
  std::vector<std::uint8_t> bytes;
  ByteWriter out(bytes);
  // A saved game is about the size of the file it was played from.
  out.Reserve(game.worldFile.size() + game.worldFile.size() / 8 + kHeaderSize);
  WriteWorldHeader(out, SavedHeader(game));
  for (int b = 1; b <= kBoardCount; ++b) {
    if (!AppendBoard(out, game, b)) return TooLargeForRecord(b);
  }
  return bytes;
}

}  // namespace tessaly
