// A list of the world's boards to choose one from, by number and name.
#pragma once

#include <QComboBox>

namespace tessaly::editing {
class WorldDocument;
}

namespace tessaly {

enum class BoardChoices { kAll, kAllButTitle, kNoneOrAllButTitle };

// Each item holds its board number as data; "(none)" holds 0.
QComboBox* MakeBoardChoice(const editing::WorldDocument& document, BoardChoices choices,
                           QWidget* parent);
// Selects `board`; a board the list lacks (an exit to a board the world no longer has) is
// added as it stands, so that nothing is changed unless the author changes it.
void ChooseBoard(QComboBox* choice, int board);
int ChosenBoard(const QComboBox* choice);

}  // namespace tessaly
