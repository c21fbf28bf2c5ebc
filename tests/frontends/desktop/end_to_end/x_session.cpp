/*
 * Runs a private X server with a window manager, starts programs on it, and decodes pictures of
 * the screen into RGB bytes. The constructor learns the display number from the server through a
 * pipe, and Start and Run then point their commands at that display. Children that the session
 * forks itself are kept in children_ in starting order; WaitForExit takes out the ones it has
 * reaped, and the destructor ends the rest, newest first.
 */
#include "frontends/desktop/end_to_end/x_session.h"

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/test_paths.h"

namespace tessaly::testing {

namespace {

// Called only in a forked child. If execvp fails, _exit leaves without running the exit handlers
// or flushing the stdio buffers copied from the test process.
[[noreturn]] void Exec(const std::vector<std::string>& command) {
  std::vector<char*> words;
  for (const std::string& word : command) words.push_back(const_cast<char*>(word.c_str()));
  words.push_back(nullptr);
  execvp(words[0], words.data());
  _exit(127);
}

std::string ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(file), {}};
}

}  // namespace

XSession::XSession() {
  int pipeEnds[2];
  if (pipe(pipeEnds) != 0) return;
  const pid_t server = fork();
  if (server == 0) {
    // The write end stays open across the exec, because Xvfb is given its descriptor number.
    close(pipeEnds[0]);
    Exec({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0", "1024x768x24",
          "-nolisten", "tcp"});
  }
  // The parent must drop its own write end, or the read loop below would never see end of file
  // when Xvfb dies without writing a number.
  close(pipeEnds[1]);
  if (server < 0) {
    close(pipeEnds[0]);
    return;
  }
  // Recorded before the number is read, so the destructor reaps the server even when the
  // constructor returns early and Ready() stays false.
  children_.push_back(server);
  // Xvfb writes the display number it took once it accepts clients.
  std::string number;
  char c = 0;
  while (read(pipeEnds[0], &c, 1) == 1 && c != '\n') number += c;
  close(pipeEnds[0]);
  if (number.empty()) return;
  display_ = ":" + number;
  Start({"openbox"}, std::filesystem::temp_directory_path());
  // A loaded machine can take a while to start the window manager.
  for (int wait = 0; wait < 400; ++wait) {
    // The property is set on the root window by a running window manager, so its window id shows
    // that openbox has taken over. The pauses alone allow 400 x 50 ms, 20 seconds.
    if (Run("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") !=
        std::string::npos) {
      ready_ = true;
      return;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

XSession::~XSession() {
  // Newest first, so programs end before the window manager and the server they depend on.
  for (auto it = children_.rbegin(); it != children_.rend(); ++it) {
    kill(*it, SIGTERM);
    // A child that ignores the request must not keep the test waiting for ever.
    bool ended = false;
    // Up to 100 polls of 50 ms, about five seconds for each child.
    for (int wait = 0; wait < 100 && !ended; ++wait) {
      ended = waitpid(*it, nullptr, WNOHANG) == *it;
      if (!ended) std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    if (!ended) {
      // SIGKILL cannot be caught or ignored, so the wait without WNOHANG can follow.
      kill(*it, SIGKILL);
      waitpid(*it, nullptr, 0);
    }
  }
}

std::filesystem::path OwnCopyOfProgram(const std::filesystem::path& folder) {
  for (const char* file : {"tessaly", "soundfx.it"}) {
    std::error_code linked;
    // A hard link fails across file systems, for one; the error code keeps that from throwing, and
    // the copy takes over. A failing copy does throw.
    std::filesystem::create_hard_link(BinaryDir() / file, folder / file, linked);
    if (linked) std::filesystem::copy_file(BinaryDir() / file, folder / file);
  }
  return folder / "tessaly";
}

pid_t XSession::Start(const std::vector<std::string>& command,
                      const std::filesystem::path& folder) {
  const pid_t child = fork();
  if (child == 0) {
    // Set after the fork, so the test process keeps its own environment.
    setenv("DISPLAY", display_.c_str(), 1);
    // A silent sound device that always opens, so no "Bass error" box waits for a click on
    // machines without a sound card.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    if (chdir(folder.c_str()) != 0) _exit(126);
    Exec(command);
  }
  // A failed fork returns -1, which must not enter children_: kill would take it as every process
  // it may signal.
  if (child > 0) children_.push_back(child);
  return child;
}

// Polls 20 times a second. After a timeout the child stays in children_ and is still ended with
// the session.
std::optional<int> XSession::WaitForExit(pid_t child, int seconds) {
  for (int wait = 0; wait < seconds * 20; ++wait) {
    int status = 0;
    if (waitpid(child, &status, WNOHANG) == child) {
      // Gone, so the session must not end it again.
      std::erase(children_, child);
      if (!WIFEXITED(status)) return std::nullopt;
      return WEXITSTATUS(status);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
  return std::nullopt;
}

std::string XSession::Run(const std::string& command) const {
  // The shell applies this assignment to the first command only; in "xdotool ... | head -1" that
  // is xdotool, the one that needs the display.
  const std::string line = "DISPLAY=" + display_ + " " + command;
  std::FILE* pipe = popen(line.c_str(), "r");
  if (!pipe) return {};
  std::string out;
  std::array<char, 4096> chunk;
  std::size_t got = 0;
  while ((got = std::fread(chunk.data(), 1, chunk.size(), pipe)) > 0) out.append(chunk.data(), got);
  pclose(pipe);
  return out;
}

unsigned RgbPicture::Pixel(int x, int y) const {
  // Rows run from the top, three bytes a pixel: at width 600, pixel (10, 2) starts at (2 * 600 +
  // 10) * 3 = 3630. Nothing checks the range, so x and y must lie inside the picture.
  const std::size_t at = (static_cast<std::size_t>(y) * width + x) * 3;
  return rgb[at] << 16 | rgb[at + 1] << 8 | rgb[at + 2];
}

RgbPicture ReadPpm(const std::filesystem::path& path) {
  const std::string bytes = ReadAll(path);
  RgbPicture picture;
  int maximum = 0;
  int consumed = 0;
  // %n stores the length read but is not counted in the result, hence 3 and not 4.
  if (std::sscanf(bytes.c_str(), "P6 %d %d %d%n", &picture.width, &picture.height, &maximum,
                  &consumed) != 3 ||
      maximum != 255)
    return {};
  const std::size_t size = static_cast<std::size_t>(picture.width) * picture.height * 3;
  // One whitespace byte parts the header from the pixels: "P6 600 468 255" is 14 bytes long, so
  // the pixels start at 15.
  const std::size_t start = static_cast<std::size_t>(consumed) + 1;
  if (bytes.size() < start + size) return {};
  picture.rgb.assign(bytes.begin() + static_cast<long>(start),
                     bytes.begin() + static_cast<long>(start + size));
  return picture;
}

RgbPicture ReadBmp(const std::filesystem::path& path) {
  const std::string bytes = ReadAll(path);
  // The one size accepted: 54 bytes of headers, 256 palette entries of 4 bytes, and 600 * 468
  // pixels of one byte. Rows of 600 need no padding, as 600 divides by 4.
  if (bytes.size() != 281878) return {};
  // Unsigned, so that palette indexes from 128 up do not turn negative.
  auto byte = [&](std::size_t at) { return static_cast<unsigned char>(bytes[at]); };
  RgbPicture picture{600, 468, {}};
  picture.rgb.resize(600 * 468 * 3);
  for (int y = 0; y < 468; ++y)
    for (int x = 0; x < 600; ++x) {
      // Rows are stored bottom up: y = 0 reads the last one, row 467.
      const unsigned index = byte(1078 + static_cast<std::size_t>(467 - y) * 600 + x);
      const std::size_t entry = 54 + index * 4;
      const std::size_t at = (static_cast<std::size_t>(y) * 600 + x) * 3;
      // A palette entry holds blue, green, red and a spare byte, so red comes from offset 2.
      picture.rgb[at] = byte(entry + 2);
      picture.rgb[at + 1] = byte(entry + 1);
      picture.rgb[at + 2] = byte(entry);
    }
  return picture;
}

}  // namespace tessaly::testing
