// The text box of a program: line numbers in a margin, the lines with findings marked in
// it and behind their text, the highlighting of each line by what its parts are.
#pragma once

#include <QPlainTextEdit>
#include <QSyntaxHighlighter>
#include <map>

namespace tessaly {

class ProgramHighlighter : public QSyntaxHighlighter {
 public:
  explicit ProgramHighlighter(QTextDocument* document);

 protected:
  void highlightBlock(const QString& text) override;
};

class ProgramTextEdit : public QPlainTextEdit {
 public:
  explicit ProgramTextEdit(QWidget* parent = nullptr);
  // Lines (from 0) with what was found on them; the others are left unmarked.
  void MarkLines(std::map<int, QString> found);
  const std::map<int, QString>& MarkedLines() const { return marked_; }
  // Puts the cursor at the start of a line (from 0) and shows it.
  void GoToLine(int line);
  int MarginWidth() const;
  // What a tooltip at a point of the text shows: the finding of its line, and what the
  // word there does; empty for neither.
  QString ToolTipAt(const QPoint& point);
  void PaintMargin(QPaintEvent* event);

 protected:
  void resizeEvent(QResizeEvent* event) override;
  bool event(QEvent* event) override;

 private:
  QWidget* margin_;
  std::map<int, QString> marked_;
};

}  // namespace tessaly
