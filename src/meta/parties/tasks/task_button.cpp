/*
 * Builds one row of the tasks popup, with its description, reward and star price, and plays its
 * named clips. A tap ends in UpgradeTask, which either raises Bought or tells the player that
 * stars are short; taking the stars and building are left to the subscriber. The owner then drives
 * the rest through the clip methods, which need the animator made in Build.
 */
#include "meta/parties/tasks/task_button.h"

#include "home/audio/sfx_manager.h"
#include "home/main_scene/main_scene_manager.h"
#include "hosting/flow/popups_manager.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr Vec2 kRowSize{800, 200};
constexpr int kHighestSmallCost = 99;
constexpr float kDoneDelay = 0.25f;
constexpr float kDoneSeconds = 0.75f;

}  // namespace

void TaskButton::Build() {
  SetSize(kRowSize);
  _panel = kit::Panel(*this, kit::Surface::White, {.width = kRowSize.x, .height = kRowSize.y});
  BuildDescription();

  // Costs from 100 up get the wider button. Its x is 378 less half the width, 273 or 253, so the
  // right edge stays in place while the button grows to the left.
  const float width = _offer.Cost > kHighestSmallCost ? 250 : 210;
  _button = kit::Button(
      *_panel, std::to_string(_offer.Cost), kit::Green,
      {.name = _offer.IsWholeParty() ? "BuildAll" : "Build" + std::to_string(_offer.Order),
       .at = {378 - width / 2, 2},
       .width = width,
       .height = 130,
       .active = _state != TaskState::Built});
  _button->SetIcon("icons/star");
  _button->OnClick([this] { UpgradeTask(); });
  // UpgradeTask plays its own locked sound for this state, so the button's click sound would be
  // heard on top of it.
  if (_state == TaskState::NotUpgradeable) _button->SetClickSound({});
  // Starts at scale 0, unseen until the TaskPanel_Done clip pops it in.
  _check = kit::Picture(*_panel, "icons/check", {.at = {274, 2}, .width = 130, .scale = 0});

  // The clips refer to the panel, the button and the check, so those must exist by now.
  DefineClips();
  // A new row stays folded until PlayShowAnimation. A built row is left out, because it goes
  // straight to AnimateDone and would otherwise never unfold.
  if (_offer.ShowAnimation && _state != TaskState::Built) _animator->Play("wait_for_show");
}

void TaskButton::BuildDescription() {
  auto& well =
      kit::Panel(*_panel, kit::Surface::Lavender, {.at = {-302, 4}, .width = 152, .height = 152});
  kit::Picture(well, _offer.Icon, {.width = 118, .height = 118});
  if (_offer.IsCustomizable) {
    kit::Picture(kit::Disc(well, kit::Pink, {.at = {62, -56}, .width = 68}), "fans/brush",
                 {.at = {0, 3}, .width = 44});
  }
  kit::Label(*_panel, _offer.Description, kit::InkText(40).Aligned(Align::Start).Wrapped(),
             {.at = {-196, 34}, .width = 330, .height = 100, .pivot = Anchor::Left});
  auto& reward = kit::RowOf(*_panel, 10, {.at = {-196, -50}, .pivot = Anchor::Left});
  kit::Picture(reward, "icons/cash", {.height = 52});
  kit::Label(reward, "+" + std::to_string(_offer.CashReward),
             kit::InkText(38).Colored(kit::Green.lip));
}

void TaskButton::DefineClips() {
  Node& panel = *_panel;
  // An unseen row takes no room, so that the popup grows and shrinks with what it shows.
  const auto height = [this](float value) { SetHeight(std::max(value, 1.f)); };
  _animator = Make<Animator>();
  _animator->Define("wait_for_show", Clip().Scale(panel, {{0, 0}}).Value(height, {{0, 0}}))
      .Define("show",
              Clip(0.35f).Scale(panel, kit::PopKeys()).Value(height, {{0, 0}, {0.2f, kRowSize.y}}))
      .Define("panel_hit", Clip(0.15f).Scale(*_button, kit::PulseKeys(0, 0.15f)))
      .Define("End", Clip(0.3f).Scale(panel, kit::PulseKeys(0, 0.3f, 0.05f)))
      .Define("TaskPanel_idle_empty", Clip(0.1f).Alpha(panel, kit::FadeOutKeys(0, 0.1f)))
      .Define("TaskPanel_Done", Clip(kDoneSeconds)
                                    .Scale(*_check, kit::PopKeys())
                                    .Scale(panel, kit::ShrinkKeys(0.45f, 0.2f))
                                    .Value(height, {{0.55f, kRowSize.y}, {kDoneSeconds, 0}}));
}

void TaskButton::UpgradeTask() {
  if (_state == TaskState::Upgradeable || _state == TaskState::CompleteParty) {
    // Changed before Bought is raised, so that another tap matches neither branch and cannot buy
    // twice.
    _state = TaskState::Built;
    LockButton();
    Bought.Raise();
  } else if (_state != TaskState::Built) {
    Get<SFXManager>().PlayLockedTap();
    Find<MainSceneManager>()->popupsManager->ShowInnerPopup("NotEnoughStarsPopup");
  }
}

void TaskButton::PlayStarImpact() {
  // The panel_hit clip scales just the button, so a panel whose entrance was cut short gets its
  // full size back here.
  _panel->SetScale(1);
  _animator->Play("panel_hit");
  kit::Burst(*this, _button->Icon().GlobalPosition(), kit::Gold.top);
}

Task<> TaskButton::AnimateDone() {
  co_await WaitSeconds(kDoneDelay);
  Get<SFXManager>().PlayCompleteTask();
  _animator->Play("TaskPanel_Done");
  // Waits for the length of the clip, so the caller can destroy the row as soon as this returns.
  co_await WaitSeconds(kDoneSeconds);
}

}  // namespace mm
