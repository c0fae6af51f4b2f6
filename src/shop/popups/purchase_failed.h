#pragma once

#include <functional>

#include "engine/scene/node.h"

namespace mm {

// Says that a purchase did not go through; it covers its parent and starts hidden.
class PurchaseFailed : public Node {
 public:
  explicit PurchaseFailed(std::function<void()> onOk) : _onOk(std::move(onOk)) {}

 private:
  void Build() override;

  std::function<void()> _onOk;
};

}  // namespace mm
