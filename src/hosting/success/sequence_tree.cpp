/*
 * Reads the level-end sequence from JSON and walks it depth first. Parse refuses a tree with a
 * node of unknown kind, so HandleNodes meets only animations and questions, whose names it looks
 * up in the handler's maps.
 */
#include "hosting/success/sequence_tree.h"

namespace mm {
namespace {

bool HasOnlyKnownKinds(const SequenceNode* node) {
  if (!node) return true;
  return (node->IsQuestion() || node->Type == SequenceNode::kAnimation) &&
         HasOnlyKnownKinds(node->Yes.get()) && HasOnlyKnownKinds(node->No.get()) &&
         HasOnlyKnownKinds(node->Next.get());
}

}  // namespace

void SequenceNode::Fields(JsonFields& f) {
  // Type must be read first: IsQuestion depends on it to choose the fields below.
  f("Type", Type);
  f("Name", Name);
  f("Next", Next);
  if (IsQuestion()) {
    f("Threshold", Threshold);
    f("Yes", Yes);
    f("No", No);
  } else {
    f("StarsAmount", StarsAmount);
    f("DiscoBallAmount", DiscoBallAmount);
    f("DurationMilli", DurationMilli);
  }
}

std::optional<SequenceTree> SequenceTree::Parse(std::string_view text) {
  const std::optional<Json> json = Json::Parse(text);
  if (!json || json->Members().empty()) return std::nullopt;
  // The first member is the root, whatever its key; others are ignored.
  std::optional<SequenceNode> root = json->Members().front().value.As<SequenceNode>();
  if (!root || !HasOnlyKnownKinds(&*root)) return std::nullopt;
  return SequenceTree{std::move(*root)};
}

// Actions are looked up before questions. A name in neither map is skipped, and the walk goes on
// with Next, as it does after a branch ends.
bool SequenceTreeHandler::HandleNodes(const SequenceNode& node) const {
  if (const auto action = actions.find(node.Name); action != actions.end()) {
    if (!action->second(node)) return false;
  } else if (const auto question = questions.find(node.Name); question != questions.end()) {
    if (!node.IsQuestion()) return false;
    const SequenceNode* branch = question->second() && node.Yes ? node.Yes.get() : node.No.get();
    if (branch && !HandleNodes(*branch)) return false;
  }
  return !node.Next || HandleNodes(*node.Next);
}

}  // namespace mm
