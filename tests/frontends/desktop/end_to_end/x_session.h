// A private X display for one test: Xvfb on a free display number, a window manager, and
// the programs started on it.
#pragma once

#include <sys/types.h>

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tessaly::testing {

class XSession {
 public:
  XSession();
  ~XSession();
  XSession(const XSession&) = delete;
  XSession& operator=(const XSession&) = delete;

  bool Ready() const { return ready_; }
  const std::string& Display() const { return display_; }
  // Starts a program on the display in `folder`; it is ended with the session.
  pid_t Start(const std::vector<std::string>& command, const std::filesystem::path& folder);
  // Waits for a program started here to end, `seconds` at most: its exit status, none when
  // it is still running or a signal ended it.
  std::optional<int> WaitForExit(pid_t child, int seconds);
  // Runs a shell command on the display; returns its standard output.
  std::string Run(const std::string& command) const;

 private:
  std::string display_;
  bool ready_ = false;
  std::vector<pid_t> children_;
};

// The desktop program as a copy of its own in `folder` (a hard link where it can be), with
// the data it reads beside it; the program keeps its settings and replays beside itself, so
// a test's run starts from the defaults and leaves the build's folder alone.
std::filesystem::path OwnCopyOfProgram(const std::filesystem::path& folder);

// An RGB picture grabbed from the screen or read from a file.
struct RgbPicture {
  int width = 0;
  int height = 0;
  std::vector<unsigned char> rgb;
  unsigned Pixel(int x, int y) const;  // 0xRRGGBB
};

// A binary PPM ("P6") as ImageMagick's import writes it.
RgbPicture ReadPpm(const std::filesystem::path& path);
// An 8-bit BMP as the game's screenshot writes it.
RgbPicture ReadBmp(const std::filesystem::path& path);

}  // namespace tessaly::testing
