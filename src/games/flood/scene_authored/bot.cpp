/*
 * Reads the level's rules to choose a colour and answers with a tap on the palette button of that
 * colour, or with no move while the level is missing or takes no input.
 */
#include "games/flood/scene_authored/bot.h"

#include "games/common/game_root.h"
#include "games/flood/scene_authored/level_manager.h"
#include "games/flood/scene_authored/rules/greedy_play.h"
#include "games/flood/scene_authored/touch_manager.h"
#include "games/flood/scene_authored/views/tile_script.h"

namespace mm::flood::scene_authored {

std::optional<Gesture> SceneFloodBot::NextMove(GameRoot& game, Random& random) {
  const Ref<DuzuvOzaz_LevelManager> level = game.Find<DuzuvOzaz_LevelManager>();
  // Rules() is null until a stage has been set up, so it is tested before the rules are
  // dereferenced below.
  if (!level || !level->Rules() || !level->touchManager->AcceptsInput()) return std::nullopt;
  const TurnRules& rules = *level->Rules();
  const std::optional<int> color = level->IsTutorialStage() ? HintedColor(rules)
                                   : _looksAhead            ? FarsightedColor(rules, &random)
                                                            : GreediestColor(rules, &random);
  if (!color) return std::nullopt;
  for (const Ref<DuzuvOzaz_TileScript>& button : level->Palette()) {
    if (button->getIndex() == *color) return Gesture{button->GlobalPosition()};
  }
  return std::nullopt;
}

}  // namespace mm::flood::scene_authored
