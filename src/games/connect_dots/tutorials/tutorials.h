#pragma once

#include <optional>

#include "games/connect_dots/level_master.h"
#include "games/connect_dots/tutorials/lessons.h"

namespace mm {
class Spotlight;
class TutorialHand;
}  // namespace mm

namespace mm::connect_dots {

// Runs the level's lesson, if it has one: a guided chain or the spotlight on a new tile.
class Tutorials : public Mechanic {
 public:
  using Mechanic::Mechanic;

  // `gameLevel` is the player's level, from 1.
  void Start(int gameLevel);
  // Until the guided chain has been made.
  bool IsGuiding() const { return _guided.has_value(); }
  const std::optional<GuidedLesson>& Guided() const { return _guided; }

  void OnDragStarted();
  bool Allows(const Dot& dot) const;
  void HideHand();
  bool AcceptsRelease() const;
  // After a refused chain, the hand shows the way again.
  void RepeatLesson();
  void OnChainCommitted();
  void OnMulticolorPicked();

 private:
  void OnCreate() override;
  Task<> RunGuidedLesson();
  Task<> animate_tutorial_hand_level(float delay);
  Task<> RunSpotlight(SpotlightLesson lesson);
  void RaiseSubject(SpotlightLesson::Subject subject);
  void RaiseTiles(EnumTileType type);
  void ShowOverlay(const std::string& text, int bubbleRow, float bubbleLift, bool passesInput);
  void DeactiveTutorial();

  std::optional<GuidedLesson> _guided;
  bool isMultiColorTutorial = false;
  Ref<Spotlight> _raised;
  Ref<TutorialHand> HandTutorial;
  Task<> _opening;
  Task<> _handStart;
  // The guided chain keeps the boosters off until it is made, and the charge's lesson until it
  // closes.
  InputHolds::Hold _guidedBoosters, _lessonBoosters;
};

}  // namespace mm::connect_dots
