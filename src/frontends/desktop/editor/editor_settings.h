// What the editor keeps across runs, in the desktop program's settings file: how the board
// is shown.
#pragma once

#include <QString>

namespace tessaly {

struct EditorView {
  int zoom = 0;  // 1..4, or 0 to fit the board to the window
  bool grid = false;
};

EditorView ReadEditorView(const QString& settingsPath);
void WriteEditorView(const EditorView& view, const QString& settingsPath);

}  // namespace tessaly
