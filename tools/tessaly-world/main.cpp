// tessaly-world: looks into world files and saved games, checks them and builds them from source.
#include <iostream>
#include <string>

#include "audio/data_folder.h"
#include "check_command.h"
#include "command_line/command_line.h"
#include "dump_command.h"
#include "format/records.h"
#include "info_command.h"
#include "language_server/server_loop.h"
#include "render_command.h"
#include "source_commands.h"
#include "web_command.h"

namespace {

constexpr const char* kUsage =
    "usage: tessaly-world info WORLD\n"
    "       tessaly-world dump WORLD BOARD\n"
    "       tessaly-world render WORLD BOARD OUT.bmp|OUT.png\n"
    "       tessaly-world check [--format text|json] WORLD|SOURCE\n"
    "       tessaly-world build [--format text|json] SOURCE OUT.qor\n"
    "       tessaly-world decompile WORLD OUT|OUT.toml\n"
    "       tessaly-world web WORLD OUT\n"
    "       tessaly-world lsp\n";

struct Words {
  std::string world;
  int board = 0;
  std::string out;
  std::string source;
  std::string format = "text";
};

// A command taking WORLD first.
CLI::App* AddCommand(CLI::App& app, const std::string& name, const std::string& description,
                     std::string& world) {
  CLI::App* command = app.add_subcommand(name, description);
  tessaly::tools::AddFile(*command, "WORLD", world, "a world file or a saved game")->required();
  return command;
}

void AddBoard(CLI::App& command, int& board) {
  tessaly::tools::AddWholeNumber(command, "BOARD", board,
                                 "the board, 1 to 100; board 1 is the title board", 1,
                                 tessaly::kBoardCount)
      ->required();
}

// --format json prints the findings as one JSON document on standard output.
void AddFormat(CLI::App& command, std::string& format) {
  command
      .add_option("--format", format,
                  "text: a line a finding, as compilers write them; json: one JSON document")
      ->check(CLI::IsMember({"text", "json"}))
      ->type_name("text|json");
}

// Whether `word` names one of the commands (or is an option); CLI11 would report the words
// from a mistyped command on as unexpected, last first.
bool IsCommandOrOption(const CLI::App& app, const std::string& word) {
  if (word.starts_with("-")) return true;
  for (const CLI::App* command : app.get_subcommands({}))
    if (command->check_name(word)) return true;
  return false;
}

int Run(int argc, char** argv) {
  using namespace tessaly;
  tools::CommandLine line(
      "tessaly-world",
      "Looks inside world files and saved games, checks them and builds them from source.", kUsage);
  CLI::App& app = line.app();
  // One command at most; CLI11's own refusal of none would not name a mistyped one.
  app.require_subcommand(0, 1);
  Words words;
  const CLI::App* info =
      AddCommand(app, "info", "the header, flags, counters and one line per board", words.world);
  CLI::App* dump = AddCommand(
      app, "dump", "a board's tile map with legend, its data, creatures and programs", words.world);
  AddBoard(*dump, words.board);
  CLI::App* render =
      AddCommand(app, "render", "the board as the title screen shows it", words.world);
  AddBoard(*render, words.board);
  tools::AddPictureFile(*render, "OUT", words.out, "the picture to write, .png or .bmp")
      ->required();
  CLI::App* check = app.add_subcommand(
      "check", "what would go wrong in play: PLACE: error|warning: what; a source is built first");
  tools::AddFile(*check, "WORLD", words.world,
                 "a world file or a saved game, or a world source: a folder with world.toml and "
                 "boards/, or one .toml file")
      ->required();
  AddFormat(*check, words.format);
  CLI::App* build = app.add_subcommand("build", "builds a world file from its source");
  AddFormat(*build, words.format);
  tools::AddFile(*build, "SOURCE", words.source,
                 "the source: a folder with world.toml and boards/, or one .toml file")
      ->required();
  tools::AddFile(*build, "OUT", words.out, "the world file to write")->required();
  CLI::App* decompile =
      AddCommand(app, "decompile", "writes the source of a world file", words.world);
  tools::AddFile(*decompile, "OUT", words.out,
                 "a new folder for the source, or one file when it ends in .toml")
      ->required();
  CLI::App* web = AddCommand(app, "web", "writes a web page that plays the world", words.world);
  tools::AddFile(*web, "OUT", words.out,
                 "the folder to write the page into, or a .zip to write it as one zip")
      ->required();
  const CLI::App* lsp = app.add_subcommand(
      "lsp", "a language server for world sources over standard input and output, for editors");
  if (argc > 1 && !IsCommandOrOption(app, argv[1]))
    return line.Refuse(std::string("unknown command ") + argv[1]);
  if (const auto status = line.Parse(argc, argv)) return *status;
  if (info->parsed()) return InfoCommand(words.world);
  if (dump->parsed()) return DumpCommand(words.world, words.board);
  if (render->parsed())
    return RenderCommand(words.world, words.board, words.out, *PictureFormatOf(words.out));
  const FindingFormat format = words.format == "json" ? FindingFormat::kJson : FindingFormat::kText;
  if (check->parsed()) return CheckCommand(words.world, format);
  if (build->parsed()) return BuildCommand(words.source, words.out, format);
  if (decompile->parsed()) return DecompileCommand(words.world, words.out);
  if (web->parsed())
    return WebCommand(words.world, words.out, WebPageFolderFor(audio::ProgramFolder()));
  if (lsp->parsed()) return language_server::RunLanguageServer(std::cin, std::cout);
  return line.Refuse(
      "a command is needed: info, dump, render, check, build, decompile, web or lsp");
}

}  // namespace

int main(int argc, char** argv) {
  return tessaly::tools::WithOutputChecked("tessaly-world", [&] { return Run(argc, argv); });
}
