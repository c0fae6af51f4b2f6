#pragma once

#include "engine/audio/audio_mixer.h"
#include "engine/ui/button.h"
#include "meta/vip_board/popups/popups_service.h"

namespace mm {

// Out of dice, with no ad to watch: the way back home.
class VipNoMoreDice : public VipPopup {
 public:
  void SetCallback(Callback<> callback) override { _goHomeFunc = std::move(callback); }
  void GoHomeOnClick() { _goHomeFunc(); }

 private:
  void Build() override;

  Callback<> _goHomeFunc;
};

// Out of dice: an ad gives more.
class VipAdNoMoreDice : public VipPopup {
 public:
  void SetCallback(Callback<> callback) override { _updateAmountFunc = std::move(callback); }
  void WatchAd();
  void ClosePopup() override;

 private:
  void Build() override;

  Ref<Button> _watchAdButton;
  Callback<> _updateAmountFunc;
};

}  // namespace mm
