// The desktop program's own settings, kept beside the configuration file so that file holds
// only its own lines.
#pragma once

#include <QString>

namespace tessaly {

class Folders;

// The settings file in the player's own folder (INI text).
QString DesktopSettingsPath(Folders& folders);

struct DesktopSettings {
  bool pauseWhenInactive = false;
};

// A missing or unreadable file gives the defaults.
DesktopSettings ReadDesktopSettings(const QString& path);
void WriteDesktopSettings(const DesktopSettings& settings, const QString& path);

}  // namespace tessaly
