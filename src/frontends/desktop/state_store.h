// The save states of the window: nine slots a world, kept in the data folder under the
// hash of the world's bytes, each a state file and a picture of the screen beside it.
#pragma once

#include <QImage>
#include <QString>
#include <memory>
#include <optional>
#include <vector>

#include "format/result.h"
#include "play/state_file.h"

namespace tessaly {

class Folders;
struct Game;

inline constexpr int kStateSlots = 9;

// Where the states of the world of `game` are kept, below `statesFolder`.
QString StateFolderFor(const QString& statesFolder, const PlayState& game);
QString StateFilePath(const QString& worldFolder, int slot);
QString StatePicturePath(const QString& worldFolder, int slot);

struct SlotListing {
  int slot = 0;
  StateFileInfo info;
  QImage picture;  // null when it is missing
};

// The slots of `worldFolder` that hold a state this program can read, in order.
std::vector<SlotListing> ListStates(const QString& worldFolder);
// Writes the state of `game` and its picture into `slot`; why not, when it cannot.
Status SaveStateSlot(const QString& worldFolder, int slot, const Game& game, Folders& folders);
// The state in `slot`, or why it cannot be played in `game`'s world.
Result<std::unique_ptr<PlayState>> ReadStateSlot(const QString& worldFolder, int slot,
                                                 const PlayState& game);
// Deletes the slot's state and picture; false when the state stays.
bool DeleteStateSlot(const QString& worldFolder, int slot);

}  // namespace tessaly
