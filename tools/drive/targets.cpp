/*
 * Finds scene nodes by a script's target text, scrolls them into reach and prints the tree. Both
 * public searches run Targets() and differ only in the test that a node must pass. Targets()
 * splits a path at its slashes and calls itself for the rest, Matching() compares one step with
 * names or shown text, and Collect() walks the tree. The results are plain pointers into the tree,
 * good only while it keeps those nodes.
 */
#include "tools/drive/targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/ui/button.h"
#include "engine/ui/scroll_view.h"
#include "platform/strings.h"

namespace mm {
namespace {

// A label broken over several lines can thus be matched by a target, which a script writes on one
// line.
std::string OnOneLine(const Node& node) { return ReplaceAll(node.ShownText(), "\n", " "); }

using NodeTest = std::function<bool(const Node&)>;

void Collect(Node& node, const NodeTest& matches, const NodeTest& shown,
             std::vector<Node*>& found) {
  // An inactive node ends the search of its whole branch, while an active one that fails `shown`
  // still has its children searched.
  if (!node.IsActiveSelf()) return;
  if (matches(node) && shown(node)) found.push_back(&node);
  for (Node* child : node.Children())
    Collect(*child, matches, shown, found);
}

std::vector<Node*> Matching(Node& root, const std::string& name, const NodeTest& shown) {
  std::vector<Node*> found;
  if (!name.starts_with('"')) {
    Collect(root, [&](const Node& node) { return node.IsNamed(name); }, shown, found);
    return found;
  }
  const std::string text = name.substr(1, name.size() - 2);
  Collect(root, [&](const Node& node) { return OnOneLine(node) == text; }, shown, found);
  // An exact match that fails `shown` does not count, so the search by part still runs.
  if (found.empty())
    Collect(root, [&](const Node& node) { return Contains(OnOneLine(node), text); }, shown, found);
  return found;
}

bool IsVisible(const Node& node) { return node.IsVisible(); }

// A node whose middle its list, which the player may scroll, holds out of the list's window.
bool IsScrolledAway(const Node& node) {
  const auto* list = node.FindAncestor<ScrollView>();
  return list && list->IsScrollable() && list->IsVisible() &&
         !list->GlobalBounds().Contains(node.GlobalBounds().Center());
}

// The nodes that a target names, the topmost first; `shown` tells which count, and an outer node
// of `Outer/Inner` counts while it is visible.
std::vector<Node*> Targets(Node& root, const std::string& target, const NodeTest& shown) {
  // A quoted text is not split, so it may hold a slash. `Shop/Item/Buy` finds each `Shop`, then
  // searches it for `Item/Buy`.
  const size_t slash = target.starts_with('"') ? std::string::npos : target.find('/');
  const bool isLast = slash == std::string::npos;
  std::vector<Node*> found =
      Matching(root, target.substr(0, slash), isLast ? shown : NodeTest(IsVisible));
  if (!isLast) {
    // The exchange empties `found` for the inner nodes while the loop walks the old list.
    for (Node* outer : std::exchange(found, {})) {
      const std::vector<Node*> inner = Targets(*outer, target.substr(slash + 1), shown);
      found.insert(found.end(), inner.begin(), inner.end());
    }
  }
  // Nodes with equal keys keep the order in which they were found.
  std::ranges::stable_sort(found, std::greater(), &Node::EffectiveSortKey);
  return found;
}

bool IsPlumbing(const Node& node) {
  const std::set<std::string> kPlain = {"Node", "Image",           "Row", "Column", "ColorFill",
                                        "Face", "ParticleEmitter", "Text"};
  return kPlain.contains(node.Name()) && node.ShownText().empty() && !node.IsTouchable();
}

void Describe(Node& node, int depth, std::string& lines) {
  if (!node.IsActiveSelf()) return;
  if (node.IsVisible() && !IsPlumbing(node)) {
    const Rect bounds = node.GlobalBounds();
    const auto* button = dynamic_cast<Button*>(&node);
    const std::string text = OnOneLine(node);
    // `depth++` runs only for a printed node, so its children are indented two spaces more, while
    // those of a skipped node stay at the depth it had.
    lines += fmt::format("{:{}}{}{} at {:.0f} {:.0f} size {:.0f} {:.0f}{}\n", "", 2 * depth++,
                         node.Name(), text.empty() ? "" : " \"" + text + "\"", bounds.Center().x,
                         bounds.Center().y, bounds.Size().x, bounds.Size().y,
                         !button                    ? ""
                         : button->IsInteractable() ? " [button]"
                                                    : " [disabled]");
  }
  for (Node* child : node.Children())
    Describe(*child, depth, lines);
}

}  // namespace

std::vector<Node*> VisibleTargets(Node& root, const std::string& target) {
  return Targets(root, target, IsVisible);
}

std::vector<Node*> ScrolledAwayTargets(Node& root, const std::string& target) {
  return Targets(root, target, IsScrolledAway);
}

bool ScrollIntoView(Node& node) {
  bool scrolled = false;
  for (auto* list = node.FindAncestor<ScrollView>(); list;
       list = list->FindAncestor<ScrollView>()) {
    if (!list->IsScrollable() || list->GlobalBounds().Contains(node.GlobalBounds().Center())) {
      continue;
    }
    const float offset = list->OffsetToCenter(node);
    // The list is already as near as it can go, so this does not count as a move.
    if (offset == list->Offset()) continue;
    list->StopMovement();
    list->SetOffset(offset);
    scrolled = true;
  }
  return scrolled;
}

std::string DescribeTree(Node& root) {
  std::string lines;
  for (Node* child : root.Children())
    Describe(*child, 0, lines);
  return lines;
}

}  // namespace mm
