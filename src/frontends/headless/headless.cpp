/*
 * Serves the platform's calls without a window: file dialogs take queued answers, while message
 * boxes, sounds and syncs go into records. Running totals beside two of the records let
 * ForgetSince take back what came after an earlier point.
 */
#include "headless/headless.h"

#include <algorithm>

#include <iostream>

#include "posix/disk_sync.h"

namespace tessaly {

void HeadlessPlatform::FramesGone(const Frame& all, const Frame& blinkOff) {
  // presented_ points at a frame held elsewhere. If that frame is one of the two going away, it is
  // copied before the pointer is cleared.
  if (presented_ != &all && presented_ != &blinkOff) return;
  kept_ = *presented_;
  presented_ = nullptr;
}

void HeadlessPlatform::MessageBox(std::string_view title, std::string_view text) {
  Record(messageBoxes, RecordedMessageBox{std::string(title), std::string(text)}, kDialogsKept);
  ++messageBoxesShown;
  if (echoMessageBoxes) std::cerr << title << ": " << text << '\n';
}

std::string HeadlessPlatform::OpenFile(std::string_view, std::string_view filter) {
  Record(dialogFilters, std::string(filter), kDialogsKept);
  if (dialogAnswers.empty()) return {};
  std::string answer = dialogAnswers.front();
  dialogAnswers.pop_front();
  return answer;
}

std::string HeadlessPlatform::SaveFile(std::string_view title, std::string_view filter) {
  return OpenFile(title, filter);
}

Status HeadlessPlatform::SyncToDisk(const std::string& path) {
  // The hook runs ahead of the failure check, so it also sees the syncs that are made to fail.
  if (beforeSync) beforeSync(path);
  Record(synced, path, kDialogsKept);
  if (syncFailure) return Failure{*syncFailure};
  return SyncPathToDisk(path);
}

bool HeadlessPlatform::PlayPosition(int order) {
  // A failed sound leaves neither an entry nor a count.
  if (soundFails) return false;
  Record(positionsPlayed, std::pair<long, int>(clock ? *clock : 0, order), kSoundsKept);
  ++positionsStarted;
  return true;
}

namespace {

template <typename Entry>
void DropLatest(std::vector<Entry>& record, long count) {
  // The count may exceed what is still held: with 5 entries and 8 to drop, the record is emptied
  // and the size does not wrap.
  record.resize(record.size() - std::min(record.size(), static_cast<std::size_t>(count)));
}

}  // namespace

// Takes earlier totals, which must not exceed the present ones. Going from 12 positions back to 9
// drops the last three entries.
void HeadlessPlatform::ForgetSince(long positions, long boxes) {
  DropLatest(positionsPlayed, positionsStarted - positions);
  DropLatest(messageBoxes, messageBoxesShown - boxes);
  positionsStarted = positions;
  messageBoxesShown = boxes;
}

}  // namespace tessaly
