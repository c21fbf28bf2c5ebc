// The editor opened from the main window over recording seams, with the keys and the mouse
// an author uses on its board.
#pragma once

#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>
#include <QTest>
#include <filesystem>
#include <initializer_list>
#include <memory>

#include "desktop/editor/board_canvas.h"
#include "desktop/editor/editor_window.h"
#include "desktop/editor/element_palette.h"
#include "desktop/editor/play_test_view.h"
#include "editing/element_defaults.h"
#include "frontends/desktop/widgets/shell_fixture.h"
#include "headless/headless.h"
#include "play/make_game.h"
#include "play/world_reader.h"
#include "state/game.h"

namespace tessaly {

using testing::ShellFixture;

// The element chosen in the palette, as a click on it chooses it.
inline void Choose(EditorWindow& editor, std::uint8_t element) {
  const auto found =
      editor.palette().findItems(QString::fromStdString(editing::ElementTitle(element)),
                                 Qt::MatchExactly | Qt::MatchRecursive);
  ASSERT_EQ(found.size(), 1);
  emit editor.palette().itemClicked(found.front(), 0);
}

struct EditorFixture : ShellFixture {
  EditorWindow& Editor() {
    if (!window->editorWindow()) window->ShowEditor();
    EditorWindow* editor = window->editorWindow();
    EXPECT_NE(editor, nullptr);
    return *editor;
  }
  // Opens the fixture world in the editor, as the command line's --editor does.
  EditorWindow& EditFixture() {
    path = WriteWorld();
    window->ShowEditor(QString::fromStdString(path.string()));
    EditorWindow& editor = Editor();
    // Its shortcuts (Ctrl+S, F5) work in the window in front, as on a desktop.
    editor.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&editor));
    return editor;
  }
  void Keys(std::initializer_list<Qt::Key> keys, Qt::KeyboardModifiers modifiers = {}) {
    for (Qt::Key key : keys) QTest::keyClick(&Editor().canvas(), key, modifiers);
  }
  // A press on one tile, the mouse moved to another with the button held, and its release.
  void Drag(QPoint from, QPoint to) {
    BoardCanvas& canvas = Editor().canvas();
    canvas.resize(600, 450);
    const auto centre = [&canvas](QPoint tile) {
      return canvas.BoardRect().topLeft() +
             QPoint((tile.x() - 1) * 10 + 5, (tile.y() - 1) * 18 + 9);
    };
    QTest::mousePress(&canvas, Qt::LeftButton, {}, centre(from));
    QMouseEvent move(QEvent::MouseMove, centre(to), canvas.mapToGlobal(centre(to)), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(&canvas, &move);
    QTest::mouseRelease(&canvas, Qt::LeftButton, {}, centre(to));
  }
  // The middle of a tile, in the canvas, at the factor it is shown at.
  QPoint TileCentre(QPoint tile) {
    BoardCanvas& canvas = Editor().canvas();
    const int factor = canvas.ScaleFactor();
    return canvas.BoardRect().topLeft() +
           QPoint((tile.x() - 1) * 10 + 5, (tile.y() - 1) * 18 + 9) * factor;
  }
  void Click(QPoint tile, Qt::MouseButton button = Qt::LeftButton,
             Qt::KeyboardModifiers modifiers = {}) {
    QTest::mouseClick(&Editor().canvas(), button, modifiers, TileCentre(tile));
  }
  // F5, and the test game it starts; nothing when none started.
  Game* PlayTest() {
    QTest::keyClick(&Editor().canvas(), Qt::Key_F5);
    return Editor().PlayTesting() ? Editor().playTest().game() : nullptr;
  }
  // The world as a player's game loads it from the disk.
  std::unique_ptr<Game> LoadFromDisk(const std::filesystem::path& file) {
    auto game = MakeGame(loadPlatform.seams());
    EXPECT_TRUE(LoadWorld(*game, file.string()));
    return game;
  }
  HeadlessPlatform loadPlatform;
  std::filesystem::path path;
};

}  // namespace tessaly
