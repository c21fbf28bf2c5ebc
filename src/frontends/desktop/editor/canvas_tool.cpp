/*
 * Looks up a tool's name and key by its position in the enum, and derives object names from the
 * names.
 */
#include "desktop/editor/canvas_tool.h"

#include <iterator>

namespace tessaly {

namespace {

struct ToolNames {
  const char* name;
  const char* key;
};

// In the order of CanvasTool.
constexpr ToolNames kNames[] = {
    {"Pencil", "P"}, {"Rectangle", "R"}, {"Filled rectangle", "Shift+R"},
    {"Line", "L"},   {"Fill", "F"},      {"Selection", "S"}};
// Catches a tool added without a name, but not one out of order.
static_assert(std::size(kNames) == std::size(kCanvasTools));

const ToolNames& NamesOf(CanvasTool tool) {
  return kNames[static_cast<int>(tool)];
}

}  // namespace

QString ToolName(CanvasTool tool) {
  return NamesOf(tool).name;
}

QString ToolKey(CanvasTool tool) {
  return NamesOf(tool).key;
}

QString ToolObjectName(CanvasTool tool) {
  QString name = ToolName(tool);
  // "Filled rectangle" becomes "FilledRectangle", so its object name is
  // "editorToolFilledRectangle".
  name.replace(" r", "R");
  return "editorTool" + name;
}

}  // namespace tessaly
