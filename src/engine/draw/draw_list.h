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
  // With a `cover`, such as a page that hid the whole canvas in the frame before, leaves out what
  // lies before it in the tree and under it in the order, all but what is lifted inside: the
  // screen under a page then costs no gathering. The cover is then among the items; whether it
  // still hides what was left out is for the caller to find, and to gather again without it if not.
  void Gather(Node& stage, const Node* cover = nullptr);
  // Whether the last gathering left anything out under its cover.
  bool LeftOutUnderCover() const { return _leftOut; }
  const std::vector<DrawItem>& Items() const { return _items; }
  const std::vector<ClipShape>& Clips() const { return _clips; }
  bool IsClippedAway(const DrawItem& item, Vec2 point) const;
  static void Draw(const DrawItem& item, Painter& painter) { item.node->Draw(painter); }

 private:
  // Where a node lies in the tree against the cover's path from the stage.
  enum class Place { BeforeCover, OnCoverPath, Elsewhere };

  void FindCoverPath(Node& stage, const Node* cover);
  void Visit(Node& node, const DrawItem& parent, Place place);
  void VisitChildren(Node& node, const DrawItem& item, Place place);
  static void AskForFirst(const std::vector<Node*>& children);
  static void AskAhead(const std::vector<Node*>& children, size_t visiting);
  static void AskForPointees(const Node& node);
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
  // From the stage down to the cover, and the cover's place in the order.
  std::vector<const Node*> _coverPath;
  SortKey _coverKey;
  bool _leftOut = false, _gatheredCover = false;
};

}  // namespace mm
