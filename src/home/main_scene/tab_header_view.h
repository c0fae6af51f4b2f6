#pragma once

#include <string>

#include "engine/scene/node.h"

namespace mm {

class Image;

// The title bar of a main screen, which turns black and gold in VIP mode. It places itself along
// the top of its parent.
class TabHeaderView : public Node {
 public:
  static constexpr float kHeight = 200;

  explicit TabHeaderView(std::string title) : _title(std::move(title)) {}

  void ToggleSprite(bool toVip);

 private:
  void Build() override;
  void OnStart() override;

  std::string _title;
  Ref<Image> _bgImage;
};

}  // namespace mm
