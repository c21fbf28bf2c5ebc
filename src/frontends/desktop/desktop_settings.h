// The desktop program's own settings, kept beside the configuration file so that file holds
// only its own lines.
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

namespace tessaly {

class Folders;

// The settings file in the player's own folder (INI text).
QString DesktopSettingsPath(Folders& folders);

struct DesktopSettings {
  bool pauseWhenInactive = false;
  // The window's place and size as Qt saves them; empty before the first run ends.
  QByteArray geometry;
  bool fullScreen = false;
  // The screen's whole factor, 0 for the largest that fits.
  int scale = 0;
  // File > Recent Worlds, newest first.
  QStringList recentWorlds;
  // Options > Keys…: the actions moved to other keys, by name, as Qt key codes.
  QMap<QString, int> keys;
};

// A missing or unreadable file gives the defaults.
DesktopSettings ReadDesktopSettings(const QString& path);
void WriteDesktopSettings(const DesktopSettings& settings, const QString& path);

}  // namespace tessaly
