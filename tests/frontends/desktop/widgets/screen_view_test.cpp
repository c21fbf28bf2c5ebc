/*
 * Checks where the view places the 600 by 468 screen in a window and how a frame of palette
 * indices becomes an image. Placement needs only a resize, while the picture test draws into a
 * Screen and hands its frame to Present. FrameImage is then driven directly, because its Update
 * returns the rectangle that changed.
 */
#include "desktop/screen_view.h"

#include <gtest/gtest.h>

#include "desktop/frame_image.h"
#include "pixels/screen.h"

namespace tessaly {
namespace {

TEST(ScreenView, ScalesByTheLargestWholeFactorAndCentres) {
  ScreenView view;
  // A window never makes the screen this small; the view still centres it.
  view.setMinimumSize(0, 0);
  struct Case {
    int width, height, factor;
    QPoint origin;
  };
  // The smaller of the two whole quotients decides: 1920 / 600 gives 3 but 1080 / 468 gives 2, so
  // the origin is ((1920 - 1200) / 2, (1080 - 936) / 2) = (360, 72). The factor stays at 1 for 500
  // by 400, which makes the origin negative.
  for (const Case c : {Case{600, 468, 1, {0, 0}}, Case{1250, 1000, 2, {25, 32}},
                       Case{1920, 1080, 2, {360, 72}}, Case{500, 400, 1, {-50, -34}}}) {
    view.resize(c.width, c.height);
    EXPECT_EQ(view.ScaleFactor(), c.factor) << c.width;
    EXPECT_EQ(view.ScreenRect(), QRect(c.origin, QSize(600 * c.factor, 468 * c.factor)));
  }
}

TEST(ScreenView, PresentsTheFrameTopDownThroughThePalette) {
  ScreenView view;
  auto screen = std::make_unique<Screen>();
  PutPixelAll(*screen, 0, 0, 12);
  PutPixelAll(*screen, 599, 467, 14);
  view.Present(screen->FrameAll, kPalette);
  const QImage& image = view.ScreenImage();
  EXPECT_EQ(image.format(), QImage::Format_Indexed8);
  EXPECT_EQ(image.pixel(0, 0), qRgb(255, 96, 96));
  EXPECT_EQ(image.pixel(599, 467), qRgb(255, 255, 0));
  EXPECT_EQ(image.pixel(1, 0), qRgb(1, 0, 0));
  // The same frame again changes nothing.
  FrameImage converted;
  EXPECT_EQ(converted.Update(screen->FrameAll, kPalette), QRect(0, 0, 600, 468));
  EXPECT_TRUE(converted.Update(screen->FrameAll, kPalette).isEmpty());
  PutPixelAll(*screen, 30, 40, 9);
  PutPixelAll(*screen, 20, 50, 9);
  // One rectangle bounds both changed pixels: x runs from 20 to 30 and y from 40 to 50, hence 11
  // by 11.
  EXPECT_EQ(converted.Update(screen->FrameAll, kPalette), QRect(20, 40, 11, 11));
  EXPECT_EQ(converted.image().pixel(20, 50), qRgb(96, 96, 255));
  EXPECT_EQ(converted.image().pixel(21, 50), qRgb(1, 0, 0));
  // Another palette redraws every pixel.
  Palette grey = kPalette;
  // No index in the frame changes here, so comparing frames alone would miss it.
  grey[0] = {50, 50, 50};
  EXPECT_EQ(converted.Update(screen->FrameAll, grey), QRect(0, 0, 600, 468));
  EXPECT_EQ(converted.image().pixel(21, 50), qRgb(50, 50, 50));
}

TEST(ScreenView, TheTitlePictureGivesWayToTheGame) {
  ScreenView view;
  EXPECT_TRUE(view.TitlePictureShown());
  view.HideTitlePicture();
  EXPECT_FALSE(view.TitlePictureShown());
}

}  // namespace
}  // namespace tessaly
