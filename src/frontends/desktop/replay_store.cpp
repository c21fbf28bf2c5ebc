/*
 * Keeps recordings as dated files in one folder and lists them again. Storing makes the folder if
 * need be, finds a free name, writes the file and only then trims the oldest. Listing reads and
 * parses each file for its world and length, so its cost grows with what is kept.
 */
#include "desktop/replay_store.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "desktop/game_recorder.h"
#include "headless/replay_file.h"
#include "play/safe_files.h"

namespace tessaly {

namespace {

const char* const kSuffix = ".replay";

// Names sort by date: the oldest go first when the folder is trimmed.
QString FreeName(const QDir& dir, const QDateTime& when) {
  const QString stamp = when.toString("yyyy-MM-dd_HH-mm-ss-zzz");
  QString name = stamp + kSuffix;
  // A second recording with the same stamp gets "_2" before the suffix, a third "_3".
  for (int n = 2; dir.exists(name); ++n) name = stamp + "_" + QString::number(n) + kSuffix;
  return name;
}

void KeepLatest(QDir& dir) {
  QStringList names =
      dir.entryList({QString("*") + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
  // The names come newest first, so those from index kReplaysKept on are the oldest.
  for (int i = kReplaysKept; i < names.size(); ++i) dir.remove(names[i]);
}

}  // namespace

QString StoreReplay(const QString& folder, const std::string& text, const QDateTime& when,
                    QString& error, Folders& folders) {
  QDir dir(folder);
  if (!dir.mkpath(".")) {
    error = "The folder " + folder + " could not be made.";
    return {};
  }
  const QString path = dir.filePath(FreeName(dir, when));
  const Status written = WriteTextSafely(QFile::encodeName(path).toStdString(), text, folders);
  if (!written) {
    error = "The recording could not be written to " + path + ": " +
            QString::fromStdString(written.reason());
    return {};
  }
  // Trimmed only after a good write, so a failed one costs no older recording.
  KeepLatest(dir);
  return path;
}

QList<StoredReplay> ListReplays(const QString& folder) {
  QList<StoredReplay> found;
  const QDir dir(folder);
  const QStringList names =
      dir.entryList({QString("*") + kSuffix}, QDir::Files, QDir::Name | QDir::Reversed);
  for (const QString& name : names) {
    const QString path = dir.filePath(name);
    const auto bytes =
        ReadTextSafely(QFile::encodeName(path).toStdString(), {"recording", kMostRecordingBytes});
    if (!bytes) continue;
    const std::string_view text(*bytes);
    const RecordingRead read = ReadRecording(text);
    // A file that cannot be read or parsed is left out, and the others are still listed.
    if (!read) continue;
    StoredReplay replay;
    replay.path = path;
    replay.world = QFile::decodeName(read->world.c_str());
    replay.date = QFileInfo(path).lastModified();
    // The title's ticks are taken off: 500 ticks with the game starting at 80 count as 420.
    // Without a known start nothing is taken off.
    replay.ticks = read->Ticks() - GameStartOf(text).value_or(0);
    found.push_back(replay);
  }
  return found;
}

}  // namespace tessaly
