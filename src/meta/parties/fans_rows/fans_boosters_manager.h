#pragma once

#include "engine/motion/animator.h"
#include "kit/buttons.h"

namespace mm {

struct FansParty;

// The two booster controls of a fan party's panel: its leader on the left, its speed on the right.
class FansBoostersManager : public Node {
 public:
  explicit FansBoostersManager(int partyId) : _partyId(partyId) {}

  void Refresh(const FansParty& party);
  void PlayLeaderHired();
  kit::Pressable& LeaderButton() const { return *_leader.button; }

  Event<> MultiplierBought;

 private:
  // A tile with a picture, and a tag below it for a price or a word.
  struct Control {
    Ref<kit::Pressable> button;
    Ref<Image> picture, cashIcon;
    Ref<Text> tag;

    void SetTag(const std::string& text, bool isPrice) const;
  };

  void Build() override;
  Control AddControl(const std::string& name, const kit::Hue& hue, float x);
  void SetPrice(const Control& control, int cost) const;
  void SetPartyLeaderBooster(const FansParty& party);
  void SetMultiplierBooster(const FansParty& party);
  void BuyMultiBooster();
  void DefineClips();
  Clip Celebration(const Control& control);
  bool IsAutoImageActive() const { return !_addLeaderSign->IsActiveSelf(); }
  bool IsMultiImageActive() const { return _multiplierBadge->IsActiveSelf(); }

  int _partyId;
  Control _leader, _multiplier;
  Ref<Node> _addLeaderSign, _multiplierBadge;
  Ref<Text> _offerName, _boughtName;
  Ref<Animator> _animator;
};

}  // namespace mm
