#pragma once

#include "engine/scene/node.h"

namespace mm {

class Animator;
class NewDeckSfxManager;

// The popup that presents a new deck, over all of its parent. It removes itself.
class ClaimNewDeckPrefab : public Node {
 public:
  explicit ClaimNewDeckPrefab(int deckId) : _deckId(deckId) {}

  Event<> DeckClaimed;

  Task<> ClaimDeck();
  void InvokeDeckClaimed() { DeckClaimed.Raise(); }

 protected:
  void Build() override;

 private:
  void DefineClips(Node& title, Node& card, Node& name, Node& claim);

  int _deckId;
  Ref<Animator> _animator;
  Ref<NewDeckSfxManager> _newDeckSfxManager;
  bool _isClaimed = false;
};

// Puts that popup under `parent`, or else on the main scene's front canvas.
class ClaimNewDeckFlow : public Object {
 public:
  explicit ClaimNewDeckFlow(int deckId, Ref<Node> parent = {}) : _deckId(deckId), _parent(parent) {}

  Event<> NewDeckClaimed;

 private:
  void OnCreate() override;
  void DeckClaimed();

  int _deckId;
  Ref<Node> _parent;
};

}  // namespace mm
