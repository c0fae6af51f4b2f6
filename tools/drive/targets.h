#pragma once

#include <string>
#include <vector>

#include "engine/scene/node.h"
// A tap on a target goes where `TapPointOf` says that a press would reach it.
#include "kit/tap_point.h"

namespace mm {

// The visible nodes that a target names, the topmost first. A quoted text is matched whole, and
// only when nothing matches that way as a part.
std::vector<Node*> VisibleTargets(Node& root, const std::string& target);
// The nodes that a target names whose middle a list that the player may scroll holds out of its
// window, whole or in part; the topmost first.
std::vector<Node*> ScrolledAwayTargets(Node& root, const std::string& target);
// Scrolls each list that holds a node out of its window, the nearest first, so that the node comes
// to the list's middle, as far as the list goes. Lists that the player may not scroll stay. Whether
// any moved.
bool ScrollIntoView(Node& node);
std::string DescribeTree(Node& root);

}  // namespace mm
