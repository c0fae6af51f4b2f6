#include "tools/drive/targets.h"

#include <fmt/format.h>

#include <algorithm>
#include <set>

#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "engine/ui/button.h"
#include "platform/strings.h"

namespace mm {
namespace {

std::string OnOneLine(const Node& node) { return ReplaceAll(node.ShownText(), "\n", " "); }

void CollectVisible(Node& node, const std::function<bool(Node&)>& matches,
                    std::vector<Node*>& found) {
  if (!node.IsActiveSelf()) return;
  if (matches(node) && node.IsVisible()) found.push_back(&node);
  for (Node* child : node.Children())
    CollectVisible(*child, matches, found);
}

std::vector<Node*> Matching(Node& root, const std::string& name) {
  std::vector<Node*> found;
  if (!name.starts_with('"')) {
    CollectVisible(root, [&](Node& node) { return node.IsNamed(name); }, found);
    return found;
  }
  const std::string text = name.substr(1, name.size() - 2);
  CollectVisible(root, [&](Node& node) { return OnOneLine(node) == text; }, found);
  if (found.empty())
    CollectVisible(root, [&](Node& node) { return Contains(OnOneLine(node), text); }, found);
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

// The button that a node is, or is a part of.
Button* ButtonOf(Node& node) {
  auto* button = dynamic_cast<Button*>(&node);
  return button ? button : node.FindAncestor<Button>();
}

}  // namespace

std::vector<Node*> VisibleTargets(Node& root, const std::string& target) {
  const size_t slash = target.starts_with('"') ? std::string::npos : target.find('/');
  std::vector<Node*> found = Matching(root, target.substr(0, slash));
  if (slash != std::string::npos) {
    for (Node* outer : std::exchange(found, {})) {
      const std::vector<Node*> inner = VisibleTargets(*outer, target.substr(slash + 1));
      found.insert(found.end(), inner.begin(), inner.end());
    }
  }
  std::ranges::stable_sort(found, std::greater(), &Node::EffectiveSortKey);
  return found;
}

std::optional<Vec2> TapPointOf(Node& node) {
  const Vec2 point = node.GlobalBounds().Center();
  if (!node.Display().CanvasRect().Contains(point)) return std::nullopt;
  const Button* button = ButtonOf(node);
  if (!button || !button->IsTouchable() || node.IsNamed("Hand")) return point;
  const Node* hit = node.Input().NodeAt(point);
  if (!button->IsInteractable() || !hit || !hit->IsInside(*button)) return std::nullopt;
  return point;
}

std::string DescribeTree(Node& root) {
  std::string lines;
  for (Node* child : root.Children())
    Describe(*child, 0, lines);
  return lines;
}

}  // namespace mm
