/*
 * Keeps the props of one task grouped by look and shows one look at a time. Showing or building a
 * look first hides every prop, then lets the chosen ones activate themselves through their idle or
 * entrance calls. While a task is being customized, all its looks are frozen and pulse darker
 * until ResetSprites undoes both.
 */
#include "meta/parties/view/party_task_view.h"

#include <algorithm>

#include "meta/parties/view/party_prop_view.h"

namespace mm {
namespace {

// The props of a look enter one after another, within this time.
constexpr float kEntrancesSeconds = 2.4f;
constexpr float kLongestEntranceGap = 0.45f;
// The home's panels are still sliding away when a build starts.
constexpr float kFirstEntranceDelay = 0.3f;
constexpr float kFadeInSeconds = 1;
constexpr Color kDarkened{0.75f, 0.75f, 0.75f, 1};
constexpr float kDarkenSeconds = 0.65f;
constexpr float kDarkenDelay = 0.25f;

}  // namespace

PartyTaskView::PartyTaskView(TaskLayout layout) : _layout(std::move(layout)) {
  // There is at least one look, if an empty one, so the fallback to look 0 is a valid index.
  if (_layout.looks.empty()) _layout.looks.emplace_back();
  _looks.resize(_layout.looks.size());
}

// `look` must be below the number of looks in the layout. The prop is referenced here and hidden
// until its look is chosen.
void PartyTaskView::AddProp(size_t look, PartyPropView& prop) {
  prop.SetActive(false);
  _looks[look].emplace_back(prop);
}

size_t PartyTaskView::LookIndex(int customizeIndex) const {
  // With three looks, 1 and 2 stand for themselves, while 0, -1 and 3 all give 0.
  return customizeIndex > 0 && customizeIndex < std::ssize(_looks) ? customizeIndex : 0;
}

std::string PartyTaskView::Icon(int customizeIndex) const {
  return _layout.looks[LookIndex(customizeIndex)].icon;
}

const PartyTaskView::Look& PartyTaskView::ChooseLook(int customizeIndex) {
  HideTask();
  return _looks[LookIndex(customizeIndex)];
}

void PartyTaskView::HideTask() {
  for (const Look& look : _looks) {
    for (const auto& prop : look)
      prop->SetActive(false);
  }
}

void PartyTaskView::ActivateTask(int customizeIndex) {
  for (const auto& prop : ChooseLook(customizeIndex))
    prop->PlayIdle();
}

void PartyTaskView::BuildTask(int customizeIndex) {
  const Look& look = ChooseLook(customizeIndex);
  float delay = kFirstEntranceDelay;
  for (const auto& prop : look) {
    prop->PlayAppear(delay);
    // Four props would get 0.6 seconds each, so the cap applies and they enter at 0.3, 0.75, 1.2
    // and 1.65. Twelve props get 0.2 each and the last enters at 2.5.
    delay += std::min(kLongestEntranceGap, kEntrancesSeconds / look.size());
  }
}

void PartyTaskView::FadeIn(int customizeIndex) {
  BuildTask(customizeIndex);
  for (const auto& prop : _looks[LookIndex(customizeIndex)]) {
    // Fades the prop as a whole, while its entrance animates nodes inside it, so the two do not
    // disturb each other.
    prop->SetAlpha(0);
    Animate(*prop).FadeTo(1, kFadeInSeconds);
  }
}

void PartyTaskView::LoopColor() {
  // Ends earlier loops first, so a second call does not leave two tweens on the same tint.
  ResetSprites();
  for (const Look& look : _looks) {
    for (const auto& prop : look) {
      prop->SetFrozen(true);
      _colorTweeners.push_back(Animate(*prop)
                                   .TintTo(kDarkened, kDarkenSeconds)
                                   .SetEase(Ease::Linear)
                                   .SetDelay(kDarkenDelay)
                                   .SetLoops(kForever, Looping::BackAndForth));
    }
  }
}

void PartyTaskView::ResetSprites() {
  // The loops run forever, so they are killed before the tint is set back; otherwise they would go
  // on darkening the props.
  for (const Tween& tween : _colorTweeners)
    tween.Kill();
  _colorTweeners.clear();
  for (const Look& look : _looks) {
    for (const auto& prop : look) {
      prop->SetFrozen(false);
      prop->SetTint(kWhite);
    }
  }
}

}  // namespace mm
