/*
 * Builds a small window of fixed-pitch text and a Close button, placing both at set positions and
 * then moving the button down if the font makes the text too tall.
 */
#include "desktop/about_window.h"

#include <QFontDatabase>
#include <QLabel>
#include <QPushButton>

#include "desktop/twips_layout.h"

namespace tessaly {

AboutWindow::AboutWindow(QWidget* parent) : QWidget(parent, Qt::Window) {
  setWindowTitle("About Tessaly");
  Label1 = new QLabel(".:[ Tessaly ]:.\nA player for QOR worlds\nVersion " TESSALY_VERSION, this);
  Label1->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  Label1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  Command1 = new QPushButton("Close", this);
  PlaceTwips(*Label1, 60, 60, 5595, 1215);
  PlaceTwips(*Command1, 2160, 1380, 1395, 315);
  // The button stays below the text however tall the font makes it.
  if (Command1->y() < Label1->geometry().bottom() + 4)
    Command1->move(Command1->x(), Label1->geometry().bottom() + 4);
  SizeWindowTwips(*this, 5715, 1740);
  // The button hides the window and does not destroy it, so it can be shown again.
  connect(Command1, &QPushButton::clicked, this, &QWidget::hide);
}

}  // namespace tessaly
