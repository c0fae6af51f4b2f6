/*
 * Splits each script line into a command name and its words, and hands them to the function stored
 * under that name. The constructor fills the table through the groups' functions; a later
 * definition of a name replaces the earlier one. Run() numbers the lines and passes each to
 * RunLine(), and an exception derived from std::exception ends the script at that line.
 */
#include "tools/drive/script.h"

#include <fmt/format.h>

#include <istream>

#include "platform/strings.h"
#include "tools/drive/home_modes.h"

namespace mm {

Arguments::Arguments(std::string line) : _line(std::move(line)) {
  // Without a space `at` is npos and the loop ends at once, so a bare command has no words. `say
  // "a b" 3` gives `"a b"` and `3`, which start at 4 and 10.
  for (size_t at = _line.find(' '); (at = _line.find_first_not_of(' ', at)) != std::string::npos;) {
    const size_t start = at;
    for (bool quoted = false; at < _line.size() && (quoted || _line[at] != ' '); ++at)
      quoted ^= _line[at] == '"';
    _starts.push_back(start);
    _words.push_back(_line.substr(start, at - start));
  }
  _command = _line.substr(0, _line.find(' '));
}

const std::string& Arguments::Word(size_t index) const {
  if (index >= _words.size()) throw DriveError("an argument is missing");
  return _words[index];
}

float Arguments::Number(size_t index) const {
  if (const auto number = ParseFloat(Word(index))) return *number;
  throw DriveError(Word(index) + " is not a number");
}

int Arguments::Integer(size_t index) const {
  if (const auto number = ParseInt(Word(index))) return *number;
  throw DriveError(Word(index) + " is not a whole number");
}

std::string Arguments::Rest(size_t index) const {
  return index < _starts.size() ? _line.substr(_starts[index]) : "";
}

Script::Script(Harness& harness, std::ostream& out) {
  DefineBasicCommands(*this, harness, out);
  DefineLevelCommands(*this, harness, out);
  DefineSheetCommands(*this, harness);
  DefinePartyCommands(*this, harness);
  DefineModeCommand(*this, harness);
}

void Script::Run(std::istream& lines, const std::string& sourceName) {
  int number = 0;
  for (std::string line; std::getline(lines, line);) {
    ++number;
    try {
      RunLine(Trim(line));
    } catch (const std::exception& error) {
      // The number counts blank and comment lines too, so it matches the line in an editor.
      throw DriveError(fmt::format("{}:{}: {}: {}", sourceName, number, line, error.what()));
    }
  }
}

void Script::RunLine(const std::string& line) {
  if (line.empty() || line.starts_with('#')) return;
  const Arguments arguments(line);
  const auto command = _commands.find(arguments.Command());
  if (command == _commands.end()) throw DriveError("no such command");
  command->second(arguments);
}

}  // namespace mm
