#pragma once

#include <deque>

#include "engine/scene/node.h"
#include "platform/sdk/stand_ins/stand_in_host.h"

namespace mm {

// Shows the stand-ins' sheets above the whole app, one at a time.
class TestSheetHost : public Node, public StandInHost {
 public:
  void Present(TestSheet sheet) override;
  void Defer(std::function<void()> action) override;
  void SetGamePaused(bool paused) override;
  void SetBannerVisible(bool visible) override { _banner->SetActive(visible); }

 private:
  void Build() override;
  void Update() override;
  void ShowSheet(const TestSheet& sheet);
  void Choose(std::function<void()> action);

  std::deque<TestSheet> _waiting;
  std::vector<std::function<void()>> _deferred;
  // Null while no sheet is up, which is how Present and Choose tell whether to show or to wait.
  Ref<Node> _sheet;
  Ref<Node> _banner;
  // The last scale above zero that a pause replaced.
  float _timeScaleBeforePause = 1;
};

}  // namespace mm
