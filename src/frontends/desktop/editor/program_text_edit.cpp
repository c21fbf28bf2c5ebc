/*
 * A plain text box with a painted margin, coloured parts and tooltips for one program. The
 * highlighter colours each line by the spans found in it, while MarkLines() takes the findings and
 * keeps them in marked_, which the line backgrounds, the margin and the tooltips all draw on. The
 * margin is a child widget lying in space kept free at the left of the viewport; it has no logic
 * of its own and calls back into the editor for its width and painting. Lines are block numbers
 * from 0, shown from 1.
 */
#include "desktop/editor/program_text_edit.h"

#include <QFontDatabase>
#include <QHelpEvent>
#include <QPainter>
#include <QTextBlock>
#include <QToolTip>

#include "desktop/cp437_text.h"
#include "editing/program_spans.h"
#include "language/hover.h"

namespace tessaly {
namespace {

QTextCharFormat FormatOf(editing::SpanKind kind) {
  using K = editing::SpanKind;
  QTextCharFormat format;
  switch (kind) {
    case K::kName:
      format.setForeground(QColor(0x00, 0x70, 0x70));
      format.setFontWeight(QFont::Bold);
      break;
    case K::kLabel:
    case K::kChoice:
      format.setForeground(QColor(0x90, 0x30, 0x00));
      format.setFontWeight(QFont::Bold);
      break;
    case K::kComment:
      format.setForeground(QColor(0x70, 0x70, 0x70));
      format.setFontItalic(true);
      break;
    case K::kCommand:
      format.setForeground(QColor(0x00, 0x30, 0xB0));
      format.setFontWeight(QFont::Bold);
      break;
    case K::kMessage:
      format.setForeground(QColor(0x90, 0x30, 0x00));
      break;
    case K::kDirection:
      format.setForeground(QColor(0x00, 0x80, 0x20));
      break;
    case K::kArgument:
      format.setForeground(QColor(0x30, 0x30, 0x30));
      break;
    // Plain text keeps the empty format, and so the box's own colour.
    case K::kText:
      break;
  }
  return format;
}

// Painting is handed to the editor because the block geometry it needs is protected in
// QPlainTextEdit.
class Margin : public QWidget {
 public:
  explicit Margin(ProgramTextEdit* editor) : QWidget(editor), editor_(editor) {}
  QSize sizeHint() const override { return QSize(editor_->MarginWidth(), 0); }

 protected:
  void paintEvent(QPaintEvent* event) override { editor_->PaintMargin(event); }

 private:
  ProgramTextEdit* editor_;
};

}  // namespace

ProgramHighlighter::ProgramHighlighter(QTextDocument* document) : QSyntaxHighlighter(document) {}

// Each line is split by itself and no block state is kept, so an edit never changes the colours of
// other lines.
void ProgramHighlighter::highlightBlock(const QString& text) {
  // One code page character a character of the text, so the spans' places are the text's.
  for (const editing::Span& span : editing::ProgramSpans(Cp437Bytes(text)))
    setFormat(span.start, span.length, FormatOf(span.kind));
}

ProgramTextEdit::ProgramTextEdit(QWidget* parent)
    : QPlainTextEdit(parent), margin_(new Margin(this)) {
  setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  setLineWrapMode(QPlainTextEdit::NoWrap);
  // A tab is no character of the code page's programs: Tab moves on, as in the other boxes.
  setTabChangesFocus(true);
  // The document given as parent owns the highlighter, so no pointer is kept.
  new ProgramHighlighter(document());
  // Another digit in the line count widens the margin, so the space reserved for it is set anew.
  connect(this, &QPlainTextEdit::blockCountChanged,
          [this] { setViewportMargins(MarginWidth(), 0, 0, 0); });
  // A scroll moves the margin's pixels along with the text; any other update repaints just the
  // strip beside the changed area.
  connect(this, &QPlainTextEdit::updateRequest, [this](const QRect& rect, int dy) {
    if (dy != 0)
      margin_->scroll(0, dy);
    else
      margin_->update(0, rect.y(), margin_->width(), rect.height());
  });
  setViewportMargins(MarginWidth(), 0, 0, 0);
}

int ProgramTextEdit::MarginWidth() const {
  // Starting from 2 leaves room for one digit more than the count has: 9 lines give 2, 10 give 3
  // and 100 give 4.
  int digits = 2;
  for (int n = std::max(1, blockCount()); n >= 10; n /= 10) ++digits;
  return 8 + fontMetrics().horizontalAdvance(QLatin1Char('9')) * digits;
}

void ProgramTextEdit::resizeEvent(QResizeEvent* event) {
  QPlainTextEdit::resizeEvent(event);
  const QRect area = contentsRect();
  margin_->setGeometry(QRect(area.left(), area.top(), MarginWidth(), area.height()));
}

// `point` is in viewport coordinates. The finding of the line comes first, then the word's tip,
// with an empty line between them when both exist.
QString ProgramTextEdit::ToolTipAt(const QPoint& point) {
  const QTextCursor cursor = cursorForPosition(point);
  const QTextBlock block = cursor.block();
  QStringList parts;
  if (const auto found = marked_.find(block.blockNumber()); found != marked_.end())
    parts << found->second;
  // The point's character, or the one before it where the point is nearer its right edge.
  const std::string line = Cp437Bytes(block.text());
  const auto at = static_cast<std::size_t>(cursor.positionInBlock());
  auto tip = language::ProgramWordTip(line, at);
  if (!tip && at > 0) tip = language::ProgramWordTip(line, at - 1);
  if (tip) parts << QString::fromStdString(*tip);
  return parts.join("\n\n");
}

bool ProgramTextEdit::event(QEvent* event) {
  if (event->type() != QEvent::ToolTip) return QPlainTextEdit::event(event);
  const auto* help = static_cast<QHelpEvent*>(event);
  // Maps from the global position because the event's own one is relative to this widget, whose
  // origin lies left of the viewport by the margin.
  const QString tip = ToolTipAt(viewport()->mapFromGlobal(help->globalPos()));
  if (tip.isEmpty())
    QToolTip::hideText();
  else
    QToolTip::showText(help->globalPos(), tip, this);
  return true;
}

void ProgramTextEdit::PaintMargin(QPaintEvent* event) {
  QPainter painter(margin_);
  painter.fillRect(event->rect(), palette().color(QPalette::AlternateBase));
  QTextBlock block = firstVisibleBlock();
  // The first visible block can begin above the viewport, so this may be negative; later tops
  // follow by adding up heights.
  int top = qRound(blockBoundingGeometry(block).translated(contentOffset()).top());
  while (block.isValid() && top <= event->rect().bottom()) {
    const int height = qRound(blockBoundingRect(block).height());
    if (block.isVisible()) {
      const bool found = marked_.count(block.blockNumber()) > 0;
      painter.setPen(found ? QColor(0xB0, 0x00, 0x20) : palette().color(QPalette::PlaceholderText));
      QFont font = painter.font();
      // Set for every line, since the painter would otherwise keep the bold of a marked line for
      // those after it.
      font.setBold(found);
      painter.setFont(font);
      painter.drawText(0, top, margin_->width() - 4, height, Qt::AlignRight,
                       QString::number(block.blockNumber() + 1));
    }
    block = block.next();
    top += height;
  }
}

// Replaces all earlier marks, so an empty map clears them. Extra selections are not part of the
// document: marking leaves the text and its undo history alone.
void ProgramTextEdit::MarkLines(std::map<int, QString> found) {
  marked_ = std::move(found);
  QList<QTextEdit::ExtraSelection> selections;
  for (const auto& [line, what] : marked_) {
    const QTextBlock block = document()->findBlockByNumber(line);
    // A line the text no longer has gets no background, though its entry stays in marked_.
    if (!block.isValid()) continue;
    QTextEdit::ExtraSelection selection;
    selection.format.setBackground(QColor(0xFF, 0xE4, 0xE4));
    // The cursor selects nothing; this property is what stretches the background over the whole
    // line.
    selection.format.setProperty(QTextFormat::FullWidthSelection, true);
    selection.format.setToolTip(what);
    selection.cursor = QTextCursor(block);
    selections.append(selection);
  }
  setExtraSelections(selections);
  // The margin is a widget of its own and needs its own repaint to show the new marks.
  margin_->update();
}

// A line past the end is ignored, leaving cursor and focus where they were.
void ProgramTextEdit::GoToLine(int line) {
  const QTextBlock block = document()->findBlockByNumber(line);
  if (!block.isValid()) return;
  setTextCursor(QTextCursor(block));
  centerCursor();
  setFocus();
}

}  // namespace tessaly
