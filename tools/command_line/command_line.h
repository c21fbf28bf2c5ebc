// The command line of every tool, read with CLI11: --help and --version on each, and a
// bad argument reported on one line naming the program, then its usage, exit status 2.
#pragma once

#include <CLI/CLI.hpp>
#include <charconv>
#include <functional>
#include <limits>
#include <optional>
#include <string>

namespace tessaly::tools {

inline constexpr int kBadArguments = 2;

class CommandLine {
 public:
  // `usage` is the synopsis that opens the help and follows an error message.
  CommandLine(const std::string& program, const std::string& description, std::string usage);
  CLI::App& app() { return app_; }
  // Reads the arguments. nullopt when the program is to go on, else the status to end it
  // with: 0 after the help or the version (written to standard output), 2 after an error.
  [[nodiscard]] std::optional<int> Parse(int argc, char** argv);
  // Reports a bad command line that CLI11 let through; returns the status to end with.
  int Refuse(const std::string& problem) const;

 private:
  CLI::App app_;
  std::string usage_;
};

// Runs the program's work and returns its exit status; output to standard output that does
// not reach its file (a full disk, /dev/full) ends it with the system's reason and status
// 1 instead, however the work went.
int WithOutputChecked(const std::string& program, const std::function<int()>& work);

// An option or positional naming a file. An empty name is refused: it would pass for none.
CLI::Option* AddFile(CLI::App& app, const std::string& name, std::string& file,
                     const std::string& description);

// Whether a path names a world source, a folder or a .toml file, rather than a world file.
[[nodiscard]] bool NamesWorldSource(const std::string& path);

// A file name that must end in .png or .bmp, in any case, as PictureFormatOf reads it.
CLI::Option* AddPictureFile(CLI::App& app, const std::string& name, std::string& file,
                            const std::string& description);

// An option or positional holding a whole number in decimal digits in least..most. CLI11's
// own reading would also take octal and hexadecimal, and wrap a negative unsigned value.
template <typename Number>
CLI::Option* AddWholeNumber(CLI::App& app, const std::string& name, Number& value,
                            const std::string& description, Number least,
                            Number most = std::numeric_limits<Number>::max()) {
  const std::string need = name + " needs a whole number " +
                           (most == std::numeric_limits<Number>::max()
                                ? "of " + std::to_string(least) + " or more"
                                : "from " + std::to_string(least) + " to " + std::to_string(most));
  auto read = [&value, least, most, need](const std::string& text) {
    Number number{};
    const char* end = text.data() + text.size();
    const auto [rest, problem] = std::from_chars(text.data(), end, number);
    if (problem != std::errc() || rest != end || number < least || number > most)
      throw CLI::ValidationError(need + ", not " + text);
    value = number;
  };
  return app.add_option_function<std::string>(name, read, description)->type_name("N");
}

}  // namespace tessaly::tools
