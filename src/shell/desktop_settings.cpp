#include "shell/desktop_settings.h"

#include <QFile>
#include <QSettings>

#include "state/platform_seams.h"

namespace tessaly {

namespace {
const char* const kPauseWhenInactive = "Options/PauseWhenInactive";
}

QString DesktopSettingsPath(Folders& folders) {
  return QFile::decodeName(folders.UserFolder().c_str()) + "/Tessaly.ini";
}

DesktopSettings ReadDesktopSettings(const QString& path) {
  const QSettings file(path, QSettings::IniFormat);
  DesktopSettings settings;
  settings.pauseWhenInactive = file.value(kPauseWhenInactive, false).toBool();
  return settings;
}

void WriteDesktopSettings(const DesktopSettings& settings, const QString& path) {
  QSettings file(path, QSettings::IniFormat);
  file.setValue(kPauseWhenInactive, settings.pauseWhenInactive);
  file.sync();
}

}  // namespace tessaly
