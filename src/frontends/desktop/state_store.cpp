/*
 * Keeps save states as numbered files in a folder named after the world's hash. SaveStateSlot
 * writes a state and then its picture, ListStates gathers what can be read, and ReadStateSlot
 * decodes one state for play. The callers get the world folder from StateFolderFor and pass it to
 * the others, so a changed world, having another hash, looks in another folder.
 */
#include "desktop/state_store.h"

#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

#include "desktop/frame_image.h"
#include "play/safe_files.h"
#include "state/game.h"

namespace tessaly {

namespace {

std::string LocalPath(const QString& path) {
  return QFile::encodeName(path).toStdString();
}

// Shared by listing and loading, so both hold a state file to the same size limit.
const ReadRule kStateRule{"state file", kMostStateFileBytes};

}  // namespace

// Sixteen hex digits, padded with zeros, and the closing null fill the 17 characters. A hash of
// 0x2a gives a name of fourteen zeros and "2a".
QString StateFolderFor(const QString& statesFolder, const PlayState& game) {
  char hash[17];
  std::snprintf(hash, sizeof hash, "%016llx", static_cast<unsigned long long>(WorldHashOf(game)));
  return QDir::cleanPath(statesFolder + "/" + hash);
}

QString StateFilePath(const QString& worldFolder, int slot) {
  return worldFolder + QString("/slot-%1.state").arg(slot);
}

QString StatePicturePath(const QString& worldFolder, int slot) {
  return worldFolder + QString("/slot-%1.png").arg(slot);
}

std::vector<SlotListing> ListStates(const QString& worldFolder) {
  std::vector<SlotListing> listing;
  for (int slot = 1; slot <= kStateSlots; ++slot) {
    const auto bytes = ReadFileSafely(LocalPath(StateFilePath(worldFolder, slot)), kStateRule);
    // An empty slot and an unreadable file are treated alike: the slot is left out and the listing
    // goes on, so a slot's place in the list need not match its number.
    if (!bytes) continue;
    const auto info = ReadStateFileInfo(*bytes);
    if (!info) continue;
    listing.push_back({slot, *info, QImage(StatePicturePath(worldFolder, slot))});
  }
  return listing;
}

Status SaveStateSlot(const QString& worldFolder, int slot, const Game& game, Folders& folders) {
  if (!QDir().mkpath(worldFolder))
    return Failure{"the folder " + LocalPath(worldFolder) + " cannot be made"};
  const std::vector<std::uint8_t> bytes = EncodeStateFile(game, QDateTime::currentSecsSinceEpoch());
  // The state goes first, and a failure here returns before the picture is touched.
  if (Status written = WriteFileSafely(LocalPath(StateFilePath(worldFolder, slot)), bytes, folders);
      !written)
    return written;
  // The picture only shows the state in the list: a state without one is still whole.
  FrameImage frame;
  // The picture is taken from the frame of the current blink phase, so it matches what blinking
  // cells show at that moment.
  frame.Update(game.loop.BlinkPhase ? game.screen.FrameBlinkOff : game.screen.FrameAll,
               game.screen.palette);
  const QImage picture = frame.image().scaledToWidth(160, Qt::SmoothTransformation);
  QByteArray png;
  QBuffer buffer(&png);
  buffer.open(QIODevice::WriteOnly);
  picture.save(&buffer, "PNG");
  static_cast<void>(WriteFileSafely(LocalPath(StatePicturePath(worldFolder, slot)),
                                    std::vector<std::uint8_t>(png.begin(), png.end()), folders));
  return {};
}

Result<std::unique_ptr<PlayState>> ReadStateSlot(const QString& worldFolder, int slot,
                                                 const PlayState& game) {
  const QString path = StateFilePath(worldFolder, slot);
  // The states of a world that changed are kept under its old hash: this world has none.
  if (!QFileInfo::exists(path)) return Failure{"this world has no state in that slot"};
  const auto bytes = ReadFileSafely(LocalPath(path), kStateRule);
  if (!bytes) return bytes.failure();
  // The world's bytes come from the running game, not from the slot, so `game` must be of the
  // world the folder belongs to.
  return DecodeStateFile(*bytes, game.worldFile);
}

bool DeleteStateSlot(const QString& worldFolder, int slot) {
  QFile::remove(StatePicturePath(worldFolder, slot));
  // The result speaks of the state file alone; a picture that was missing does not make the
  // deletion fail.
  return QFile::remove(StateFilePath(worldFolder, slot));
}

}  // namespace tessaly
