#pragma once

#include <vector>

#include "engine/scene/node.h"

namespace mm {

// A convex outline in global space, counter-clockwise, inside the clip `outer` (if not -1).
struct ClipShape {
  std::vector<Vec2> corners;
  Rect bounds;
  // A part of the outline in which nothing needs cutting.
  Rect inside;
  int outer = -1;

  bool Contains(Vec2 point) const;
};

// An item fainter than this leaves no mark on any pixel.
constexpr float kInvisible = 0.002f;

// Starts reading a node that a walk is about to reach, so that the reads of several nodes overlap
// rather than wait for each other: the nodes lie all over the heap.
void AskForMemory(const Node& node);

// A visible node with all that it inherits.
struct DrawItem {
  Node* node;
  Transform transform;
  Rect rect;
  Color tint;
  SortKey key;
  // The global scale that the node has when no animation is at work.
  float restingScale;
  int clip;
  bool takesInput;
};

// The visible nodes from back to front: the one order for drawing and for touching.
class DrawList {
 public:
  void Gather(Node& stage);
  const std::vector<DrawItem>& Items() const { return _items; }
  const std::vector<ClipShape>& Clips() const { return _clips; }
  bool IsClippedAway(const DrawItem& item, Vec2 point) const;
  static void Draw(const DrawItem& item, Painter& painter) { item.node->Draw(painter); }

 private:
  void Visit(Node& node, const DrawItem& parent);
  static void AskForChildren(const Node& node);
  static bool DrawsOrTakesNothing(const Node& node, const DrawItem& item);
  bool IsFarRow(const DrawItem& parent, const DrawItem& item) const;
  void SortByKey();
  int AddClip(const DrawItem& item, float cornerRadius);

  std::vector<DrawItem> _items;
  // Kept from frame to frame for sorting, so that a frame allocates nothing.
  std::vector<SortKey> _keys;
  std::vector<int> _keyOfItem, _places;
  std::vector<DrawItem> _sorted;
  std::vector<ClipShape> _clips;
  Rect _screen;
};

}  // namespace mm
