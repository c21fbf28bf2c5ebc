/*
 * Draws the boards as movable pictures in a graphics scene and the links between them as arrows.
 * The constructor places the items and reads the links once; after that each move of an item calls
 * DrawArrows, which discards the drawn arrows and makes them again from the items' current places.
 * A double click goes through Open, which records the board and ends the dialog.
 */
#include "desktop/editor/world_map_dialog.h"

#include <QDialogButtonBox>
#include <QGraphicsPixmapItem>
#include <QGraphicsScene>
#include <QGraphicsSceneMouseEvent>
#include <QGraphicsView>
#include <QLabel>
#include <QLineF>
#include <QPen>
#include <QVBoxLayout>
#include <cmath>

#include "desktop/cp437_text.h"
#include "desktop/editor/board_thumbnails.h"
#include "editing/board_editing.h"

namespace tessaly {

// One board on the map: its picture and its number and name beneath; dragged freely.
class MapBoardItem : public QGraphicsPixmapItem {
 public:
  MapBoardItem(int board, const QImage& picture, const QString& caption) : board_(board) {
    setPixmap(QPixmap::fromImage(picture.isNull() ? Blank() : picture));
    // Without ItemSendsGeometryChanges Qt does not report moves to itemChange, and the arrows
    // would stay behind.
    setFlags(ItemIsMovable | ItemIsSelectable | ItemSendsGeometryChanges);
    // As a child the caption moves with the board, and sceneBoundingRect leaves children out, so
    // arrows end at the picture.
    auto* label = new QGraphicsSimpleTextItem(caption, this);
    label->setBrush(Qt::white);
    label->setPos(0, BoardThumbnails::kHeight + 2);
  }
  int board() const { return board_; }
  std::function<void()> onMoved;
  std::function<void(int)> onOpen;

 protected:
  QVariant itemChange(GraphicsItemChange change, const QVariant& value) override {
    // This change is reported after the move, so DrawArrows already sees the new position.
    if (change == ItemPositionHasChanged && onMoved) onMoved();
    return QGraphicsPixmapItem::itemChange(change, value);
  }
  void mouseDoubleClickEvent(QGraphicsSceneMouseEvent*) override {
    if (onOpen) onOpen(board_);
  }

 private:
  static QImage Blank() {
    QImage blank(BoardThumbnails::kWidth, BoardThumbnails::kHeight, QImage::Format_RGB32);
    blank.fill(Qt::darkGray);
    return blank;
  }
  int board_;
};

namespace {

constexpr int kColumns = 6;
constexpr int kSpacingX = BoardThumbnails::kWidth + 60;
constexpr int kSpacingY = BoardThumbnails::kHeight + 60;

QColor ColourOf(const editing::BoardLink& link) {
  // Tested before the kind, so a missing passage comes out red and not yellow.
  if (link.missing) return Qt::red;
  return link.kind == editing::LinkKind::kPassage ? QColor(255, 255, 85) : QColor(170, 170, 255);
}

QString LetterOf(editing::LinkKind kind) {
  switch (kind) {
    case editing::LinkKind::kNorth:
      return "N";
    case editing::LinkKind::kSouth:
      return "S";
    case editing::LinkKind::kWest:
      return "W";
    case editing::LinkKind::kEast:
      return "E";
    case editing::LinkKind::kPassage:
      break;
  }
  return "P";
}

// Where the line from the middle of `box` towards `to` leaves the box.
QPointF Edge(const QRectF& box, QPointF to) {
  const QPointF middle = box.center();
  const QPointF d = to - middle;
  if (d.isNull()) return middle;
  // Each scale is the share of the way at which the line meets a side; the smaller is met first.
  // In a box 100 by 60 with d = (200, 30), sx is 0.25 and sy is 1, so the line leaves at (50, 7.5)
  // from the middle. 1e9 means no limit on that axis, and the cap of 1.0 stops at a target inside
  // the box.
  const double sx = d.x() != 0 ? box.width() / 2 / std::abs(d.x()) : 1e9;
  const double sy = d.y() != 0 ? box.height() / 2 / std::abs(d.y()) : 1e9;
  return middle + d * std::min({sx, sy, 1.0});
}

}  // namespace

WorldMapDialog::WorldMapDialog(const editing::WorldDocument& document,
                               const BoardThumbnails& pictures,
                               const std::map<int, QPointF>& places, QWidget* parent)
    : QDialog(parent), scene_(new QGraphicsScene(this)), view_(new QGraphicsView(scene_, this)) {
  setWindowTitle("World Map");
  setObjectName("editorWorldMap");
  scene_->setBackgroundBrush(Qt::black);
  view_->setRenderHint(QPainter::Antialiasing);
  for (int b = 1; b <= document.BoardCount(); ++b) {
    const QString caption =
        QString("%1. %2").arg(b).arg(Cp437Text(editing::InfoOf(document, b).name));
    auto* item = new MapBoardItem(b, pictures.Of(b), caption);
    const auto kept = places.find(b);
    // A board without a kept place goes into the grid: b = 8 lands in column 1 of row 1, both
    // counted from 0.
    item->setPos(kept != places.end()
                     ? kept->second
                     : QPointF((b - 1) % kColumns * kSpacingX, (b - 1) / kColumns * kSpacingY));
    // Set after setPos, so placing the boards does not redraw the arrows.
    item->onMoved = [this] { DrawArrows(); };
    item->onOpen = [this](int board) { Open(board); };
    scene_->addItem(item);
    items_[b] = item;
  }
  links_ = editing::BoardLinks(document);
  DrawArrows();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(
      new QLabel("Drag the boards where you like; a double click opens one. "
                 "Blue: exits, yellow: passages, red: a passage to a missing board.",
                 this));
  layout->addWidget(view_, 1);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  layout->addWidget(buttons);
  resize(900, 650);
}

WorldMapDialog::~WorldMapDialog() = default;

QGraphicsItem* WorldMapDialog::Item(int board) const {
  const auto found = items_.find(board);
  return found == items_.end() ? nullptr : found->second;
}

std::map<int, QPointF> WorldMapDialog::Places() const {
  std::map<int, QPointF> places;
  for (const auto& [board, item] : items_) places[board] = item->pos();
  return places;
}

void WorldMapDialog::Open(int board) {
  // Recorded before accept ends the dialog; the Close button goes through reject and leaves 0.
  chosen_ = board;
  accept();
}

void WorldMapDialog::DrawArrows() {
  // removeItem gives ownership back to the caller, so each item must be deleted here, and the list
  // cleared before new ones are added.
  for (QGraphicsItem* item : drawn_) {
    scene_->removeItem(item);
    delete item;
  }
  drawn_.clear();
  arrows_.clear();
  for (const editing::BoardLink& link : links_) {
    const QGraphicsItem* from = Item(link.from);
    if (!from) continue;
    const QRectF fromBox = from->sceneBoundingRect();
    const QGraphicsItem* to = link.missing ? nullptr : Item(link.to);
    // A missing board is a red mark beside the board its passage is on.
    const QPointF target = to ? to->sceneBoundingRect().center()
                              : fromBox.topRight() + QPointF(40, fromBox.height() / 2);
    QPointF start = Edge(fromBox, target);
    QPointF end = to ? Edge(to->sceneBoundingRect(), start) : target;
    // A little to the right of its way, so the two ways between boards stay apart.
    const QLineF way(start, end);
    if (way.length() > 0) {
      // Qt's angles run counterclockwise, so minus 90 is the right-hand side: a line going east
      // shifts 5 down, its return going west 5 up, leaving them 10 apart. A line of no length has
      // no direction and is not shifted.
      const QPointF aside = QLineF::fromPolar(5, way.angle() - 90).p2();
      start += aside;
      end += aside;
    }
    const QPen pen(ColourOf(link), 2);
    drawn_.push_back(scene_->addLine(QLineF(start, end), pen));
    // The head's two sides run 10 units back from the tip, 25 degrees to either side of the line.
    const QLineF back(end, start);
    const QLineF head1 = QLineF::fromPolar(10, back.angle() + 25).translated(end);
    const QLineF head2 = QLineF::fromPolar(10, back.angle() - 25).translated(end);
    drawn_.push_back(
        scene_->addPolygon(QPolygonF({end, head1.p2(), head2.p2()}), pen, QBrush(ColourOf(link))));
    const QString tag =
        link.missing ? QString("P to board %1 (missing)").arg(link.to) : LetterOf(link.kind);
    QGraphicsSimpleTextItem* text = scene_->addSimpleText(tag);
    text->setBrush(ColourOf(link));
    text->setPos((start + end) / 2);
    drawn_.push_back(text);
    // Relies on the three pushes above being the line, the head and the tag. The boards keep the
    // default z of 0, so arrows are drawn over them.
    for (QGraphicsItem* item : {drawn_.end()[-3], drawn_.end()[-2], drawn_.end()[-1]})
      item->setZValue(1);
    arrows_.push_back({link, link.missing});
  }
}

}  // namespace tessaly
