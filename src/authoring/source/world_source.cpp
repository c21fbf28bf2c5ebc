#include "source/world_source.h"

#include <algorithm>
#include <cctype>
#include <memory>
#include <tuple>

#include "codec/world_encoder.h"
#include "play/make_game.h"
#include "source/board_source.h"
#include "source/nesting_depth.h"
#include "source/problem_codes.h"
#include "source/toml_errors.h"
#include "source/world_fields.h"
#include "state/game.h"

namespace tessaly::authoring {
namespace {

namespace fs = std::filesystem;

// A document read and parsed; `table` is empty when it could not be.
struct Parsed {
  SourceDocument document;
  std::optional<toml::table> table;
};

// The most a source file may hold. The one-file source of the largest world the format
// carries stays near 20 MB even when every program byte takes a six-character escape
// (\u0000); this leaves room for an author's comments and layout, and still refuses a
// stray disk image at once.
constexpr std::size_t kMostSourceBytes = 64 * std::size_t{1024 * 1024};

// Every world file and saved game starts with these bytes, which no UTF-8 text holds.
constexpr std::string_view kWorldMark = "\xff\xff";

// A syntax error, or nesting deeper than any source needs, ends the reading of its
// document; the other documents are still read.
Parsed Parse(SourceDocument document, Problems& problems) {
  Parsed parsed{std::move(document), std::nullopt};
  if (const auto deep = FindTooDeepNesting(parsed.document.text)) {
    problems.Add({parsed.document.file, deep->line}, codes::kTooDeep, deep->what);
    return parsed;
  }
  try {
    parsed.table =
        toml::parse(std::string_view(parsed.document.text), std::string_view(parsed.document.file));
  } catch (const toml::parse_error& error) {
    SyntaxError readable = ReadableSyntaxError(error, parsed.document);
    problems.Add(std::move(readable.place), readable.code, std::move(readable.what));
  }
  return parsed;
}

Parsed ReadDocument(const fs::path& path, const SourceFiles& files, Problems& problems) {
  const auto text = files.Read(path, "source file", kMostSourceBytes);
  if (!text) {
    problems.Add({path.string(), 1}, codes::kUnreadableFile, text.reason());
    return Parsed{{path.string(), ""}, std::nullopt};
  }
  if (text->starts_with(kWorldMark)) {
    problems.Add({path.string(), 1}, codes::kWorldFileGiven,
                 "this is a world file, not a source: tessaly-world decompile " + path.string() +
                     " OUT writes its source");
    return Parsed{{path.string(), ""}, std::nullopt};
  }
  return Parse(SourceDocument{path.string(), *text}, problems);
}

// The number a board file's name starts with, as written there without its leading zeros:
// "3" for "03-cellar.toml". Kept as text, so that no number is too long for it.
std::optional<std::string> BoardNumberOf(const fs::path& file) {
  const std::string name = file.filename().string();
  std::size_t digits = 0;
  while (digits < name.size() && std::isdigit(static_cast<unsigned char>(name[digits]))) ++digits;
  if (digits == 0) return std::nullopt;
  const std::size_t zeros = std::min(name.find_first_not_of('0'), digits - 1);
  return name.substr(zeros, digits - zeros);
}

struct BoardFile {
  std::string number;
  fs::path path;
};

// By their numbers, then by their names.
bool InNumberOrder(const BoardFile& a, const BoardFile& b) {
  return std::forward_as_tuple(a.number.size(), a.number, a.path) <
         std::forward_as_tuple(b.number.size(), b.number, b.path);
}

// A board file ends in .toml. Hidden files are not the author's boards, nor are the files
// editors keep beside the one they edit: a lock ".#2-hall.toml", a backup "2-hall.toml~" or
// "2-hall.toml.bak", a swap file ".2-hall.toml.swp".
bool IsBoardFileName(const std::string& name) {
  return !name.starts_with(".") && name.ends_with(".toml");
}

// The .toml files of the boards folder, in the order of their names, so that the problems
// come in the same order on every run.
std::vector<fs::path> BoardFolderFiles(const fs::path& folder, const SourceFiles& source) {
  std::vector<fs::path> files;
  for (const fs::path& path : source.List(folder / "boards"))
    if (IsBoardFileName(path.filename().string())) files.push_back(path);
  std::sort(files.begin(), files.end());
  return files;
}

// What is wrong with the numbering at a board file.
struct NumberingFault {
  const char* code;
  std::string what;
};

// Whether the board file that comes k-th (from 0) in number order is numbered right, and
// what is wrong when it is not: the numbers run 1, 2, 3 ... without a gap, up to 100.
std::optional<NumberingFault> CheckNumbering(const std::vector<BoardFile>& files, std::size_t k) {
  const std::string& number = files[k].number;
  const int expected = static_cast<int>(k) + 1;
  if (expected > kBoardCount)
    return NumberingFault{codes::kTooManyBoards, "a world holds at most " +
                                                     std::to_string(kBoardCount) +
                                                     " boards; the boards folder holds " +
                                                     std::to_string(files.size()) + " board files"};
  if (k > 0 && number == files[k - 1].number)
    return NumberingFault{codes::kBoardFileTwice, "board " + number + " has two files: " +
                                                      files[k - 1].path.filename().string() +
                                                      " and " + files[k].path.filename().string()};
  if (number != std::to_string(expected))
    return NumberingFault{codes::kBoardMissing,
                          "board " + std::to_string(expected) +
                              " is missing: the board files are numbered 1, 2, 3 ... without a "
                              "gap, and this one gives board " +
                              number};
  return std::nullopt;
}

// The board files of a folder by their numbers. A numbering gone wrong is reported once, at
// the first file it concerns, and the files from there on are not read.
std::vector<Parsed> ReadBoardFiles(const fs::path& folder, const SourceFiles& source,
                                   Problems& problems) {
  std::vector<BoardFile> files;
  for (const fs::path& path : BoardFolderFiles(folder, source)) {
    if (auto number = BoardNumberOf(path)) {
      files.push_back({std::move(*number), path});
      continue;
    }
    problems.Add({path.string(), 1}, codes::kBoardFileName,
                 "a board file's name starts with its board number, such as 2-hall.toml");
  }
  std::sort(files.begin(), files.end(), InNumberOrder);
  std::vector<Parsed> boards;
  for (std::size_t k = 0; k < files.size(); ++k) {
    if (const auto fault = CheckNumbering(files, k)) {
      problems.Add({files[k].path.string(), 1}, fault->code, fault->what);
      break;
    }
    boards.push_back(ReadDocument(files[k].path, source, problems));
  }
  return boards;
}

class WorldBuilder {
 public:
  WorldBuilder(fs::path folder, const SourceFiles& files)
      : game_(MakeGame(Seams{})), programFiles_(std::move(folder), files) {}

  // The world's table and the boards' tables, each with its document.
  BuildOutcome Build(const Parsed& world, const std::vector<const Parsed*>& boards,
                     const std::vector<const toml::table*>& tables, SourceContext context) {
    const int count = static_cast<int>(tables.size());
    context.boards = std::min(count, kBoardCount);
    context.programFiles = &programFiles_;
    Legend shared;
    if (world.table) {
      const Fields fields(*world.table, world.document, problems_, WorldKeys());
      shared = ReadLegend(fields);
      context.legend = &shared;
      ReadWorldFields(fields, std::min(count, kBoardCount), game_->header);
      map_.allowed.AllowInWorld(AllowedCodes(fields));
      map_.SetWorld(fields.Place());
      NoteKeys(fields, 0, 0, {"name", "start_board"}, map_);
      if (count == 0)
        fields.Error(codes::kNoBoards, "a world needs at least one board, its title board");
    }
    for (int b = 1; b <= count; ++b) {
      const SourceDocument& document = boards[static_cast<std::size_t>(b - 1)]->document;
      const toml::table& table = *tables[static_cast<std::size_t>(b - 1)];
      if (b > kBoardCount) {
        const auto line = static_cast<int>(table.source().begin.line);
        problems_.Add({document.file, std::max(line, 1)}, codes::kTooManyBoards,
                      "a world holds at most 100 boards; this is board " + std::to_string(b));
        break;
      }
      ReadBoard(table, document, b, context, *game_, map_, problems_);
    }
    BuildOutcome outcome = Finish(std::min(count, kBoardCount));
    outcome.files.push_back(world.document.file);
    for (const Parsed* board : boards)
      if (board->document.file != world.document.file)
        outcome.files.push_back(board->document.file);
    for (const fs::path& file : programFiles_.Read()) outcome.files.push_back(file);
    return outcome;
  }

  Problems& problems() { return problems_; }

  BuildOutcome Finish(int boards) {
    BuildOutcome outcome;
    if (!problems_.Any()) {
      if (auto bytes = EncodeWorld(*game_, boards)) {
        outcome.world = BuiltWorld{*std::move(bytes), std::move(map_)};
      } else {
        problems_.Add(
            *map_.Board(FirstTooLargeBoard(*game_, boards)), codes::kBoardTooLarge,
            bytes.reason() + " (32,767 bytes): fewer creatures, shorter programs or plainer tiles");
      }
    }
    outcome.problems = problems_.All();
    return outcome;
  }

 private:
  std::unique_ptr<Game> game_;
  ProgramFiles programFiles_;
  SourceMap map_;
  Problems problems_;
};

BuildOutcome BuildFolder(const fs::path& folder, const SourceFiles& files) {
  WorldBuilder builder(folder, files);
  std::error_code error;
  if (!fs::exists(fs::symlink_status(folder / "world.toml", error))) {
    builder.problems().Add({folder.string(), 0}, codes::kNoWorldToml,
                           "no world.toml here: a source folder holds world.toml, with the "
                           "world's fields, and boards/, with one file a board");
    return builder.Finish(0);
  }
  const Parsed world = ReadDocument(folder / "world.toml", files, builder.problems());
  const std::vector<Parsed> boards = ReadBoardFiles(folder, files, builder.problems());
  if (world.table && world.table->contains("board"))
    builder.problems().Add(
        {world.document.file, static_cast<int>(world.table->get("board")->source().begin.line)},
        codes::kBoardsInWorldFile,
        "the boards of a source folder go in its boards folder, one file each");
  std::vector<const Parsed*> documents;
  std::vector<const toml::table*> tables;
  // A board that could not be parsed keeps its number, so the boards after it keep theirs.
  static const toml::table kUnread;
  for (const Parsed& board : boards) {
    documents.push_back(&board);
    tables.push_back(board.table ? &*board.table : &kUnread);
  }
  return builder.Build(world, documents, tables, SourceContext{});
}

BuildOutcome BuildOneFile(Parsed world, WorldBuilder& builder) {
  std::vector<const Parsed*> documents;
  std::vector<const toml::table*> tables;
  if (world.table) {
    if (const toml::node* node = world.table->get("board")) {
      const toml::array* list = node->as_array();
      if (list && list->is_array_of_tables()) {
        for (const toml::node& board : *list) {
          documents.push_back(&world);
          tables.push_back(board.as_table());
        }
      } else {
        builder.problems().Add({world.document.file, static_cast<int>(node->source().begin.line)},
                               codes::kBadValue, "boards are written as [[board]] tables");
      }
    }
  }
  return builder.Build(world, documents, tables, SourceContext{});
}

}  // namespace

BuildOutcome BuildWorldSource(const fs::path& source, const SourceFiles& files) {
  std::error_code error;
  if (fs::is_directory(source, error)) return BuildFolder(source, files);
  WorldBuilder builder(source.has_parent_path() ? source.parent_path() : fs::path("."), files);
  return BuildOneFile(ReadDocument(source, files, builder.problems()), builder);
}

BuildOutcome BuildWorldText(const std::string& text, const std::string& file) {
  // The program files it names are beside the file it stands for, as an editor's unsaved
  // text of a file on disk has them.
  WorldBuilder builder(fs::path(file).parent_path(), DiskFiles());
  return BuildOneFile(Parse(SourceDocument{file, text}, builder.problems()), builder);
}

}  // namespace tessaly::authoring
