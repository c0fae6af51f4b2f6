#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/scene/node.h"

namespace mm {

// The visible nodes that a target names, the topmost first. A quoted text is matched whole, and
// only when nothing matches that way as a part.
std::vector<Node*> VisibleTargets(Node& root, const std::string& target);
// Where to tap a node; nothing while it is covered or disabled.
std::optional<Vec2> TapPointOf(Node& node);
std::string DescribeTree(Node& root);

}  // namespace mm
