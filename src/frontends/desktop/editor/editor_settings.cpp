#include "desktop/editor/editor_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "desktop/editor/board_canvas.h"

namespace tessaly {

namespace {
const char* const kZoom = "Editor/Zoom";
const char* const kGrid = "Editor/Grid";
}  // namespace

EditorView ReadEditorView(const QString& settingsPath) {
  const QSettings file(settingsPath, QSettings::IniFormat);
  EditorView view;
  const int zoom = file.value(kZoom, 0).toInt();
  view.zoom = zoom >= 1 && zoom <= BoardCanvas::kMostZoom ? zoom : 0;
  view.grid = file.value(kGrid, false).toBool();
  return view;
}

void WriteEditorView(const EditorView& view, const QString& settingsPath) {
  // As the program's own settings: a folder that is not there is not made.
  if (!QFileInfo(settingsPath).dir().exists()) return;
  QSettings file(settingsPath, QSettings::IniFormat);
  file.setValue(kZoom, view.zoom);
  file.setValue(kGrid, view.grid);
  file.sync();
}

}  // namespace tessaly
