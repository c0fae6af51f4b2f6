/*
 * Sets layer counts on a glass overlay and checks which pane is drawn and when it disappears. Pane
 * looks the picture up afresh on each call, so it reflects the latest SetLayers.
 */
#include "games/common/glass_overlay.h"

#include <gtest/gtest.h>

#include "engine/draw/image.h"
#include "tools/drive/harness.h"

namespace mm {
namespace {

class GlassOverlayTest : public testing::Test {
 protected:
  void SetUp() override { app.StartEmpty(); }

  // The pane is the first picture of the overlay.
  const Image& Pane(GlassOverlay& glass) const { return *glass.FindAll<Image>().front(); }

  Harness app;
};

// Counts are held between 0 and 3, so 7 becomes 3 and -1 becomes 0. The sprite's number is the
// count of layers left.
TEST_F(GlassOverlayTest, EachLayerShowsItsOwnPaneAndCountsAreHeld) {
  auto& glass = app.Stage().Add<GlassOverlay>(100.f);
  glass.SetLayers(7, false);
  EXPECT_EQ(glass.Layers(), 3);
  EXPECT_EQ(Pane(glass).GetSprite(), Sprite("glass/glass_3"));
  glass.SetLayers(2, true);
  EXPECT_EQ(Pane(glass).GetSprite(), Sprite("glass/glass_2"));
  glass.SetLayers(-1, false);
  EXPECT_EQ(glass.Layers(), 0);
  EXPECT_FALSE(Pane(glass).IsActiveSelf());
}

TEST_F(GlassOverlayTest, TheLastLayerShattersAndThenGoes) {
  auto& glass = app.Stage().Add<GlassOverlay>(100.f);
  glass.SetLayers(1, false);
  app.Wait(0.1f);
  glass.SetLayers(0, true);
  app.Wait(0.1f);
  // The count is already 0, but the pane stays visible while it breaks and hides only after
  // kBreakSeconds.
  EXPECT_TRUE(Pane(glass).IsActiveSelf());
  app.Wait(GlassOverlay::kBreakSeconds);
  EXPECT_FALSE(Pane(glass).IsActiveSelf());
}

}  // namespace
}  // namespace mm
