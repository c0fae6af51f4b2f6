/*
 * Builds the priced play-on button and plays the short cheer before a level resumes. The button
 * reads the price once, as it is built, so a later change of cost does not reach its caption. The
 * cheer node starts inactive and shows itself only while ShowPlayOn runs.
 */
#include "hosting/fail/play_on_widgets.h"

#include "core/data/data_manager.h"
#include "kit/kit.h"
#include "platform/strings.h"

namespace mm {
namespace {

constexpr float kCheerSeconds = 2;

}  // namespace

kit::PushButton& AddPlayOnButton(Node& parent, Spot spot) {
  spot.width = 660;
  auto& button = kit::Button(parent, "", kit::Green, spot);
  const TextStyle style = kit::TitleText(64).Outlined(kit::Green.lip);
  auto& caption = kit::RowOf(button.Face(), 16, {.at = {0, 8}});
  kit::Label(caption, "Play On", style);
  kit::Picture(caption, "icons/cash", {.width = 96});
  kit::Label(caption, WithThousands(parent.Get<DataManager>().getPlayOnCost()), style);
  return button;
}

void PlayOnSecondScreen::Build() {
  SetActive(false);
  Node& cheer = kit::Group(*this);
  kit::Rays(cheer, kit::Gold.top.WithAlpha(0.6f), {.width = 900});
  kit::Ribbon(cheer, "Play On!", kit::Green);
  _animator = Make<Animator>();
  // The ribbon has moved its full 300 units by 1.6 s, which leaves 0.4 s of the 2 s clip before
  // the node is switched off.
  _animator->Define("fail_playOn", Clip(kCheerSeconds)
                                       .Scale(cheer, kit::PopKeys())
                                       .Y(cheer, {{1, 0}, {1.6f, 300, Ease::InQuad}})
                                       .Alpha(cheer, kit::FadeOutKeys(1.2f, 0.4f)));
}

Task<> PlayOnSecondScreen::ShowPlayOn() {
  SetActive(true);
  _animator->Play("fail_playOn");
  Audio().PlayOneShot("level_end/play_on");
  // Clip and wait share kCheerSeconds, so whoever awaits this task goes on just as the cheer ends.
  co_await WaitSeconds(kCheerSeconds);
  SetActive(false);
}

}  // namespace mm
