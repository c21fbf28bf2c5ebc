/*
 * Loads and saves the desktop settings as an INI file through QSettings. Reading checks the scale
 * and the key codes, so a hand-edited file cannot bring in values outside their range. Writing
 * stores every setting and rebuilds the key group from nothing.
 */
#include "desktop/desktop_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "state/platform_seams.h"

namespace tessaly {

namespace {
// These names are the file's format: changing one makes the value saved under the old name go
// unread.
const char* const kPauseWhenInactive = "Options/PauseWhenInactive";
const char* const kGeometry = "Window/Geometry";
const char* const kFullScreen = "Window/FullScreen";
const char* const kScale = "Window/Scale";
const char* const kRecentWorlds = "Files/RecentWorlds";
const char* const kKeys = "Keys";
constexpr int kLargestScale = 4;
}  // namespace

QString DesktopSettingsPath(Folders& folders) {
  return QFile::decodeName(folders.UserFolder().c_str()) + "/Tessaly.ini";
}

DesktopSettings ReadDesktopSettings(const QString& path) {
  const QSettings file(path, QSettings::IniFormat);
  DesktopSettings settings;
  settings.pauseWhenInactive = file.value(kPauseWhenInactive, false).toBool();
  settings.geometry = file.value(kGeometry).toByteArray();
  settings.fullScreen = file.value(kFullScreen, false).toBool();
  const int scale = file.value(kScale, 0).toInt();
  // Scales 1 to 4 are kept; anything else, such as 5 or -1, becomes 0, the automatic choice.
  settings.scale = scale >= 1 && scale <= kLargestScale ? scale : 0;
  settings.recentWorlds = file.value(kRecentWorlds).toStringList();
  // A second object is needed because `file` is const and beginGroup changes the object it is
  // called on.
  QSettings keys(path, QSettings::IniFormat);
  keys.beginGroup(kKeys);
  for (const QString& name : keys.childKeys()) {
    bool number = false;
    const int key = keys.value(name).toInt(&number);
    // Text that is not a number, zero and negative codes are skipped, so that action keeps its
    // default key.
    if (number && key > 0) settings.keys[name] = key;
  }
  return settings;
}

void WriteDesktopSettings(const DesktopSettings& settings, const QString& path) {
  // As the configuration file: a folder that is not there is not made.
  if (!QFileInfo(path).dir().exists()) return;
  QSettings file(path, QSettings::IniFormat);
  file.setValue(kPauseWhenInactive, settings.pauseWhenInactive);
  file.setValue(kGeometry, settings.geometry);
  file.setValue(kFullScreen, settings.fullScreen);
  file.setValue(kScale, settings.scale);
  file.setValue(kRecentWorlds, settings.recentWorlds);
  // Only the keys moved away from their defaults are written, so new defaults reach old files.
  file.remove(kKeys);
  // The group was emptied first, or a key moved back to its default would keep its old entry.
  file.beginGroup(kKeys);
  for (auto key = settings.keys.begin(); key != settings.keys.end(); ++key)
    file.setValue(key.key(), key.value());
  file.endGroup();
  file.sync();
}

}  // namespace tessaly
