/*
 * Maps a booster's id, state and amount to sprites and text. Build lays out the disc, icon, badge
 * and count once, and Show then sets all that varies. It rewrites every varying property on each
 * call, so any state can follow any other without leftovers.
 */
#include "hosting/boosters/booster_face.h"

#include "kit/kit.h"

namespace mm {
namespace {

constexpr int kMaxShownCount = 99;
constexpr float kCountSize = 44;
constexpr float kCappedCountSize = 35;

Sprite BadgeSprite(BoosterState state) {
  switch (state) {
    case BoosterState::Usable:
      return "port/count";
    case BoosterState::Empty:
      return "port/empty";
    case BoosterState::Unlimited:
      return "port/unlimited";
    case BoosterState::Locked:
      // A locked booster has no badge, so it falls through to the default sprite below.
      break;
  }
  return {};
}

}  // namespace

Sprite BoosterIconSprite(int boosterId) {
  return "boosters_button_icons/booster_" + std::to_string(boosterId);
}

Sprite BigBoosterSprite(int boosterId) {
  return "RoruziZeriz/big_boosters/booster_" + std::to_string(boosterId);
}

void BoosterFace::Build() {
  SetSize(Vec2(kDiameter));
  _socket = kit::Picture(*this, "port/socket", {.width = kDiameter});
  icon = kit::Picture(*this, "", {.at = {0, 6}, .width = 128, .height = 128});
  usagePanel = kit::Picture(*this, "", {.at = {62, -56}, .width = 76, .height = 76});
  // The count is a child of the badge, so it is centred on the badge and moves with it.
  numOfUsage = kit::Label(*usagePanel, "", kit::InkText(kCountSize).Colored(kWhite), {.width = 62});
}

void BoosterFace::Show(int boosterId, BoosterState state, int amount) {
  const bool isLocked = state == BoosterState::Locked;
  _socket->SetSprite(isLocked ? "port/socket_locked" : "port/socket");
  icon->SetSprite(isLocked ? "icons/lock" : BoosterIconSprite(boosterId));
  // The lock is drawn at 96 units instead of 128.
  icon->SetScale(isLocked ? 0.75f : 1);
  usagePanel->SetSprite(BadgeSprite(state));

  // 99 is still shown as it is, while 100 becomes "99+" in the smaller size, to fit the same
  // width.
  const bool isCapped = amount > kMaxShownCount;
  numOfUsage->SetActive(state == BoosterState::Usable);
  numOfUsage->SetFontSize(isCapped ? kCappedCountSize : kCountSize);
  numOfUsage->SetText(isCapped ? "99+" : std::to_string(amount));
}

}  // namespace mm
