/*
 * Lets the player edit a copy of the key bindings, which leaves the window only through
 * onAccepted. A click on a key button starts a capture, and the event filter on that button takes
 * the next key press into the copy. Show then redraws captions, conflict notes and button states
 * from the copy, so each change of the copy or of the capture must be followed by it. At most one
 * capture runs at a time; its action's index is in capturing_, -1 when there is none.
 */
#include "desktop/keys_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace tessaly {

namespace {

// Keys kept for what they already do: closing windows and the window's own commands.
bool IsReservedKey(int key) {
  // Escape is not listed because the event filter handles it earlier, as the way to cancel a
  // capture.
  return key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_F11 ||
         key == Qt::Key_F12 || key == Qt::Key_Tab;
}

}  // namespace

KeysWindow::KeysWindow(const KeyBindings& current, QWidget* parent)
    : QDialog(parent), bindings_(current) {
  setWindowTitle("Keys");
  setObjectName("frmKeys");
  auto* grid = new QGridLayout;
  int row = 0;
  for (const GameActionInfo& info : GameActions()) {
    const int index = static_cast<int>(info.action);
    auto* button = new QPushButton(this);
    button->setObjectName(QString("cmdKey") + info.name);
    button->setMinimumWidth(120);
    button->installEventFilter(this);
    connect(button, &QPushButton::clicked, this, [this, info] { StartCapture(info.action); });
    notes_[index] = new QLabel(this);
    notes_[index]->setStyleSheet("color: #b00000");
    keys_[index] = button;
    grid->addWidget(new QLabel(info.caption, this), row, 0);
    grid->addWidget(button, row, 1);
    grid->addWidget(notes_[index], row, 2);
    ++row;
  }
  hint_ = new QLabel(
      "Click a key, then press the key to use instead. Enter and Escape keep "
      "their meaning.",
      this);
  hint_->setWordWrap(true);
  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  defaults_ = buttons->addButton(QDialogButtonBox::RestoreDefaults);
  ok_ = buttons->button(QDialogButtonBox::Ok);
  for (QPushButton* button : {ok_, defaults_, buttons->button(QDialogButtonBox::Cancel)})
    button->setAutoDefault(false);
  connect(defaults_, &QPushButton::clicked, this, [this] { Edit(KeyBindings::Defaults()); });
  connect(buttons, &QDialogButtonBox::accepted, this, [this] {
    // The dialog is closed before the callback gets the keys; a callback left unset is skipped.
    accept();
    if (onAccepted) onAccepted(bindings_);
  });
  connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addWidget(hint_);
  layout->addWidget(buttons);
  // Must come last: Show writes to the buttons and labels made above.
  Show();
}

void KeysWindow::Edit(const KeyBindings& bindings) {
  bindings_ = bindings;
  capturing_ = -1;
  Show();
}

void KeysWindow::StartCapture(GameAction action) {
  capturing_ = static_cast<int>(action);
  // Show comes before the prompt is set: if another button was waiting for a key, it gets its key
  // name back.
  Show();
  keys_[capturing_]->setText("Press a key…");
  keys_[capturing_]->setFocus();
}

bool KeysWindow::eventFilter(QObject* watched, QEvent* event) {
  // The test for a running capture comes first, as -1 is no valid index.
  if (capturing_ < 0 || watched != keys_[capturing_] || event->type() != QEvent::KeyPress)
    return QDialog::eventFilter(watched, event);
  const auto* press = static_cast<QKeyEvent*>(event);
  const int key = press->key();
  if (key == Qt::Key_Escape) {
    capturing_ = -1;
  } else if (!IsReservedKey(key) && key != 0 && key != Qt::Key_unknown) {
    const int keypad =
        press->modifiers().testFlag(Qt::KeypadModifier) ? static_cast<int>(Qt::KeypadModifier) : 0;
    // The key is not taken from an action that already has it; both stay bound to it, and Show
    // marks them and disables OK.
    bindings_.Set(static_cast<GameAction>(capturing_), key | keypad);
    capturing_ = -1;
  }
  // After a reserved or unknown key the capture is still on, so the button keeps its prompt and
  // waits for another.
  Show();
  // The press ends here, so Escape cancels the capture without closing the dialog and Space does
  // not click the button.
  return true;
}

void KeysWindow::Show() {
  const std::vector<GameAction> conflicts = bindings_.Conflicts();
  for (const GameActionInfo& info : GameActions()) {
    const int index = static_cast<int>(info.action);
    if (index != capturing_) keys_[index]->setText(KeyName(bindings_.Key(info.action)));
    QString other;
    for (const GameActionInfo& rival : GameActions())
      if (rival.action != info.action && bindings_.Key(info.action) != 0 &&
          bindings_.Key(rival.action) == bindings_.Key(info.action))
        other = rival.caption;
    // With three actions on one key, the note names only the last rival in table order.
    notes_[index]->setText(other.isEmpty() ? QString() : "also " + other);
  }
  ok_->setEnabled(conflicts.empty() && capturing_ < 0);
  defaults_->setEnabled(!(bindings_ == KeyBindings::Defaults()));
}

}  // namespace tessaly
