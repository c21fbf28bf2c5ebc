// Board > World Map: every board as its picture, its exits and passages as arrows (a
// passage to a missing board in red). The author drags the boards where they like; a
// double click opens one.
#pragma once

#include <QDialog>
#include <QPointF>
#include <functional>
#include <map>
#include <vector>

#include "editing/board_links.h"

class QGraphicsItem;
class QGraphicsScene;
class QGraphicsView;

namespace tessaly {

class BoardThumbnails;
class MapBoardItem;

class WorldMapDialog : public QDialog {
 public:
  // `places` are where the author left the boards, by board; the others are laid in rows.
  WorldMapDialog(const editing::WorldDocument& document, const BoardThumbnails& pictures,
                 const std::map<int, QPointF>& places, QWidget* parent = nullptr);
  ~WorldMapDialog() override;
  // Where each board is now, by board.
  std::map<int, QPointF> Places() const;
  // Opens board b, as a double click on it does.
  void Open(int board);
  // The arrows drawn: one a link, red when it leads to no board.
  struct Arrow {
    editing::BoardLink link;
    bool red = false;
  };
  const std::vector<Arrow>& Arrows() const { return arrows_; }
  QGraphicsView* view() const { return view_; }
  QGraphicsItem* Item(int board) const;

  // The board chosen with a double click, 0 for none.
  int Chosen() const { return chosen_; }

 private:
  void DrawArrows();
  QGraphicsScene* scene_;
  QGraphicsView* view_;
  std::map<int, MapBoardItem*> items_;
  std::vector<editing::BoardLink> links_;
  std::vector<Arrow> arrows_;
  std::vector<QGraphicsItem*> drawn_;
  int chosen_ = 0;
};

}  // namespace tessaly
