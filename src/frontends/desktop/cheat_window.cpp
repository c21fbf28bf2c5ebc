/*
 * Runs a one-line prompt whose text becomes a game command. Keys reach the event filter before the
 * text box: Enter carries out the text, Escape drops it, and both end in Finish. Closing the
 * window by its frame goes through closeEvent instead. Each way out sets GameActive again; nothing
 * here clears it, so that is left to whoever calls Open.
 */
#include "desktop/cheat_window.h"

#include <QCloseEvent>
#include <QFontDatabase>
#include <QKeyEvent>
#include <QLineEdit>

#include "desktop/twips_layout.h"
#include "play/cheat_commands.h"
#include "state/game.h"

namespace tessaly {

CheatWindow::CheatWindow(Game& game, QWidget* parent) : QWidget(parent, Qt::Window), game_(game) {
  setWindowTitle("Cheat");
  Text1 = new QLineEdit(this);
  Text1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Text1->installEventFilter(this);
  const int width = TwipsToPixels(4635);
  const int height = std::max(TwipsToPixels(315), Text1->sizeHint().height());
  Text1->setGeometry(0, 0, width, height);
  resize(width, height);
}

void CheatWindow::Open() {
  Text1->clear();
  show();
  raise();
  activateWindow();
  Text1->setFocus();
}

bool CheatWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched != Text1 || event->type() != QEvent::KeyPress)
    return QWidget::eventFilter(watched, event);
  const int key = static_cast<QKeyEvent*>(event)->key();
  if (key == Qt::Key_Return || key == Qt::Key_Enter) {
    // The text is copied first because Finish empties the box, and onClosed still needs the
    // command.
    const std::string typed = Text1->text().toLatin1().toStdString();
    EnterCheat(game_, typed);
    Finish(typed);
    return true;
  }
  if (key == Qt::Key_Escape) {
    Finish({});
    return true;
  }
  return false;
}

void CheatWindow::closeEvent(QCloseEvent* event) {
  Text1->clear();
  game_.state.GameActive = true;
  // A window already hidden closes again as the program ends: nothing was typed then.
  if (onClosed && isVisible()) onClosed({});
  event->accept();
}

void CheatWindow::Finish(const std::string& typed) {
  Text1->clear();
  // Hiding does not raise a close event, so onClosed runs once per closing.
  hide();
  game_.state.GameActive = true;
  if (onClosed) onClosed(typed);
}

}  // namespace tessaly
