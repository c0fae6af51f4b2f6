#include "games/merge_shooter/views/combo_text.h"

#include <algorithm>
#include <vector>

#include "engine/motion/easing.h"
#include "games/merge_shooter/views/tile_art.h"
#include "kit/kit.h"

namespace mm::merge_shooter {
namespace {

// Fade in 0.3 s, hold 0.5 s, then fade out over 0.5 s of which the last 0.2 s of the sequence
// run before it ends.
constexpr float kSequenceSeconds = 1;
const std::vector<Keyframe<float>> kAlpha{
    {0, 0}, {0.3f, 1, Ease::Linear}, {0.8f, 1, Ease::Linear}, {1, 0.6f, Ease::Linear}};
// The rise: three cells over 2 s with an ease-in quad, started 1 s before the sequence.
constexpr float kRise = 3 * kCellSize;
constexpr float kRiseSeconds = 2;
constexpr float kRiseLead = 1;
// The swell from nothing over 1 s with an ease-in-out quad, started 0.5 s before.
constexpr float kSwellSeconds = 1;
constexpr float kSwellLead = 0.5f;

}  // namespace

void ComboText::Build() { _image = kit::Picture(*this, _sprite, {.alpha = 0}); }

void ComboText::appendtextFadeOut() {
  _colorChanger = Animate(*_image).Value(0, kSequenceSeconds, kSequenceSeconds,
                                         [this](float seconds) { ShowAt(seconds); });
  _colorChanger.OnComplete([image = _image] {
    if (image) image->SetPosition({0, 0});
  });
  ShowAt(0);
}

void ComboText::ShowAt(float seconds) {
  const float rise = Eased(Ease::InQuad, (seconds + kRiseLead) / kRiseSeconds);
  const float swell = Eased(Ease::InOutQuad, std::min((seconds + kSwellLead) / kSwellSeconds, 1.f));
  _image->SetPosition({0, kRise * rise});
  _image->SetScale(swell);
  _image->SetAlpha(Sample(kAlpha, seconds));
}

void ComboText::Reset() {
  _colorChanger.Complete();
  _image->SetAlpha(0);
  _image->SetPosition({0, 0});
}

}  // namespace mm::merge_shooter
