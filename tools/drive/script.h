#pragma once

#include <filesystem>
#include <functional>
#include <iosfwd>
#include <map>
#include <string>
#include <vector>

#include "tools/drive/harness.h"

namespace mm {

// The words of a command after its name. A word keeps its double quotes, and the spaces in them.
class Arguments {
 public:
  explicit Arguments(std::string line);

  const std::string& Command() const { return _command; }
  size_t Count() const { return _words.size(); }
  // These throw when the word is missing or of another kind.
  const std::string& Word(size_t index) const;
  float Number(size_t index) const;
  int Integer(size_t index) const;
  // The line as it was written, from that word on.
  std::string Rest(size_t index) const;

 private:
  std::string _line, _command;
  std::vector<std::string> _words;
  std::vector<size_t> _starts;
};

// Runs `drive`'s commands, one a line; "#" begins a comment line.
class Script {
 public:
  using Command = std::function<void(const Arguments&)>;

  Script(Harness& harness, std::ostream& out);

  void Define(const std::string& name, Command command) { _commands[name] = std::move(command); }
  // Throws a `DriveError` that names the line of the first command that fails.
  void Run(std::istream& lines, const std::string& sourceName);
  void RunLine(const std::string& line);

 private:
  std::map<std::string, Command> _commands;
};

// The groups of commands.
void DefineBasicCommands(Script& script, Harness& harness, std::ostream& out);
void DefinePartyCommands(Script& script, Harness& harness);
void DefineLevelCommands(Script& script, Harness& harness, std::ostream& out);
void DefineSheetCommands(Script& script, Harness& harness);

}  // namespace mm
