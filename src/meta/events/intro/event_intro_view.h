#pragma once

#include <array>

#include "engine/core/event.h"
#include "engine/scene/node.h"
#include "meta/events/tournaments/tournament.h"

namespace mm {

class BottomBarManager;
class HomeManager;
class Image;

// The poster of an event over the home, pointing at where the event is played: the deck, the
// fans button or the friends-zone tab, which is lifted above the overlay. A tap goes there.
class EventIntroView : public Node {
 public:
  enum class Variant { Play, Fans, FriendsZone };

  static Variant VariantOf(TOURNAMENT_GOAL goal);

  void SetData(const Tournament& tournament, HomeManager& homeManager,
               BottomBarManager& bottomBarManager);
  void OnIntroClicked();
  void OnCloseButtonClicked();

  Event<int> IntroClosed;

 protected:
  void Build() override;

 private:
  Task<> StartVariant();
  Node& HighlightTarget() const;
  Node& HandTarget() const;
  void PlayIntroAnimation(bool play);
  void ToggleIntroState(bool isOn, Node* object);
  Task<> HandleIntro();
  void RemoveHand();
  void CloseIntro();

  Ref<Image> _posterImage;
  std::array<Ref<Node>, 3> _posterPositionsTransforms;
  Ref<Node> _posterImageTransform;
  bool _showOnboarding = false;
  int _tournamentId = 0;
  TOURNAMENT_GOAL _tournamentGoal = TOURNAMENT_GOAL::LEVEL_WON;
  Ref<HomeManager> _homeManager;
  Ref<BottomBarManager> _bottomBarManager;
  Ref<Node> _highlightedObject, _handAnimationObject;
  bool _isOnboarding = false;
};

}  // namespace mm
