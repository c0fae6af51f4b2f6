#pragma once

#include <optional>

#include "engine/core/geometry.h"
#include "engine/scene/node.h"

namespace mm {

// A panel that covers exactly the part of the screen that notches and system bars leave free. Its
// parent must cover the whole canvas.
class SafeAreaFitter : public Node {
 public:
  // What notches and bars cover now, in canvas units.
  Insets GetSafeArea() const;

 protected:
  void OnStart() override;

 private:
  void Fit();

  std::optional<Insets> _lastSafeArea;
};

}  // namespace mm
