/*
 * Shows one creature record, picked by two scroll bars for board and slot, with its code in one
 * box and its fields in another. The scroll bars, the timer and the show event all lead to
 * changescroll, which reads the record afresh and updates everything. The timer runs only between
 * the show and hide events. The check box is the one control that changes the game, and it reports
 * this through onChanged.
 */
#include "desktop/debug_window.h"

#include <QCheckBox>
#include <QFontDatabase>
#include <QLabel>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextDocument>
#include <QTimer>
#include <algorithm>

#include "desktop/cp437_text.h"
#include "desktop/debug_fields.h"
#include "desktop/twips_layout.h"
#include "state/game.h"

namespace tessaly {

namespace {

QPlainTextEdit* MakeTextBox(QWidget* parent, const QFont& font) {
  auto* box = new QPlainTextEdit(parent);
  box->setReadOnly(true);
  box->setFont(font);
  box->setLineWrapMode(QPlainTextEdit::NoWrap);
  box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  return box;
}

QScrollBar* MakeScrollBar(QWidget* parent, int maximum) {
  auto* bar = new QScrollBar(Qt::Horizontal, parent);
  // The range starts at 1, so neither board 0 nor slot 0 can be chosen.
  bar->setRange(1, maximum);
  bar->setValue(1);
  return bar;
}

// Tall enough for every field of a record, the empty line after the last and one spare (the
// box keeps a line for its partial last row), so none hides below the edge.
void GrowToHoldEveryField(QPlainTextEdit& box) {
  const std::string fields = CreatureFieldText(Creature{});
  // A record gives 25 lines, each with one line feed, so the box gets room for 27.
  const int lines = static_cast<int>(std::count(fields.begin(), fields.end(), '\n')) + 2;
  const int margins = 2 * (box.frameWidth() + static_cast<int>(box.document()->documentMargin()));
  const int needed = lines * box.fontMetrics().lineSpacing() + margins;
  if (box.height() < needed) box.resize(box.width(), needed);
}

QString Number(int value) {
  return QString::fromStdString(DebugNumber(value));
}

}  // namespace

DebugWindow::DebugWindow(Game& game, QWidget* parent) : QWidget(parent, Qt::Window), game_(game) {
  setWindowTitle("Debug - Current Board = 0");
  Text1 = MakeTextBox(this, QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text2 = MakeTextBox(this, font());
  Label1 = new QLabel("Board number", this);
  Label4 = new QLabel("1", this);
  HScroll1 = MakeScrollBar(this, 100);
  Label2 = new QLabel("Object number", this);
  Label3 = new QLabel("1", this);
  HScroll2 = MakeScrollBar(this, 255);
  Check1 = new QCheckBox("Execution enabled", this);
  // Set before the signal is connected, so taking over the game's present state does not call
  // onChanged.
  Check1->setChecked(game_.loop.executionEnabled);
  Timer1 = new QTimer(this);
  Timer1->setInterval(100);
  Layout();

  connect(HScroll1, &QScrollBar::valueChanged, this, [this] { changescroll(); });
  connect(HScroll2, &QScrollBar::valueChanged, this, [this] { changescroll(); });
  connect(Timer1, &QTimer::timeout, this, [this] { changescroll(); });
  connect(Check1, &QCheckBox::toggled, this, [this](bool checked) {
    game_.loop.executionEnabled = checked;
    if (onChanged) onChanged();
  });
}

void DebugWindow::Layout() {
  PlaceTwips(*Text1, 60, 60, 4755, 2295);
  PlaceTwips(*Text2, 60, 2400, 4755, 4515);
  // This must follow the placing of Text2, which sets the height that is grown here.
  GrowToHoldEveryField(*Text2);
  PlaceTwips(*Label1, 5220, 180, 1260, 375);
  PlaceTwips(*Label4, 6480, 180, 795, 375);
  PlaceTwips(*HScroll1, 5040, 600, 2175, 315);
  PlaceTwips(*Label2, 5220, 1200, 1260, 435);
  PlaceTwips(*Label3, 6480, 1200, 795, 375);
  PlaceTwips(*HScroll2, 4980, 1560, 2295, 375);
  PlaceTwips(*Check1, 5040, 3240, 2115, 435);
  // A caption wider than its box pushes the number beside it to the right.
  for (auto [caption, number] : {std::pair{Label1, Label4}, std::pair{Label2, Label3}}) {
    // The number is moved only when the caption would reach it, and it keeps its own height on the
    // window.
    const int right = caption->geometry().right() + 4;
    if (number->x() < right) number->move(right, number->y());
  }
  SizeWindowTwips(*this, 7500, 6975);
}

void DebugWindow::SetTextKept(QPlainTextEdit& box, std::string& shown, const std::string& text) {
  // Both the box and its remembered text start empty, so an empty first text rightly changes
  // nothing. Writing to a box by another route would leave `shown` stale and could hold back a
  // needed update.
  if (text == shown) return;
  shown = text;
  box.setPlainText(Cp437Text(text));
}

void DebugWindow::changescroll() {
  const int b = HScroll1->value();
  const int s = HScroll2->value();
  // A copy of the record, so both boxes show the same moment.
  const Creature r = game_.creature(b, s);
  // Code lines end in a bare carriage return; mode 0 makes each a CR LF, which Cp437Text then
  // reads as one line end.
  SetTextKept(*Text1, codeShown_, ConvertLineEnds(r.Code, 0));
  SetTextKept(*Text2, fieldsShown_, CreatureFieldText(r));
  Label3->setText(Number(s));
  Label4->setText(Number(b));
  setWindowTitle(QString::fromStdString(DebugCaption(game_.state.CurrentBoard)));
}

// Nothing is refreshed while nobody can see it.
void DebugWindow::showEvent(QShowEvent*) {
  // Refreshed at once, as the timer's first tick comes only after a full interval.
  changescroll();
  Timer1->start();
}

void DebugWindow::hideEvent(QHideEvent*) {
  Timer1->stop();
}

}  // namespace tessaly
