#pragma once

#include "engine/draw/image.h"
#include "engine/motion/animator.h"

namespace mm {

// Covers the screen with the invitation to a party: an envelope that opens on the party's title.
// It starts out hidden.
class StartPartyPanel : public Node {
 public:
  void SetHeadline(const Sprite& title) { _headline->SetSprite(title); }
  Tween FadeIn(float seconds);
  Tween FadeOut(float seconds);
  void PlayEnvelope();
  // Behind the envelope, fades to a picture of the party.
  void ShowBackground(const Sprite& background);
  // Behind the envelope, fades to whatever lies below the panel.
  void HideBackground();

 private:
  void Build() override;
  void BuildEnvelope();

  Ref<Node> _cover, _envelope;
  Ref<Image> _background, _headline;
  Ref<Animator> _animator;
};

}  // namespace mm
