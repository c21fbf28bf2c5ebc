/*
 * Edits a copy of one creature's program as text and writes it to the document only on accept.
 * Typing restarts a short timer; when it runs out, Recheck() sends the text to the checker and
 * shows the result both in the findings list and on the lines of the text box. Choosing another
 * creature's program only replaces the text in the box. Text is turned from code page bytes on the
 * way in and back to them for each check and for the final SetProgram(). Boards and slots count
 * from 1, lines from 0.
 */
#include "desktop/editor/program_editor.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFormLayout>
#include <QLabel>
#include <QListWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <map>

#include "desktop/cp437_text.h"
#include "desktop/editor/dialog_parts.h"
#include "desktop/editor/program_text_edit.h"
#include "editing/creature_editing.h"
#include "editing/document_checks.h"
#include "editing/element_defaults.h"

namespace tessaly {
namespace {

constexpr int kPauseBeforeCheck = 300;  // ms of no typing

QString Numbers(const std::vector<int>& list) {
  QStringList numbers;
  for (int s : list) numbers << QString::number(s);
  return numbers.join(QStringLiteral(", "));
}

// Board and slot count from 1 and the arrays from 0, hence the subtraction here and wherever
// creatures are looked up.
QString Title(const editing::WorldDocument& document, int board, int slot) {
  const Creature& c = document.game().creatures[board - 1][slot - 1];
  return QObject::tr("Program of %1 %2 on board %3")
      .arg(QString::fromStdString(editing::ElementTitle(static_cast<std::uint8_t>(c.ID))).toLower())
      .arg(slot)
      .arg(board);
}

}  // namespace

ProgramEditor::ProgramEditor(editing::WorldDocument& document, int board, int slot, QWidget* parent)
    : QDialog(parent), document_(document), board_(board), slot_(slot), pause_(new QTimer(this)) {
  setWindowTitle(Title(document, board, slot));
  text = new ProgramTextEdit(this);
  // The text goes in before textChanged is connected, so loading it does not start the timer; the
  // Recheck() at the end of the constructor gives the first findings.
  text->setPlainText(
      Cp437Text(document.game().creatures[board - 1][slot - 1].Code, LineEnds::CarriageReturn));
  findings = new QListWidget(this);
  findings->setMaximumHeight(120);
  findings->setWordWrap(true);
  sharing = new QLabel(this);
  // A long list of sharers wraps rather than widening the dialog past the screen.
  sharing->setWordWrap(true);
  changeSharers = new QCheckBox(tr("Change the program of those that share it too"), this);
  changeSharers->setChecked(true);
  const std::vector<int> sharers = editing::ProgramSharers(document, board, slot);
  sharing->setText(sharers.empty()
                       ? tr("No other creature shares this program.")
                       : tr("Shared with creatures %1 of this board.").arg(Numbers(sharers)));
  // The box stays checked while hidden, so accept() passes true when there are no sharers.
  changeSharers->setVisible(!sharers.empty());
  refusal = MakeRefusalLine(this);
  // Creates bindTo, so it has to run before the layout below takes that box in.
  OfferPrograms();

  pause_->setSingleShot(true);
  pause_->setInterval(kPauseBeforeCheck);
  connect(pause_, &QTimer::timeout, this, &ProgramEditor::Recheck);
  // Starting a running timer begins its interval again, so the check waits until typing has
  // stopped for the whole pause.
  connect(text, &QPlainTextEdit::textChanged, pause_, qOverload<>(&QTimer::start));
  connect(findings, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { text->GoToLine(item->data(Qt::UserRole).toInt()); });

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sharing);
  layout->addWidget(changeSharers);
  auto* bindRow = new QFormLayout;
  bindRow->addRow(tr("&Share the program of"), bindTo);
  layout->addLayout(bindRow);
  layout->addWidget(text, 1);
  layout->addWidget(new QLabel(tr("Findings"), this));
  layout->addWidget(findings);
  layout->addWidget(refusal);
  layout->addWidget(MakeOkCancel(this));
  resize(640, 520);
  Recheck();
}

// The other programs of the board that this creature could share: those of its own kind.
void ProgramEditor::OfferPrograms() {
  bindTo = new QComboBox(this);
  // Slots count from 1, so 0 is free to mean no other creature.
  bindTo->addItem(tr("(its own)"), 0);
  const auto& creatures = document_.game().creatures[board_ - 1];
  const Creature& own = creatures[slot_ - 1];
  for (int s = 1; s <= static_cast<int>(creatures.size()); ++s) {
    const Creature& c = creatures[s - 1];
    // Leaves out this creature, dead ones, other kinds, empty programs, and those whose text
    // equals its own, where choosing would change nothing.
    if (s == slot_ || c.Dead || c.ID != own.ID || c.Code.empty() || c.Code == own.Code) continue;
    // Only the first line is shown as a hint; without a carriage return find gives npos and substr
    // takes the whole program.
    const QString first = Cp437Text(c.Code.substr(0, c.Code.find('\r')), LineEnds::CarriageReturn);
    bindTo->addItem(tr("%1: %2").arg(s).arg(first), s);
  }
  bindTo->setEnabled(bindTo->count() > 1);
  // activated comes only from the user's choice, not from filling the box. The text put in counts
  // as a change, so it is checked after the usual pause.
  connect(bindTo, qOverload<int>(&QComboBox::activated), this, [this](int index) {
    const int other = bindTo->itemData(index).toInt();
    if (other == 0) return;
    text->setPlainText(Cp437Text(document_.game().creatures[board_ - 1][other - 1].Code,
                                 LineEnds::CarriageReturn));
  });
}

void ProgramEditor::Recheck() {
  // A direct call makes a waiting check needless, so the timer is stopped.
  pause_->stop();
  const auto found =
      editing::CheckProgramText(document_, board_, slot_, Cp437Bytes(text->toPlainText()));
  findings->clear();
  std::map<int, QString> lines;
  for (const editing::ProgramFinding& f : found) {
    const QString what = QString::fromStdString(f.what);
    auto* item = new QListWidgetItem(tr("Line %1: %2").arg(f.line + 1).arg(what), findings);
    item->setData(Qt::UserRole, f.line);
    QString& onLine = lines[f.line];
    // Several findings on a line get a row each in the list but share one marked entry, joined by
    // line breaks.
    onLine = onLine.isEmpty() ? what : onLine + QLatin1Char('\n') + what;
  }
  text->MarkLines(std::move(lines));
}

void ProgramEditor::GoToLine(int line) {
  text->GoToLine(line);
}

void ProgramEditor::accept() {
  // Findings do not hold the author back here; only a refusal from SetProgram() does, and then the
  // dialog stays open with the text as typed.
  const Status done = editing::SetProgram(document_, board_, slot_, Cp437Bytes(text->toPlainText()),
                                          changeSharers->isChecked());
  if (!done) {
    ShowRefusal(refusal, QString::fromStdString(done.reason()));
    return;
  }
  QDialog::accept();
}

}  // namespace tessaly
