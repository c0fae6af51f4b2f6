#include <gtest/gtest.h>

#include <algorithm>
#include <array>

#include "games/common/level_list.h"
#include "games/flood/model/level_building.h"
#include "games/flood/model/tile_colors.h"
#include "games/flood/rules/level_rules.h"
#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm::flood {
namespace {

constexpr LevelList kLevels{"data/levels/flood"};
constexpr int kShippedLevels = 60;
// The first levels, and those that bring in keys and locks, portals and bonus moves, and paint
// drops and painters.
constexpr std::array kTutorialLevels{0, 1, 15, 30, 50};

class NoScreen : public RulesHost {
 public:
  void UpdateMoves(int /*change*/) override {}
  int MovesShown() const override { return 0; }
  void OnLevelFinished(bool /*success*/, FailMode /*failMode*/) override { ++ends; }
  bool IsLevelEnded() const override { return ends > 0; }

  int ends = 0;
};

TEST(ShippedFloodLevels, EachLoadsInColoursTheGameHasAndStartsUnwon) {
  const AssetStore assets(FindAssetsDir());
  const TileLibrary library = NamedColorsLibrary();
  // Level 0 is the tutorial that the host never asks for; the others count from 1.
  ASSERT_TRUE(assets.Exists(kLevels.PathOf(0)));
  ASSERT_EQ(kLevels.Count(assets) + 1, kShippedLevels);
  for (int number = 0; number < kShippedLevels; ++number) {
    SCOPED_TRACE(number);
    const std::optional<LevelConfigData> config =
        ReadLevelText(assets.Read(kLevels.PathOf(number)).value_or(""));
    ASSERT_TRUE(config);
    ASSERT_EQ(config->Problem(), "");
    for (const TileConfigData& tile : config->Tiles) {
      EXPECT_GE(library.GetIndexByName(tile.Name), 0) << tile.Name;
    }
    LevelPlayerData board = BuildPlayerData(*config, library);
    NoScreen host;
    LevelRules rules(board, library, host);
    rules.SetInitialShape();
    EXPECT_EQ(host.ends, 0);
    const bool teaches = std::ranges::find(kTutorialLevels, number) != kTutorialLevels.end();
    const auto teachingTiles = board.GetAllTilesWithModifier<TutorialModifierPlayerData>();
    EXPECT_EQ(teachingTiles.empty(), !teaches);
    // A bubble stands above the board, so that it hides none of the tiles that it speaks of.
    const float topEdge = static_cast<float>(board.GridSize.y) - 0.5f;
    for (const TilePlayerData* tile : teachingTiles) {
      EXPECT_GE(tile->GetFirstModifierOfType<TutorialModifierPlayerData>()->BubblePositionY,
                topEdge);
    }
  }
}

}  // namespace
}  // namespace mm::flood
