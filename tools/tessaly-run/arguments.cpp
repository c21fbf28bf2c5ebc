#include "arguments.h"

#include <charconv>

namespace tessaly::run {

namespace {

template <typename Number>
bool ParseNumber(const std::string& text, Number& value) {
  const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
  return problem == std::errc() && end == text.data() + text.size();
}

// Takes the value of an option into `target`; false when it is missing.
bool TakeValue(const std::vector<std::string>& words, std::size_t& i, std::string& target) {
  if (i + 1 >= words.size() || words[i + 1].empty()) return false;
  target = words[++i];
  return true;
}

std::optional<std::string> Check(const Arguments& a) {
  if (a.world.empty()) return "missing WORLD";
  if (!a.screenshotFile.empty() && !PictureFormatOf(a.screenshotFile))
    return "--screenshot needs a .bmp or .png file name";
  return std::nullopt;
}

}  // namespace

ParsedArguments ParseArguments(const std::vector<std::string>& words) {
  ParsedArguments parsed;
  Arguments& a = parsed.arguments;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& word = words[i];
    std::string value;
    if (word == "--restore") {
      a.restore = true;
    } else if (word == "--report-memory") {
      a.reportMemory = true;
    } else if (word == "--random-keys") {
      a.randomKeys = true;
    } else if (word == "--no-sound") {
      a.noSound = true;
    } else if (word == "--keys" || word == "--state" || word == "--screenshot" ||
               word == "--save" || word == "--wav") {
      if (!TakeValue(words, i, value)) return {a, word + " needs a file name"};
      (word == "--keys"    ? a.keysFile
       : word == "--state" ? a.stateFile
       : word == "--save"  ? a.saveFile
       : word == "--wav"   ? a.wavFile
                           : a.screenshotFile) = value;
    } else if (word == "--ticks") {
      if (!TakeValue(words, i, value) || !ParseNumber(value, a.ticks) || a.ticks < 0)
        return {a, "--ticks needs a number of 0 or more"};
    } else if (word == "--seed") {
      if (!TakeValue(words, i, value) || !ParseNumber(value, a.seed))
        return {a, "--seed needs a whole number of 0 or more"};
    } else if (word.starts_with("--")) {
      return {a, "unknown option " + word};
    } else if (a.world.empty()) {
      a.world = word;
    } else {
      return {a, "more than one WORLD given"};
    }
  }
  a.screenshotFormat = PictureFormatOf(a.screenshotFile).value_or(PictureFormat::Bmp);
  parsed.error = Check(a);
  return parsed;
}

}  // namespace tessaly::run
