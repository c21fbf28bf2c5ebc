#include "desktop/editor/editor_settings.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include "desktop/editor/board_canvas.h"

namespace tessaly {

namespace {
const char* const kZoom = "Editor/Zoom";
const char* const kGrid = "Editor/Grid";
const char* const kStamps = "EditorStamps";

bool FolderIsThere(const QString& settingsPath) {
  // As the program's own settings: a folder that is not there is not made.
  return QFileInfo(settingsPath).dir().exists();
}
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
  if (!FolderIsThere(settingsPath)) return;
  QSettings file(settingsPath, QSettings::IniFormat);
  file.setValue(kZoom, view.zoom);
  file.setValue(kGrid, view.grid);
  file.sync();
}

std::vector<KeptStamp> ReadStamps(const QString& settingsPath) {
  QSettings file(settingsPath, QSettings::IniFormat);
  std::vector<KeptStamp> stamps;
  const int count = file.beginReadArray(kStamps);
  for (int i = 0; i < count; ++i) {
    file.setArrayIndex(i);
    stamps.push_back({file.value("name").toString(), file.value("clip").toString().toStdString()});
  }
  file.endArray();
  return stamps;
}

void WriteStamps(const std::vector<KeptStamp>& stamps, const QString& settingsPath) {
  if (!FolderIsThere(settingsPath)) return;
  QSettings file(settingsPath, QSettings::IniFormat);
  file.remove(kStamps);
  file.beginWriteArray(kStamps, static_cast<int>(stamps.size()));
  for (int i = 0; i < static_cast<int>(stamps.size()); ++i) {
    file.setArrayIndex(i);
    file.setValue("name", stamps[static_cast<std::size_t>(i)].name);
    file.setValue("clip", QString::fromStdString(stamps[static_cast<std::size_t>(i)].clip));
  }
  file.endArray();
  file.sync();
}

}  // namespace tessaly
