/*
 * Keeps one scaled picture for each distinct board content, keyed by a hash of the board's element
 * and colour grids. Refresh hashes the boards, takes over the pictures it already holds and paints
 * the rest. Of finds a board's picture through the hash noted at the last Refresh, so boards that
 * look alike share one picture.
 */
#include "desktop/editor/board_thumbnails.h"

#include <string_view>

#include "state/game.h"

namespace tessaly {

namespace {

// What the picture shows: the tiles and their colours. The ring of the grid is included;
// it never changes, so it costs nothing to tell apart.
std::size_t SignatureOf(const Board& board) {
  const auto bytes = [](const TileGrid& grid) {
    return std::string_view(reinterpret_cast<const char*>(grid.Row(0)),
                            static_cast<std::size_t>(kGridWidth * kGridHeight));
  };
  const std::hash<std::string_view> hash;
  return hash(bytes(board.ElementGrid)) * 31 + hash(bytes(board.ColorGrid));
}

}  // namespace

int BoardThumbnails::Refresh(Game& game, int boards) {
  std::vector<std::size_t> now(static_cast<std::size_t>(boards));
  std::unordered_map<std::size_t, QImage> kept;
  int painted = 0;
  for (int b = 1; b <= boards; ++b) {
    const std::size_t signature = SignatureOf(game.board(b));
    now[static_cast<std::size_t>(b - 1)] = signature;
    if (kept.count(signature)) continue;
    const auto known = bySignature_.find(signature);
    if (known != bySignature_.end()) {
      kept.emplace(signature, known->second);
      continue;
    }
    // Paint returns a reference to a picture, and scaled makes the separate image that is kept.
    kept.emplace(signature, picture_.Paint(game, b).scaled(kWidth, kHeight, Qt::IgnoreAspectRatio,
                                                           Qt::SmoothTransformation));
    ++painted;
  }
  // Replacing the whole map drops the pictures that no board uses any longer.
  bySignature_ = std::move(kept);
  signatures_ = std::move(now);
  return painted;
}

const QImage& BoardThumbnails::Of(int b) const {
  static const QImage kNone;
  if (b < 1 || b > static_cast<int>(signatures_.size())) return kNone;
  const auto found = bySignature_.find(signatures_[static_cast<std::size_t>(b - 1)]);
  return found == bySignature_.end() ? kNone : found->second;
}

}  // namespace tessaly
