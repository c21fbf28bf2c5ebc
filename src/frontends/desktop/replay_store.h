// The folder of recorded games: each game in a file of its own, the latest twenty kept.
#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

namespace tessaly {

class Folders;

inline constexpr int kReplaysKept = 20;

struct StoredReplay {
  QString path;
  QString world;  // the file the game was played from
  QDateTime date;
  long ticks = 0;  // of the game itself, the title before it left out
};

// Writes `text` as a new file in `folder` (made when missing) through the safe writer, synced
// by `folders`, so that a file in the folder is always whole, then keeps the latest
// kReplaysKept. The path written, or an empty string with `error` set.
QString StoreReplay(const QString& folder, const std::string& text, const QDateTime& when,
                    QString& error, Folders& folders);
// The readable recordings in `folder`, newest first.
QList<StoredReplay> ListReplays(const QString& folder);

}  // namespace tessaly
