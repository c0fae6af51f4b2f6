#include <cmath>
#include <functional>
#include <numbers>

#include "engine/draw/capture.h"
#include "engine/draw/raster_scale.h"
#include "engine/text/glyph_library.h"
#include "tests/engine/offscreen_app.h"

namespace mm {
namespace {

class Glyphs : public OffscreenApp {
 protected:
  // The frame's budget reads a clock that moves only in `Play`, so that what a frame waits for does
  // not depend on how busy the machine is.
  Glyphs() {
    app.Budget().UseClock([this] { return _now; });
  }

  Text& Outlined(const std::string& words, float height = 120) {
    TextStyle style{.size = 80, .outline = 0.1f};
    return Placed(stage.Add<Text>(words, style), {.width = 500, .height = height});
  }

  int Made() const { return app.Glyphs().MadeCount(); }

  // Frames as a player sees them: the app steps, which takes `updating` of the frame's budget,
  // then draws.
  void Play(int frames, const std::function<void(int)>& each,
            FrameBudget::Clock::duration updating = {}) {
    for (int frame = 0; frame < frames; ++frame) {
      each(frame);
      app.Step(kFrame);
      _now += updating;
      app.Drawing().DrawFrame();
    }
  }

  bool Shows(Vec2 point) {
    const Bitmap pixel = app.Drawing().ReadPixels(Rect::Around(point, {2, 2}));
    constexpr int kLit = 128;
    return pixel.At(0, 0).r > kLit;
  }

 private:
  FrameBudget::Clock::time_point _now;
};

// A title that pulses, as a win's does, keeps its characters at the sizes that it has made once.
TEST_F(Glyphs, ATextThatPulsesMakesItsCharactersOnceForEachSize) {
  Text& title = Outlined("YES");
  CapturePng(app);
  const int settled = Made();
  EXPECT_EQ(settled, 6) << "three letters and their outlines";

  constexpr int kPulse = 40;
  const auto pulse = [&](int frame) {
    title.SetScale(1 + 0.6f * std::sin(frame * std::numbers::pi_v<float> / kPulse));
  };
  Play(2 * kPulse, pulse);
  app.Glyphs().WaitForAll(app.Drawing());
  const int afterOnePulse = Made();
  Play(6 * kPulse, pulse);
  EXPECT_EQ(Made(), afterOnePulse) << "made again in later pulses";
  EXPECT_LE(afterOnePulse - settled, 2 * settled) << "a size for each frame of the pulse";
}

// A score that counts up shows digits that come and go; a sweep must not throw them away.
TEST_F(Glyphs, ANumberThatCountsMakesEachDigitOnce) {
  Text& score = Outlined("0");
  constexpr int kFrames = 4 * Renderer::kFramesBetweenSweeps;
  Play(kFrames, [&](int frame) { score.SetNumber(frame * 37 % 1000); });
  app.Glyphs().WaitForAll(app.Drawing());
  EXPECT_EQ(Made(), 2 * 10);
}

// Words are made on workers. A frame waits, within its budget, for the characters of a new text,
// which shows in the frame that asks for it; a text at a new size shows at its old size meanwhile
// rather than disappear, even in a frame that has spent its budget and waits for nothing.
TEST_F(Glyphs, NewWordsShowInTheirFirstFramesAndKeepShowingWhileTheyGrow) {
  const auto nothing = [](int) {};
  Play(1, nothing);
  // Room for the text at its larger size, which it would otherwise shrink from.
  Text& title = Outlined("I", 400);
  Play(1, nothing);
  EXPECT_TRUE(Shows({0, 0})) << "in its first frame";
  const int madeAtFirst = Made();
  title.SetFontSize(200);
  for (int frame = 0; frame < 5; ++frame) {
    Play(1, nothing, FrameBudget::kPresentedBy);
    EXPECT_TRUE(Shows({0, 0})) << frame;
  }
  EXPECT_EQ(Made(), 2 * madeAtFirst) << "the character and its outline at their new size";
}

TEST(RasterScales, FollowTheScaleAtWhichANodeStandsStill) {
  struct Step {
    float drawn;
    int frame;
    float held;
  };
  // A node grows to its resting scale of 1, the frames batched twice among them, then rests at
  // half. A second look in one frame is no sign of rest.
  const Step kSteps[] = {{0.2f, 1, 1},   {0.4f, 2, 1},   {0.4f, 2, 1},  {0.8f, 3, 1},
                         {1.2f, 4, 1},   {1.2f, 4, 1},   {1, 5, 1},     {0.5f, 6, 1},
                         {0.5f, 7, 0.5}, {0.5f, 7, 0.5}, {1.6f, 8, 1.6}};
  RasterScale scale;
  for (const auto& [drawn, frame, held] : kSteps)
    EXPECT_FLOAT_EQ(scale.Follow(drawn, 1, frame), held) << "frame " << frame;
}

}  // namespace
}  // namespace mm
