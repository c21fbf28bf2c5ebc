#include "support/golden_world.h"

#include <string_view>

namespace tessaly::testing {

namespace {

void FillRect(FixtureBoard& b, int x0, int y0, int x1, int y1, int element, int colour) {
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) b.SetTile(x, y, element, colour);
}

void Frame(FixtureBoard& b, int x0, int y0, int x1, int y1, int element, int colour) {
  FillRect(b, x0, y0, x1, y0, element, colour);
  FillRect(b, x0, y1, x1, y1, element, colour);
  FillRect(b, x0, y0, x0, y1, element, colour);
  FillRect(b, x1, y0, x1, y1, element, colour);
}

void Text(FixtureBoard& b, int x, int y, int element, std::string_view text) {
  for (char c : text) b.SetTile(x++, y, element, static_cast<unsigned char>(c));
}

void Creature(FixtureBoard& b, int element, int colour, int x, int y, int p1 = 0, int stepX = 0,
              int stepY = 0) {
  FixtureCreature c;
  c.x = x;
  c.y = y;
  c.p1 = p1;
  c.stepX = stepX;
  c.stepY = stepY;
  b.AddCreatureOn(element, colour, c);
}

void TitleRoom(FixtureBoard& b) {
  Frame(b, 3, 2, 26, 8, 31, 0x0B);  // a line frame, with a line running off to the edge
  FillRect(b, 15, 8, 15, 12, 31, 0x0B);
  FillRect(b, 1, 12, 15, 12, 31, 0x0B);
  Text(b, 9, 4, 53, " TESSALY ");
  Text(b, 6, 6, 52, "Press P to play");
}

void Wilderness(FixtureBoard& b) {
  FillRect(b, 30, 15, 41, 20, 19, 0x19);                         // water
  FillRect(b, 45, 2, 58, 11, 20, 0x02);                          // forest
  FillRect(b, 48, 5, 54, 8, 0, 0x00);                            // a clearing
  Frame(b, 3, 15, 22, 23, 22, 0x0E);                             // a walled room
  b.SetTile(22, 19, 9, 0x1F);                                    // its door
  FillRect(b, 24, 15, 26, 23, 23, 0x0A);                         // breakable wall
  FillRect(b, 28, 2, 28, 10, 21, 0x06);                          // solid wall
  for (int x = 30; x <= 40; x += 2) b.SetTile(x, 23, 24, 0x07);  // boulders
}

void Items(FixtureBoard& b) {
  b.SetTile(6, 17, 7, 0x0D);    // gem
  b.SetTile(8, 17, 5, 0x03);    // ammo
  b.SetTile(10, 17, 6, 0x06);   // torch
  b.SetTile(12, 17, 8, 0x0C);   // key
  b.SetTile(14, 17, 14, 0x05);  // energizer
  b.SetTile(16, 17, 27, 0x0E);  // fake wall
  b.SetTile(18, 17, 32, 0x0A);  // ricochet
  b.SetTile(6, 20, 25, 0x0F);   // sliders
  b.SetTile(8, 20, 26, 0x0F);
  b.SetTile(10, 20, 7, 0x9B);  // a blinking gem
}

void Creatures(FixtureBoard& b) {
  Creature(b, 41, 0x0C, 50, 6);             // lion
  Creature(b, 42, 0x0B, 52, 7);             // tiger
  Creature(b, 34, 0x06, 35, 12);            // bear
  Creature(b, 35, 0x0D, 38, 11);            // ruffian
  Creature(b, 36, 0x0F, 12, 20, 2);         // object showing a smiley
  Creature(b, 10, 0x0F, 14, 20);            // scroll
  Creature(b, 11, 0x1F, 20, 21);            // passage
  Creature(b, 12, 0x0F, 40, 4, 3);          // duplicator
  Creature(b, 30, 0x0F, 42, 4, 0, 1, 0);    // transporter facing east
  Creature(b, 39, 0x0E, 44, 14);            // spinning gun
  Creature(b, 40, 0x0E, 46, 14, 0, 0, -1);  // pusher
  Creature(b, 37, 0x0A, 48, 14);            // slime
  Creature(b, 38, 0x0F, 33, 17);            // shark in the water
  Creature(b, 44, 0x0E, 52, 18);            // a centipede
  for (int x = 53; x <= 56; ++x) Creature(b, 45, 0x0E, x, 18);
}

}  // namespace

FixtureWorld GoldenWorld() {
  FixtureWorld world;
  world.header.WorldName = "GOLDEN";
  world.header.StartBoard = 1;
  FixtureBoard& title = world.AddBoard("Title");
  TitleRoom(title);
  Wilderness(title);
  Items(title);
  Creatures(title);
  world.AddBoard("First room");
  return world;
}

}  // namespace tessaly::testing
