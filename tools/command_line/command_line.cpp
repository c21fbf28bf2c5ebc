#include "command_line.h"

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <iostream>
#include <memory>

#include "png/picture_file.h"

namespace tessaly::tools {

namespace {

// The program's own synopsis in place of CLI11's generated one; a subcommand keeps its own.
class UsageFormatter : public CLI::Formatter {
 public:
  explicit UsageFormatter(std::string usage) : usage_(std::move(usage)) {}
  std::string make_usage(const CLI::App* app, std::string name) const override {
    return app->get_parent() ? CLI::Formatter::make_usage(app, name) : usage_;
  }

 private:
  std::string usage_;
};

}  // namespace

int WithOutputChecked(const std::string& program, const std::function<int()>& work) {
  // The first write that fails ends the work at once, with its reason still in errno.
  std::cout.exceptions(std::ios::badbit);
  try {
    const int status = work();
    std::cout.flush();
    return status;
  } catch (const std::ios_base::failure&) {
    const int error = errno;
    std::cout.exceptions(std::ios::goodbit);
    std::cerr << program << ": cannot write the standard output: "
              << (error ? std::strerror(error) : "it cannot be written") << "\n";
    return 1;
  }
}

CLI::Option* AddFile(CLI::App& app, const std::string& name, std::string& file,
                     const std::string& description) {
  const CLI::Validator named(
      [](const std::string& text) { return text.empty() ? "needs a file name" : ""; }, "");
  return app.add_option(name, file, description)->type_name("FILE")->check(named);
}

bool NamesWorldSource(const std::string& path) {
  std::error_code ignored;
  return std::filesystem::is_directory(path, ignored) ||
         std::filesystem::path(path).extension() == ".toml";
}

CLI::Option* AddPictureFile(CLI::App& app, const std::string& name, std::string& file,
                            const std::string& description) {
  const CLI::Validator picture(
      [](const std::string& text) {
        return PictureFormatOf(text) ? "" : "needs a .bmp or .png file name";
      },
      "");
  return AddFile(app, name, file, description)->check(picture);
}

CommandLine::CommandLine(const std::string& program, const std::string& description,
                         std::string usage)
    : app_(description, program), usage_(std::move(usage)) {
  app_.formatter(std::make_shared<UsageFormatter>(usage_));
  app_.set_version_flag("--version", program + " " + TESSALY_VERSION);
  // As before CLI11, an option given twice takes its last value.
  app_.option_defaults()->multi_option_policy(CLI::MultiOptionPolicy::TakeLast);
}

std::optional<int> CommandLine::Parse(int argc, char** argv) {
  try {
    app_.parse(argc, argv);
    return std::nullopt;
  } catch (const CLI::CallForHelp& help) {
    return app_.exit(help);
  } catch (const CLI::CallForAllHelp& help) {
    return app_.exit(help);
  } catch (const CLI::CallForVersion& version) {
    return app_.exit(version);
  } catch (const CLI::ParseError& error) {
    return Refuse(error.what());
  }
}

int CommandLine::Refuse(const std::string& problem) const {
  std::cerr << app_.get_name() << ": " << problem << "\n" << usage_;
  return kBadArguments;
}

}  // namespace tessaly::tools
