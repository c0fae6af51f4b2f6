#pragma once

#include <optional>
#include <string>

#include "engine/scene/scene.h"
#include "games/common/input_holds.h"
#include "hosting/flow/global_script.h"
#include "platform/json.h"

namespace mm {

class GamesHUDManager;
class LevelLifecycle;
class PlatformGames;
struct GameRecord;
class TutorialOverlay;
class UseBoosterManager;

// The scene of a mini-game, and the one side of the host's contract. It brings what every game has
// (the background, the HUD, the booster and tutorial overlays, the shared sounds and booster
// flights) and registers with the host. A scene made with its game's record travels the road of
// one level (`LevelLifecycle`), which answers the contract: the game's level attaches to it.
class GameRoot : public Scene, public IGlobalScript {
 public:
  GameRoot() = default;
  explicit GameRoot(const GameRecord& record) : _record(&record) {}

  PlatformGames& Host() const;
  GamesHUDManager& Hud() const { return *_hud; }
  UseBoosterManager& BoosterOverlay() const { return *_boosterOverlay; }
  TutorialOverlay& Tutorial() const { return *_tutorial; }
  // Only for a scene made with its record.
  LevelLifecycle& Lifecycle() const { return *_lifecycle; }

  // The part of the canvas between the bars, for `FitBoard`.
  Rect BoardArea(bool withStreakBar = false) const;
  // The same within the part of the canvas that a game's own safe-area adapters leave free.
  Rect BoardArea(const Rect& safeArea, bool withStreakBar) const;
  // Whether the player may touch the board: the level runs, and nothing holds it.
  bool AcceptsInput() const;
  // What keeps the player off the board and the booster buttons meanwhile: the booster overlay
  // and a lesson take one, on the road the goal intro holds both until the HUD hides its panel,
  // and a game's own effect takes one for as long as it plays.
  const InputHolds& Holds() const { return _holds; }
  // Asks the tutorial overlay for a lesson (`TutorialOverlay::ActivateTutorialOverlay`), which
  // holds the board and the booster buttons from now until the player closes it.
  void ShowLesson(float bubblePosition, std::string text, Vec2 at = {},
                  bool alternateBubble = false);
  // A lesson holds the board, whether its overlay has appeared yet or not.
  bool IsLessonHeld() const { return _lessonHold.IsHeld(); }
  // Tells the host that the level is built.
  void StartLevel(int gldLevel);

  // Reads a shipped file, such as "data/levels/connect_dots/001.json", over the defaults in
  // `level`. A `Level` has `Fields`, and a `Problem()` that is empty when it is sound. A bad file
  // is logged and yields nothing, and the player is taken home.
  template <class Level>
  std::optional<Level> LoadLevel(const std::string& path, Level level = {}) {
    const std::optional<Json> json = ReadLevelFile(path);
    if (!json) return std::nullopt;
    const std::string problem =
        ReadJson(SpellLevelKeys(*json), level) ? level.Problem() : kWrongShape;
    if (problem.empty()) return level;
    RefuseLevel(path, problem);
    return std::nullopt;
  }

  void SetCurrentGlobal() final;
  std::vector<int> GetBoosters() const override;
  bool ApplyBooster(int booster_id) override;
  bool CanUseBooster(int booster_id) override;
  bool CanInteractBooster() final;
  void OpenUseBoosterPopup(int booster_id, const GameBooster& boosterData,
                           Vec2 btnPosToPlace) final;
  void CloseUseBoosterPopup() override;
  void PlayOn(FailMode failMode) override;

 protected:
  // Makes the game's own nodes. The game is registered by then; it sets its level up in `OnStart`.
  virtual void BuildGame() = 0;
  // Where a game whose files may spell their keys in other ways rewrites them as its fields spell
  // them, before `LoadLevel` reads them.
  virtual Json SpellLevelKeys(const Json& json) const { return json; }
  // Where a game picks a booster's targets and lifts its pieces, and puts them back; on the road
  // its level's `OnBoosterOverlay` does.
  virtual void OnBoosterOverlayShown(int boosterId);
  virtual void OnBoosterOverlayHidden();

 private:
  static constexpr const char* kWrongShape = "a member has the wrong type";

  void Build() final;
  std::optional<Json> ReadLevelFile(const std::string& path);
  void RefuseLevel(const std::string& path, const std::string& problem);

  const GameRecord* const _record = nullptr;
  Ref<LevelLifecycle> _lifecycle;
  Ref<GamesHUDManager> _hud;
  Ref<UseBoosterManager> _boosterOverlay;
  Ref<TutorialOverlay> _tutorial;
  InputHolds _holds;
  InputHolds::Hold _overlayHold, _lessonHold;
};

}  // namespace mm
