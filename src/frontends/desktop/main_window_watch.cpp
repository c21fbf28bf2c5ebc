// tessaly SOURCE --watch: the world is built from its source and played, and built again
// each time one of its files changes; a build with mistakes shows them over the screen and
// the game goes on as it was.
#include <QFile>
#include <QLabel>

#include "desktop/main_window.h"
#include "desktop/screen_view.h"
#include "desktop/source_watcher.h"
#include "source/source_reload.h"

namespace tessaly {
namespace {

// More lines than this would cover the game; the rest are counted.
constexpr std::size_t kShownProblems = 12;

QString ProblemsText(const std::vector<authoring::SourceProblem>& problems) {
  QString text = "The source does not build; the game goes on as it was:";
  for (std::size_t k = 0; k < problems.size() && k < kShownProblems; ++k)
    text += "\n" + QString::fromStdString(problems[k].Text());
  if (problems.size() > kShownProblems)
    text += QString("\n... and %1 more").arg(problems.size() - kShownProblems);
  return text;
}

// Where new files of the source would come: a folder and its boards/.
std::vector<std::filesystem::path> FoldersToWatch(const std::filesystem::path& source) {
  std::error_code error;
  if (!std::filesystem::is_directory(source, error)) return {};
  return {source, source / "boards"};
}

}  // namespace

void MainWindow::WatchSource(const QString& path) {
  watchedSource_ = QFile::encodeName(path).toStdString();
  if (!sourceWatcher_) {
    sourceWatcher_ = new SourceWatcher(this);
    sourceWatcher_->changed = [this] { ReloadWatchedSource(); };
    buildProblems_ = new QLabel(screen_);
    buildProblems_->setObjectName("buildProblems");
    buildProblems_->setStyleSheet("background: rgba(96, 0, 0, 220); color: white; padding: 6px;");
    buildProblems_->setAttribute(Qt::WA_TransparentForMouseEvents);
    buildProblems_->setWordWrap(true);
    buildProblems_->hide();
  }
  ReloadWatchedSource();
}

void MainWindow::ReloadWatchedSource() {
  driver_.Queue([this] {
    const authoring::BuildOutcome outcome = authoring::ReloadFromSource(*game_, watchedSource_);
    sourceWatcher_->Watch(outcome.files, FoldersToWatch(watchedSource_));
    if (outcome.world) {
      buildProblems_->hide();
      return;
    }
    buildProblems_->setText(ProblemsText(outcome.problems));
    buildProblems_->setFixedWidth(screen_->width());
    buildProblems_->adjustSize();
    buildProblems_->move(0, 0);
    buildProblems_->show();
    buildProblems_->raise();
  });
}

}  // namespace tessaly
