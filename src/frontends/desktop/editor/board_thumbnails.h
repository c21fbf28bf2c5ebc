// Small pictures of the boards, for the board list and the world map. Each is repainted only
// when its board's tiles change; a board moved to another place keeps its picture.
#pragma once

#include <QImage>
#include <cstddef>
#include <unordered_map>
#include <vector>

#include "desktop/editor/board_picture.h"

namespace tessaly {

struct Game;

class BoardThumbnails {
 public:
  static constexpr int kWidth = 120;
  static constexpr int kHeight = 90;

  // Brings the pictures of boards 1..boards up to date; the number repainted.
  int Refresh(Game& game, int boards);
  // Board b's picture as last refreshed; an empty image before that.
  const QImage& Of(int b) const;

 private:
  BoardPicture picture_;
  std::unordered_map<std::size_t, QImage> bySignature_;
  std::vector<std::size_t> signatures_;  // board b's at b - 1
};

}  // namespace tessaly
