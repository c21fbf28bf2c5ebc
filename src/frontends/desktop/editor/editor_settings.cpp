/*
 * Keeps the editor's view, the places of boards on the world map and the kept stamps in one INI
 * file. Each function opens the file anew from the path it is given, so a reader and its writer
 * share nothing but the keys and the entry format, which must change together. Map places are
 * stored per world, the view and the stamps once for all worlds. Writers do nothing, and report
 * nothing, when the file's folder is missing.
 */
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

// A world's key: its path, which may hold anything a settings key may not.
QString MapKey(const QString& worldPath) {
  // A slash in a settings key starts a new group. The URL form of Base64 uses - and _ in place of
  // + and /, so the whole path stays one key.
  return "EditorMaps/" + QString::fromLatin1(worldPath.toUtf8().toBase64(
                             QByteArray::Base64UrlEncoding | QByteArray::OmitTrailingEquals));
}

// Only the containing folder is tested; the file itself may still be missing and is then created
// by the write.
bool FolderIsThere(const QString& settingsPath) {
  // As the program's own settings: a folder that is not there is not made.
  return QFileInfo(settingsPath).dir().exists();
}
}  // namespace

EditorView ReadEditorView(const QString& settingsPath) {
  const QSettings file(settingsPath, QSettings::IniFormat);
  EditorView view;
  const int zoom = file.value(kZoom, 0).toInt();
  // A missing or unreadable number is already 0 here, and one outside 1 to kMostZoom becomes 0 as
  // well.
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

std::map<int, QPointF> ReadMapPlaces(const QString& settingsPath, const QString& worldPath) {
  const QSettings file(settingsPath, QSettings::IniFormat);
  std::map<int, QPointF> places;
  // "board x y" each.
  for (const QString& entry : file.value(MapKey(worldPath)).toStringList()) {
    const QStringList parts = entry.split(' ');
    bool board = false, x = false, y = false;
    if (parts.size() != 3) continue;
    const int b = parts[0].toInt(&board);
    const QPointF at(parts[1].toDouble(&x), parts[2].toDouble(&y));
    // "3 1.5 2" puts board 3 at (1.5, 2). An entry with a part missing or not a number is skipped,
    // and a repeated board keeps its last place.
    if (board && x && y) places[b] = at;
  }
  return places;
}

void WriteMapPlaces(const std::map<int, QPointF>& places, const QString& settingsPath,
                    const QString& worldPath) {
  if (!FolderIsThere(settingsPath)) return;
  QStringList entries;
  for (const auto& [board, at] : places)
    entries << QString("%1 %2 %3").arg(board).arg(at.x()).arg(at.y());
  QSettings file(settingsPath, QSettings::IniFormat);
  file.setValue(MapKey(worldPath), entries);
  file.sync();
}

std::vector<KeptStamp> ReadStamps(const QString& settingsPath) {
  QSettings file(settingsPath, QSettings::IniFormat);
  std::vector<KeptStamp> stamps;
  // The count is 0 when no stamps were ever written, so the list comes back empty.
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
  // Writing an array overwrites only the entries it sets. Going from five stamps to three would
  // leave the last two in the file without this.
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
