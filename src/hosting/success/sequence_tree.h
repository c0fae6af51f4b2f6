#pragma once

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/json.h"

namespace mm {

// One step of the level-end sequence: an action to run, or a question that branches.
struct SequenceNode {
  static constexpr std::string_view kAnimation = "Animation";
  static constexpr std::string_view kQuestion = "Question";

  std::string Type;
  std::string Name;
  std::unique_ptr<SequenceNode> Next;

  // Of an animation node.
  int StarsAmount = 0;
  int DiscoBallAmount = 0;
  int DurationMilli = 0;

  // Of a question node.
  int Threshold = 0;
  std::unique_ptr<SequenceNode> Yes;
  std::unique_ptr<SequenceNode> No;

  bool IsQuestion() const { return Type == kQuestion; }
  void Fields(JsonFields& f);
};

// The order in which the success screen shows a level's rewards.
struct SequenceTree {
  // Nothing for a text that is not JSON, has no member or holds a node of no known kind.
  static std::optional<SequenceTree> Parse(std::string_view text);

  SequenceNode Root;
};

// Walks a tree, looking each node up by name. Actions only set the screen up, so none has to wait.
struct SequenceTreeHandler {
  // False stops the walk.
  using Action = std::function<bool(const SequenceNode&)>;
  using Question = std::function<bool()>;

  std::map<std::string, Action> actions;
  std::map<std::string, Question> questions;

  // False when the walk was stopped: by an action, or by a question's name on an animation node.
  bool HandleNodes(const SequenceNode& node) const;
};

}  // namespace mm
