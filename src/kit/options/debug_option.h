#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/object.h"

namespace mm {

enum class OptionKind { Number, Switch, Text, Action };

// One line of the debug options panel. Every read asks anew, so the panel shows live values.
struct DebugOption {
  std::string category;
  // What the panel shows above the category: the category itself when empty. A category that is a
  // key inside the app reads to a tester as a plain name this way.
  std::string heading{};
  std::string label;
  OptionKind kind = OptionKind::Action;
  // Both ends inclusive; numbers without one take any value.
  std::optional<std::pair<float, float>> range{};
  float step = 1;
  std::function<float()> readNumber{};
  std::function<void(int)> writeNumber{};
  std::function<bool()> readSwitch{};
  std::function<void(bool)> writeSwitch{};
  std::function<std::string()> readText{};
  std::function<void()> action{};
};

// What a number option receives for a value of the panel: kept inside the range, then truncated
// toward zero.
int NumberToWrite(const DebugOption& option, float value);
// Writes a number as the panel edits it: clamped, truncated, then handed to the option.
void WriteNumber(const DebugOption& option, float value);

// Whatever lists options for the panel.
class OptionsContainer {
 public:
  virtual ~OptionsContainer() = default;
  virtual std::vector<DebugOption> Options() = 0;
};

// The containers that the panel lists, in the order in which they were added. Each is kept only
// while its object lives.
class OptionsRegistry : public Object {
 public:
  template <class T>
  void Add(T& container) {
    _containers.push_back({Ref<Object>(container), &container});
  }
  std::vector<DebugOption> AllOptions() const;

 private:
  struct Entry {
    Ref<Object> owner;
    OptionsContainer* container;
  };
  std::vector<Entry> _containers;
};

}  // namespace mm
