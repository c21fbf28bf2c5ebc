// What a click or Space does on the board: the drawing tools of the tool bar.
#pragma once

#include <QString>

namespace tessaly {

enum class CanvasTool { kPencil, kRectangle, kFilledRectangle, kLine, kFill, kSelect };

inline constexpr CanvasTool kCanvasTools[] = {
    CanvasTool::kPencil, CanvasTool::kRectangle, CanvasTool::kFilledRectangle,
    CanvasTool::kLine,   CanvasTool::kFill,      CanvasTool::kSelect};

// A rectangle or a line: drawn from a corner the cursor marks.
inline bool IsShapeTool(CanvasTool tool) {
  return tool == CanvasTool::kRectangle || tool == CanvasTool::kFilledRectangle ||
         tool == CanvasTool::kLine;
}

// "Pencil", "Filled rectangle"...; its key follows on the tool bar.
QString ToolName(CanvasTool tool);
QString ToolKey(CanvasTool tool);
// The object name of its button and command: "editorToolPencil"...
QString ToolObjectName(CanvasTool tool);

}  // namespace tessaly
