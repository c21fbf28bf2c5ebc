/*
 * Turns a running game's state into the bytes of a state file and back. EncodeStateFile gathers
 * the header, has PlayStateFields walk the state with a FieldWriter, and seals both into one
 * buffer. DecodeStateFile opens the header, checks the two hashes, then walks a fresh state
 * through the same PlayStateFields with a FieldReader. Writer and reader offer the same calls, so
 * one list of fields serves both directions, and each pair of calls must agree byte for byte.
 */
#include "play/state_file.h"

#include <cstring>
#include <string_view>
#include <type_traits>

#include "play/play_state_fields.h"
#include "play/state_validity.h"
#include "play/world_hash.h"

namespace tessaly {

namespace {

constexpr std::string_view kMark = "TESSALY-STATE\n";

// Integers are stored little-endian in their own width; a `long` always in eight bytes, so
// that a state is the same on machines whose `long` differs.
template <typename T>
constexpr std::size_t WidthOf() {
  if constexpr (std::is_same_v<T, long> || std::is_same_v<T, unsigned long>) return 8;
  return sizeof(T);
}

class FieldWriter {
 public:
  explicit FieldWriter(std::vector<std::uint8_t>& out) : out_(out) {}

  template <typename T>
  requires std::is_integral_v<T>
  void operator()(T value) {
    // Widening through a signed type copies the sign into the upper bytes, so a `long` of -1 is
    // eight bytes of FF even where `long` has four. An int of 300 becomes 2C 01 00 00.
    const auto bits = static_cast<std::uint64_t>(static_cast<std::int64_t>(value));
    for (std::size_t i = 0; i < WidthOf<T>(); ++i)
      out_.push_back(static_cast<std::uint8_t>(bits >> (8 * i)));
  }
  // The length goes first in four bytes, with no terminator: "abc" takes seven bytes.
  void operator()(const std::string& text) {
    (*this)(static_cast<std::uint32_t>(text.size()));
    out_.insert(out_.end(), text.begin(), text.end());
  }
  // No count is written, so N is part of the format: another array size shifts every field after
  // it.
  template <typename T, std::size_t N>
  void operator()(const std::array<T, N>& values) {
    for (const T& value : values) (*this)(value);
  }
  void Grid(const TileGrid& grid) {
    for (int y = 0; y < kGridHeight; ++y)
      out_.insert(out_.end(), grid.Row(y), grid.Row(y) + kGridWidth);
  }
  void Map(const CreatureMap& map) {
    for (int y = 0; y < CreatureMap::kHeight; ++y)
      for (int x = 0; x < CreatureMap::kWidth; ++x) out_.push_back(map.Get(x, y));
  }
  void RandomSource(const Random& random) { (*this)(random.Position()); }

 private:
  std::vector<std::uint8_t>& out_;
};

// Failure is sticky: once a read fails, every later Take gives null and fields keep what they
// held. Callers can therefore read a whole list of fields and ask Failed once at the end. The
// reader only views the bytes, which must outlive it.
class FieldReader {
 public:
  explicit FieldReader(std::span<const std::uint8_t> bytes) : bytes_(bytes) {}

  template <typename T>
  requires std::is_integral_v<T>
  void operator()(T& value) {
    std::uint64_t bits = 0;
    const std::uint8_t* at = Take(WidthOf<T>());
    if (!at) return;
    for (std::size_t i = 0; i < WidthOf<T>(); ++i) bits |= std::uint64_t{at[i]} << (8 * i);
    if constexpr (std::is_same_v<T, bool>) {
      if (bits > 1) short_ = true;
      value = bits == 1;
    } else {
      value = static_cast<T>(bits);
    }
  }
  void operator()(std::string& text) {
    std::uint32_t size = 0;
    (*this)(size);
    // The stored length is checked against the bytes left before the text is assigned, so a
    // damaged length cannot cause a huge allocation.
    const std::uint8_t* at = Take(size);
    if (at) text.assign(reinterpret_cast<const char*>(at), size);
  }
  template <typename T, std::size_t N>
  void operator()(std::array<T, N>& values) {
    for (T& value : values) (*this)(value);
  }
  void Grid(TileGrid& grid) {
    const std::uint8_t* at = Take(std::size_t{kGridWidth} * kGridHeight);
    if (!at) return;
    for (int y = 0; y < kGridHeight; ++y)
      for (int x = 0; x < kGridWidth; ++x) grid(x, y) = *at++;
  }
  void Map(CreatureMap& map) {
    const std::uint8_t* at = Take(std::size_t{CreatureMap::kWidth} * CreatureMap::kHeight);
    if (!at) return;
    for (int y = 0; y < CreatureMap::kHeight; ++y)
      for (int x = 0; x < CreatureMap::kWidth; ++x) map.Set(x, y, *at++);
  }
  void RandomSource(Random& random) {
    std::uint64_t position = 0;
    (*this)(position);
    random.Seed(position);
  }
  // Some field ran past the end, or a yes-or-no field held another value.
  bool Failed() const { return short_; }
  bool AtEnd() const { return at_ == bytes_.size(); }
  std::size_t BytesRead() const { return at_; }

 private:
  const std::uint8_t* Take(std::size_t count) {
    // Subtracting cannot wrap, since at_ never passes the size, whereas at_ + count could. With 10
    // bytes and at_ at 8, a count of 4 exceeds the 2 left, and at_ stays at 8.
    if (short_ || count > bytes_.size() - at_) {
      short_ = true;
      return nullptr;
    }
    const std::uint8_t* start = bytes_.data() + at_;
    at_ += count;
    return start;
  }

  std::span<const std::uint8_t> bytes_;
  std::size_t at_ = 0;
  bool short_ = false;
};

// The header: the mark, then the fields of StateFileInfo, then the hash of the body.
template <typename Io, typename Info>
void InfoFields(Io& io, Info& info, std::uint64_t& bodyHash) {
  // This order is the file's layout. With a four-byte int the fields take 40 bytes plus the board
  // name, so after the 14-byte mark a body under the name "Cave" starts at byte 58.
  io(info.version), io(info.worldHash), io(info.savedAt), io(info.ticks), io(info.boardName);
  io(bodyHash);
}

std::uint64_t HashOf(std::span<const std::uint8_t> bytes) {
  return HashOfWorldBytes(bytes.data(), bytes.size());
}

// The header and where the body starts, or why the file is refused.
struct Opened {
  StateFileInfo info;
  std::uint64_t bodyHash = 0;
  std::size_t bodyAt = 0;
};

Result<Opened> Open(std::span<const std::uint8_t> bytes) {
  // The size is compared first so that memcmp never reads past a short file.
  if (bytes.size() < kMark.size() || std::memcmp(bytes.data(), kMark.data(), kMark.size()) != 0)
    return Failure{"it is not a state file"};
  Opened opened;
  FieldReader reader(bytes.subspan(kMark.size()));
  // The version is read alone first, because another version may lay out the rest differently and
  // should be refused by its number, not as cut short. A file too short even for the version falls
  // through to the full read below, which reports it.
  reader(opened.info.version);
  if (!reader.Failed() && opened.info.version != kStateFileVersion)
    return Failure{"it is a state file of version " + std::to_string(opened.info.version) +
                   ", which this version of the program cannot read"};
  FieldReader header(bytes.subspan(kMark.size()));
  InfoFields(header, opened.info, opened.bodyHash);
  if (header.Failed()) return Failure{"the state file is cut short"};
  opened.bodyAt = kMark.size() + header.BytesRead();
  return opened;
}

}  // namespace

std::uint64_t WorldHashOf(const PlayState& state) {
  return HashOfWorldBytes(state.worldFile.data(), state.worldFile.size());
}

std::vector<std::uint8_t> EncodeStateBody(const PlayState& state) {
  std::vector<std::uint8_t> body;
  FieldWriter fields(body);
  PlayStateFields(fields, state);
  return body;
}

std::vector<std::uint8_t> SealStateFile(const StateFileInfo& info,
                                        std::span<const std::uint8_t> body) {
  StateFileInfo written = info;
  std::uint64_t bodyHash = HashOf(body);
  std::vector<std::uint8_t> bytes(kMark.begin(), kMark.end());
  FieldWriter header(bytes);
  InfoFields(header, written, bodyHash);
  bytes.insert(bytes.end(), body.begin(), body.end());
  return bytes;
}

std::vector<std::uint8_t> EncodeStateFile(const PlayState& state, std::int64_t savedAt) {
  StateFileInfo info;
  info.worldHash = WorldHashOf(state);
  info.savedAt = savedAt;
  info.ticks = state.loop.ticks;
  // The current board is looked up only for a valid number; otherwise the name stays empty.
  if (IsBoardNumber(state.state.CurrentBoard)) info.boardName = state.current().BoardName;
  return SealStateFile(info, EncodeStateBody(state));
}

// Needs only the bytes up to the end of the header; the body's hash is not compared here.
Result<StateFileInfo> ReadStateFileInfo(std::span<const std::uint8_t> bytes) {
  Result<Opened> opened = Open(bytes);
  if (!opened) return opened.failure();
  return opened->info;
}

Result<std::unique_ptr<PlayState>> DecodeStateFile(std::span<const std::uint8_t> bytes,
                                                   const WorldBytes& world) {
  Result<Opened> opened = Open(bytes);
  if (!opened) return opened.failure();
  const std::span<const std::uint8_t> body = bytes.subspan(opened->bodyAt);
  // Damage is ruled out before the worlds are compared and before any field is decoded.
  if (HashOf(body) != opened->bodyHash) return Failure{"the state file is damaged"};
  if (opened->info.worldHash != HashOfWorldBytes(world.data(), world.size()))
    return Failure{"the state was saved in another world, or in this world before it changed"};
  auto state = std::make_unique<PlayState>();
  FieldReader fields(body);
  PlayStateFields(fields, *state);
  // Bytes left over are refused like missing ones, since either means the body does not match the
  // list of fields.
  if (fields.Failed() || !fields.AtEnd()) return Failure{"the state file is damaged"};
  // A matching hash shows only that the body is as it was sealed, and SealStateFile seals any
  // body, so the values are checked too.
  if (const Status valid = CheckStateValidity(*state); !valid) return valid.failure();
  // The hash of a later save is taken from these bytes, so the state must hold its world before it
  // is handed out.
  state->worldFile = world;
  return state;
}

}  // namespace tessaly
