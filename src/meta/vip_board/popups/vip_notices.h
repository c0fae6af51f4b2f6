#pragma once

#include "meta/vip_board/popups/popups_service.h"

namespace mm {

class Image;

// The week's poster.
class VipInfo : public VipPopup {
 public:
  void SetCallback(Callback<> /*callback*/) override {}

 private:
  void Build() override;
  void OnStart() override;

  Ref<Node> _stage;
  Ref<Image> _crown;
  Ref<Image> _infoImage;
};

// A new week has begun.
class VipNewWeek : public VipPopup {
 public:
  void SetCallback(Callback<> /*callback*/) override {}

 private:
  void Build() override;
};

// A new week has begun, and last week's winners have moved up.
class WinnersNewWeek : public VipPopup {
 public:
  void SetCallback(Callback<> /*callback*/) override {}

 private:
  void Build() override;
};

}  // namespace mm
