// What the editor keeps across runs, in the desktop program's settings file: how the board
// is shown, and the author's stamps.
#pragma once

#include <QString>
#include <string>
#include <vector>

namespace tessaly {

struct EditorView {
  int zoom = 0;  // 1..4, or 0 to fit the board to the window
  bool grid = false;
};

EditorView ReadEditorView(const QString& settingsPath);
void WriteEditorView(const EditorView& view, const QString& settingsPath);

// A stamp as kept: its name and its clip as text.
struct KeptStamp {
  QString name;
  std::string clip;
};

std::vector<KeptStamp> ReadStamps(const QString& settingsPath);
void WriteStamps(const std::vector<KeptStamp>& stamps, const QString& settingsPath);

}  // namespace tessaly
