/*
 * Formats a creature record as labelled text lines. CreatureFieldText sends each field through a
 * helper for its type, and all of them end in AddLine, which sets the line ending.
 */
#include "desktop/debug_fields.h"

namespace tessaly {

namespace {

// The label brings its own colon and no blank is added: a number reads "Color: 5" or "Color:-5", a
// truth value "Dead:True".
void AddLine(std::string& text, std::string_view label, std::string_view value) {
  text.append(label).append(value).append("\r\n");
}

void AddNumber(std::string& text, std::string_view label, long value) {
  AddLine(text, label, DebugNumber(value));
}

void AddBool(std::string& text, std::string_view label, bool value) {
  AddLine(text, label, value ? "True" : "False");
}

}  // namespace

// Mode 0 turns "a\rb" into "a\r\nb" and keeps line feeds already there; mode 1 turns "a\r\nb" into
// "a\rb". Other modes copy the text as it is.
std::string ConvertLineEnds(std::string_view text, int mode) {
  std::string out;
  out.reserve(text.size() + text.size() / 8);
  for (const char c : text) {
    if (mode == 1 && c == '\n') continue;
    out.push_back(c);
    if (mode == 0 && c == '\r') out.push_back('\n');
  }
  return out;
}

std::string DebugNumber(long value) {
  return value < 0 ? std::to_string(value) : " " + std::to_string(value);
}

// The creature's Code is not among these lines; the debug window shows it in a box of its own.
std::string CreatureFieldText(const Creature& r) {
  std::string text;
  AddNumber(text, "Color:", r.Color);
  AddNumber(text, "Currentinst:", r.Currentinst);
  AddNumber(text, "Cycle:", r.Cycle);
  AddNumber(text, "Cyclesleft:", r.Cyclesleft);
  AddBool(text, "Dead:", r.Dead);
  AddNumber(text, "Follower:", r.Follower);
  AddBool(text, "Harmful:", r.Harmful);
  AddNumber(text, "ID:", r.ID);
  AddNumber(text, "Leader:", r.Leader);
  AddNumber(text, "Length:", r.Length);
  AddLine(text, "Name:", r.Name);
  AddNumber(text, "NewXloc:", r.NewXloc);
  AddNumber(text, "NewYloc:", r.NewYloc);
  AddNumber(text, "Number:", r.Number);
  AddNumber(text, "P1:", r.P1);
  AddNumber(text, "P2:", r.P2);
  AddNumber(text, "P3:", r.P3);
  AddNumber(text, "Pointer:", r.Pointer);
  AddNumber(text, "UnderColor:", r.UnderColor);
  AddNumber(text, "UnderID:", r.UnderID);
  AddNumber(text, "Walkdirection:", r.Walkdirection);
  AddNumber(text, "Xloc:", r.Xloc);
  AddNumber(text, "Xstep:", r.Xstep);
  AddNumber(text, "Yloc:", r.Yloc);
  AddNumber(text, "Ystep:", r.Ystep);
  return text;
}

std::string DebugCaption(int currentBoard) {
  return "Debug - Current Board = " + DebugNumber(currentBoard);
}

}  // namespace tessaly
