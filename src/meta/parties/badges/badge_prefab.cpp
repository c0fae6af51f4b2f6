/*
 * Builds one rank's tile from an emblem and a details group on opposite sides of the road, then
 * plays its entrance. SetBadgeInfo does the whole build and has to come before the other public
 * calls, which use the details, the animator or the id that it sets. A passed rank shows the
 * player's badge and a later one a locked picture, while the current one adds rays, sparkles, a
 * fan count and a bigger emblem.
 */
#include "meta/parties/badges/badge_prefab.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "engine/draw/rasters_ahead.h"
#include "home/widgets/ui_badge.h"
#include "kit/kit.h"
#include "meta/parties/fans/party_fans_manager.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr Color kUnreached{0.55f, 0.5f, 0.68f, 1};

}  // namespace

void BadgePrefab::SetBadgeInfo(int badgeId, bool passedBadge, bool currentBadge) {
  // Both fields are set first because BuildEmblem reads them; likewise _details must exist before
  // DefineClips binds it.
  _badgeId = badgeId;
  _isActive = currentBadge;
  SetName("Rank" + std::to_string(badgeId));
  SetSize({1080, kHeight});
  // With _side -1 the emblem lands at x -310 and the details at 120; with 1 they swap sides.
  auto& emblem = kit::Group(*this, {.at = {_side * 310, 0}});
  BuildEmblem(emblem, passedBadge);

  _details = kit::Group(*this, {.at = {_side * -120, 0}});
  const Sprite title = Get<PartyFansManager>().GetBadgeById(badgeId).value_or(Badge()).name;
  auto& name =
      kit::Picture(*_details, title, {.at = {0, 20}, .width = currentBadge ? 560.f : 470.f});
  if (!passedBadge) name.SetTint(kUnreached);
  if (currentBadge) {
    auto& fans = Placed(_details->Add<kit::BalancePill>("icons/fans"),
                        {.at = {0, -104}, .width = 320, .height = 76});
    fans.SetAmount(Get<DataManager>().UserData().current_fans);
  }
  DefineClips(emblem);
  _animator->Play(currentBadge ? "badge_start_active" : "badge_start_passive");
}

// Faded out, they were drawn first a moment into the fade: that frame waited for their pictures
// and batched the ranks again once they arrived.
void BadgePrefab::AskAheadForDetails() { RastersAhead::Ask(*_details, {0, 0}); }

void BadgePrefab::BuildEmblem(Node& emblem, bool passedBadge) {
  if (_isActive) kit::Rays(emblem, kit::Gold.top.WithAlpha(0.7f), {.width = 460});
  if (passedBadge) {
    emblem.Add<UIBadge>().SetBadgeData(_badgeId).SetMyPlayerProfilePic();
  } else {
    kit::Picture(emblem, "kit/circle", {.width = 160}).SetColor(kit::kInk);
    kit::Picture(emblem, "Badges/locked_badge_" + std::to_string(_badgeId),
                 {.width = UIBadge::kDiameter});
    kit::Picture(emblem, "icons/lock", {.height = 90});
  }
  if (_isActive) kit::Sparkles(emblem, {.width = 260, .height = 260});
}

void BadgePrefab::DefineClips(Node& emblem) {
  const auto grow = [&](float size) {
    return Clip(0.4f)
        .Scale(emblem, {{0, 0}, {0.4f, size, Ease::OutBack}})
        .Alpha(*_details, kit::FadeInKeys(0.15f));
  };
  // Starts at the size where grow ended, so the emblem does not jump when it leaves.
  const auto shrink = [&](float size) { return Clip(0.2f).Scale(emblem, {{0, size}, {0.2f, 0}}); };
  constexpr float kActiveSize = 1.5f;
  constexpr float kPassiveSize = 1.15f;
  _animator = Make<Animator>();
  _animator->Define("badge_start_active", grow(kActiveSize))
      .Define("badge_start_passive", grow(kPassiveSize))
      .Define("badge_hide_active", shrink(kActiveSize))
      .Define("badge_hide_passive", shrink(kPassiveSize));
}

void BadgePrefab::SetProgressBar() {
  // The fans needed to reach a rank are stored with the rank below it: the tile of rank 4 reads
  // rank 3.
  const int required =
      Get<PartyFansManager>().GetBadgeById(_badgeId - 1).value_or(Badge()).fans_requirement;
  const int fans = Get<DataManager>().UserData().current_fans;
  auto& bar = Placed(_details->Add<kit::ProgressBar>(kit::Gold),
                     {.at = {0, -84}, .width = 400, .height = 56});
  // 150 fans of 200 fill 0.75 of the bar and 250 fill it all; a requirement of 0 leaves it empty
  // and avoids the division.
  bar.SetValue(required > 0 ? std::min(static_cast<float>(fans) / required, 1.f) : 0);
  bar.SetCaption(WithThousands(required));
}

}  // namespace mm
