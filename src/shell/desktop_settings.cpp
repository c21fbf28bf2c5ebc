#include "shell/desktop_settings.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>

#include "state/platform_seams.h"

namespace tessaly {

namespace {
const char* const kPauseWhenInactive = "Options/PauseWhenInactive";
const char* const kGeometry = "Window/Geometry";
const char* const kFullScreen = "Window/FullScreen";
const char* const kScale = "Window/Scale";
const char* const kRecentWorlds = "Files/RecentWorlds";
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
  settings.scale = scale >= 1 && scale <= kLargestScale ? scale : 0;
  settings.recentWorlds = file.value(kRecentWorlds).toStringList();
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
  file.sync();
}

}  // namespace tessaly
