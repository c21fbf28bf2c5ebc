// picScreen and picMainScreen in one widget: the title picture until the first board is
// drawn, then the presented frame, scaled by a whole factor and centred on black.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

#include "desktop/frame_image.h"
#include "state/platform_seams.h"

namespace tessaly {

class ScreenView : public QWidget, public ScreenSink {
 public:
  explicit ScreenView(QWidget* parent = nullptr);

  void Present(const Frame& frame, const Palette& palette) override;
  void HideTitlePicture() override;

  bool TitlePictureShown() const { return titleShown_; }
  const QImage& ScreenImage() const { return frame_.image(); }
  // The chosen whole factor, or with none chosen (0) the largest at which the screen fits the
  // widget; never more than fits, and 1 at least.
  int ScaleFactor() const;
  void SetChosenScale(int factor);
  int ChosenScale() const { return chosenScale_; }
  QRect ScreenRect() const;
  QSize sizeHint() const override;

  // Receives every key press (down true) and release that reaches the widget.
  std::function<void(QKeyEvent&, bool down)> onKey;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void keyReleaseEvent(QKeyEvent* event) override;
  bool focusNextPrevChild(bool) override { return false; }

 private:
  QImage title_;
  FrameImage frame_;
  bool titleShown_ = true;
  int chosenScale_ = 0;
};

}  // namespace tessaly
