// The scroll window over the middle of the board.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

struct Game;

// Draws or redraws the window with `firstLine` at the middle row; an empty text means
// the stored one. Writes the title into ScrollTitle.
void ShowTextWindow(Game& game, std::string_view text, int firstLine);
// Draws the open window again, frame included, after the board under it was repainted.
void RedrawTextWindow(Game& game);
// Closes the window: the choice at the middle row jumps its owner to the choice's label.
void CloseTextWindow(Game& game);

// The lines of a window text as the window shows them: markers and labels left out.
std::vector<std::string> ShownLines(std::string_view text);
// The label a choice line "!label;text" sends, blanks dropped as the window drops them;
// nullopt for a line that is no choice or sends nothing (no ";", no label or no text).
[[nodiscard]] std::optional<std::string> ChoiceLabelOf(std::string_view line);
// Whether a line of a window text shows whole: what passes the window's right edge is cut.
bool LineFitsWindow(std::string_view line);

}  // namespace tessaly
