#pragma once

#include <optional>

#include "engine/motion/animator.h"
#include "engine/scene/node.h"
#include "meta/parties/view/party_layout.h"

namespace mm {

// One prop of a party, with its entrance and its idle motion. A live party holds every look of
// every task, most of them hidden until built or previewed, so a prop makes its picture, shadow
// and motion only when it first shows.
class PartyPropView : public Node {
 public:
  explicit PartyPropView(PartyProp prop) : _prop(std::move(prop)) {}

  void PlayIdle();
  // Stays unseen for `delay` seconds, makes its entrance and goes on to idle.
  void PlayAppear(float delay);
  void SetFrozen(bool frozen);
  // Moves sideways as little as keeps the picture within `halfWidth` of the party's middle, where
  // a narrower screen would cut it. A prop wider than that stays where it is, and so does one whose
  // middle lies beyond: it frames the scene from the side, as a palm does.
  void KeepWithin(float halfWidth);

 private:
  void Build() override;
  // Makes the picture, its shadow and its motion, once.
  void MakeParts();
  void StayWithin();
  Clip IdleClip() const;
  Clip AppearClip(float delay);

  PartyProp _prop;
  // The entrance moves the outer node and the idle motion the inner one.
  Ref<Node> _arriving, _moving;
  Ref<Node> _shadow, _picture;
  Ref<Animator> _animator;
  std::optional<float> _halfWidth;
  bool _frozen = false;
};

}  // namespace mm
