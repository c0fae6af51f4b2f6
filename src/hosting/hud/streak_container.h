#pragma once

#include <vector>

#include "engine/draw/image.h"

namespace mm {

class Animator;

// The streak bar: each good move lights a slot, and a full bar earns a bonus that the game picks.
class GameStreakContainerManager : public Node {
 public:
  static constexpr int kNoColor = -1;
  static constexpr const char* kAddMove = "streak_addMove";
  static constexpr const char* kAddCards = "streak_addCards";

  // Mode 0 is the card game's bar, mode 1 the column-drop game's.
  void SetupStreakBar(int streakMode);
  void ResetStreakBar();
  // Whether this fill has had a colour streak; false from the call that fills the bar.
  bool IncreaseBar(int colorIndex);
  void RemoveSlot();
  // Lifts the bar above a tutorial's dark layer.
  void SetTutorialMode(bool tutorialMode);
  // The look of a lit slot; empty for an unknown colour.
  Sprite GetSpriteFromIndex(int colorIndex) const;
  int LitSlots() const { return barCount; }
  int SlotCount() const { return static_cast<int>(_slots.size()); }
  // The bar's flourish as it pays: `kAddMove` or `kAddCards`.
  void PlayAnimation(const char* state);
  // The prize at the bar's end, from which bonuses fly.
  Image& Prize() const { return *_prize; }

  // Five slots in a row of one colour.
  Event<int> OnColorStreakCompleted;
  // Not raised for a fill that had a colour streak.
  Event<> OnStreakFillCompleted;

  bool enableColorStreak = false;
  // The slot pictures, by the game's colour index.
  std::vector<Sprite> streakAssetList{"hud/slot_red",  "hud/slot_blue",   "hud/slot_green",
                                      "hud/slot_gold", "hud/slot_violet", "hud/slot_pink"};

 private:
  struct Slot {
    Ref<Image> light;
    int colorIndex = 0;
  };

  void Build() override;
  bool IsColorStreak(int colorIndex);
  void LightNewSlot(int colorIndex);
  void PayBonus();

  std::vector<Slot> _slots;
  Ref<Node> _slotParent;
  Ref<Image> _prize;
  Ref<Animator> _animator;
  Task<> _emptying;
  int barCount = 0;
  bool colorHappened = false;
  // The length of the run that made this fill's colour streak, or -1.
  int colorStreakHappened = -1;
};

}  // namespace mm
