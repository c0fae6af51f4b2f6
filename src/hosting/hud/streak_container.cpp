/*
 * Runs a bar of slots that fills by one for each call to IncreaseBar, pays when full and empties
 * itself shortly after. SetupStreakBar must come first, as it makes the slots that the other
 * methods index through `barCount`, the number of lit slots. A fill ends in one of two events: a
 * run of one colour raises OnColorStreakCompleted, and a full bar without such a run raises
 * OnStreakFillCompleted.
 */
#include "hosting/hud/streak_container.h"

#include <array>

#include "hosting/game_order.h"
#include "kit/kit.h"

namespace mm {
namespace {

struct StreakMode {
  int slots;
  const char* prize;
};

constexpr std::array<StreakMode, 2> kModes{{{5, "icons/card"}, {3, "icons/disco_ball"}}};
constexpr Vec2 kBarSize{560, 60};
constexpr float kSlotsWidth = 490;
constexpr float kSlotGap = 6;
constexpr const char* kPlainSlot = "hud/slot_pink";
// Lit slots of the new one's colour that must lie right before it.
constexpr int kColorRun = 4;
constexpr float kFullSeconds = 0.3f;
constexpr int kTutorialOrder = game_order::Front(240);

}  // namespace

void GameStreakContainerManager::Build() {
  auto& track = kit::Picture(*this, "hud/track", {.width = kBarSize.x, .height = kBarSize.y});
  _slotParent =
      kit::RowOf(track, kSlotGap, {.anchor = Anchor::Left, .at = {12, 0}, .pivot = Anchor::Left});
  _prize = kit::Picture(track, "", {.anchor = Anchor::Right, .width = 92, .height = 92});

  const auto flourish = [&] { return Clip(0.4f).Scale(track, kit::PulseKeys(0, 0.4f, 0.1f)); };
  _animator = Make<Animator>();
  _animator->Define(kAddMove, flourish().Rotation(*_prize, {{0, kFullTurn}, {0.4f, 0}}))
      .Define(kAddCards, flourish().Rotation(*_prize, kit::ShakeKeys(0, 0.4f, 18)));
}

void GameStreakContainerManager::PlayAnimation(const char* state) { _animator->Play(state); }

void GameStreakContainerManager::SetupStreakBar(int streakMode) {
  const StreakMode& mode = kModes.at(streakMode);
  _prize->SetSprite(mode.prize);
  _slotParent->DestroyChildren();
  _slots.clear();
  // Each slot gives up one gap from its share of the width: five slots are 490 / 5 - 6 = 92 wide,
  // three about 157.
  const Spot slotSize{.width = kSlotsWidth / mode.slots - kSlotGap, .height = 40};
  for (int i = 0; i < mode.slots; ++i) {
    auto& well = kit::Picture(*_slotParent, "hud/slot_empty", slotSize);
    // The light lies inside its well, so switching it off uncovers the empty slot.
    _slots.push_back({kit::Picture(well, kPlainSlot, slotSize)});
  }
  ResetStreakBar();
}

void GameStreakContainerManager::ResetStreakBar() {
  // A pending emptying would wipe the slots lit after this.
  _emptying.Stop();
  barCount = 0;
  colorStreakHappened = -1;
  colorHappened = false;
  for (const Slot& slot : _slots) {
    slot.light->SetActive(false);
  }
}

bool GameStreakContainerManager::IncreaseBar(int colorIndex) {
  if (_slots.empty()) return false;
  // A move can arrive during the 0.3 s in which a full bar is still shown. Emptying it now keeps
  // `barCount` from running past the last slot.
  if (barCount == SlotCount()) ResetStreakBar();
  ++barCount;
  if (IsColorStreak(colorIndex) && !colorHappened && enableColorStreak) {
    OnColorStreakCompleted.Raise(colorIndex);
    colorHappened = true;
  }
  LightNewSlot(colorIndex);
  if (barCount < SlotCount()) return colorHappened;
  // PayBonus reads `colorHappened` to decide whether to raise the fill event, so the flag may be
  // cleared only after it.
  PayBonus();
  colorHappened = false;
  return false;
}

bool GameStreakContainerManager::IsColorStreak(int colorIndex) {
  int run = 0;
  // Stops short of the new slot, whose colour is not stored yet. With four red slots lit and a
  // fifth red coming, `barCount` is 5, the loop sees slots 0 to 3 and the run is 4, enough for a
  // streak. Another colour sets the run back to 0.
  for (int i = 0; i < barCount - 1; ++i) {
    run = _slots[i].colorIndex == colorIndex ? run + 1 : 0;
  }
  if (colorStreakHappened == -1 && run >= kColorRun) colorStreakHappened = run;
  return run == colorStreakHappened;
}

void GameStreakContainerManager::LightNewSlot(int colorIndex) {
  if (barCount == 0) return;  // A listener has reset the bar.
  Slot& slot = _slots[barCount - 1];
  if (colorIndex != kNoColor) slot.colorIndex = colorIndex;
  const Sprite colored = GetSpriteFromIndex(colorIndex);
  slot.light->SetSprite(colored.empty() ? kPlainSlot : colored);
  kit::PopIn(*slot.light);
}

void GameStreakContainerManager::PayBonus() {
  kit::Bump(*_prize, 0.4f);
  // Keeps the full bar in view for a moment. The task is stored so that ResetStreakBar can cancel
  // it.
  _emptying = After(kFullSeconds, [this] { ResetStreakBar(); });
  if (!colorHappened) OnStreakFillCompleted.Raise();
}

void GameStreakContainerManager::RemoveSlot() {
  // With three slots lit this darkens index 2 and leaves a count of 2; an empty bar stays as it
  // is.
  if (barCount > 0) _slots[--barCount].light->SetActive(false);
}

void GameStreakContainerManager::SetTutorialMode(bool tutorialMode) {
  SetSortOrder(tutorialMode ? kTutorialOrder : game_order::kHud);
}

Sprite GameStreakContainerManager::GetSpriteFromIndex(int colorIndex) const {
  const bool known = colorIndex >= 0 && colorIndex < std::ssize(streakAssetList);
  return known ? streakAssetList[colorIndex] : Sprite();
}

}  // namespace mm
