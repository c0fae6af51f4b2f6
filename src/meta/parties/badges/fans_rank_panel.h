#pragma once

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

// In the fans screen's column, the heading of a locked rank or of the VIP lounge.
class FansRankPanel : public Node {
 public:
  void SetNormalRank(int rank, const std::string& name, bool isOpen);
  void SetVip(const std::string& name);

 private:
  // Returns the place for the emblem.
  Node& BuildPanel(const Sprite& panel, const std::string& text);
};

}  // namespace mm
