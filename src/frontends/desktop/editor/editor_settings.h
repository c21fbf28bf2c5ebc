// What the editor keeps across runs, in the desktop program's settings file: how the board
// is shown, the author's stamps, and the places of the boards on each world's map.
#pragma once

#include <QPointF>
#include <QString>
#include <map>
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

// Where the author left the boards on the world map of the world at `worldPath`, by board.
std::map<int, QPointF> ReadMapPlaces(const QString& settingsPath, const QString& worldPath);
void WriteMapPlaces(const std::map<int, QPointF>& places, const QString& settingsPath,
                    const QString& worldPath);

std::vector<KeptStamp> ReadStamps(const QString& settingsPath);
void WriteStamps(const std::vector<KeptStamp>& stamps, const QString& settingsPath);

}  // namespace tessaly
