/*
 * Wires up the level master once and then rebuilds everything that belongs to a single level each
 * time one is set up. Build makes the parts that outlive a level: the generator, the swipes, the
 * top bar and the sounds. setupLevel clears the old level, loads the record, fills the board, and
 * only then makes a stage with the view and the mechanics on it. If the record or the random
 * boards can't be had, it stops before the stage is made, with the previous level already gone.
 */
#include <fmt/format.h>

#include <algorithm>

#include "core/logging/wexa_logger.h"
#include "engine/input/input_router.h"
#include "engine/scene/display.h"
#include "games/common/game_root.h"
#include "games/common/level_lifecycle.h"
#include "games/common/swipe_handler.h"
#include "games/common/test_keys.h"
#include "games/connect_dots/game_record.h"
#include "games/connect_dots/level_master.h"
#include "games/connect_dots/levels/level_builder.h"
#include "games/connect_dots/levels/level_table.h"
#include "games/connect_dots/play/board_boosters.h"
#include "games/connect_dots/play/chain_input.h"
#include "games/connect_dots/play/move_resolution.h"
#include "games/connect_dots/play/shuffler.h"
#include "games/connect_dots/sound_manager.h"
#include "games/connect_dots/specials/cameras.h"
#include "games/connect_dots/specials/charges.h"
#include "games/connect_dots/specials/combos.h"
#include "games/connect_dots/specials/firecracker_previews.h"
#include "games/connect_dots/specials/firecrackers.h"
#include "games/connect_dots/specials/gift_boxes.h"
#include "games/connect_dots/specials/multicolor_dots.h"
#include "games/connect_dots/specials/pinatas.h"
#include "games/connect_dots/top_bar.h"
#include "games/connect_dots/tutorials/square_coach.h"
#include "games/connect_dots/tutorials/tutorials.h"
#include "games/connect_dots/views/board_view.h"
#include "kit/basics.h"

namespace mm::connect_dots {

void DuvireDizo_LevelMaster::Build() {
  Stretch();
  lifecycle.Attach(*this);
  // One draw from the shared generator seeds a separate one, which the board and the boosters then
  // use for their own picks.
  rng = Random(Rng().Next());
  swipes = Add<SwipeHandler>();
  topBar = Make<TopBar>(root.Hud());
  soundManager = Make<DuvireDizo_SoundManager>();
  ListenToTestKeys(*this, [this](Key key) { OnTestKey(key); });
}

void DuvireDizo_LevelMaster::setupLevel(int lvl) {
  ClearLevel();
  const auto record = lifecycle.Load<gldLevelData>(lvl);
  levelNumber = lifecycle.ListLevel() - 1;
  if (!record || !BuildBoard(lvl, *record)) return;

  lifecycle.Start();
  RefreshTopBar();

  _stage = kit::Fill(*this, "Level");
  view = _stage->Add<BoardView>(board);
  Align();
  Display().Resized.Subscribe(*_stage, [this] { Align(); });
  // The view must exist by now, because a mechanic may reach for it as it is created:
  // BoardBoosters puts its spotlight beside it. The calls below need the mechanics in turn.
  MakeMechanics();
  charges->InitCharge(record->ChargeList);
  tutorials->Start(lvl);
  coach->Start(lvl);
  shuffler->CheckForPlays();
}

void DuvireDizo_LevelMaster::ClearLevel() {
  if (_stage) _stage->Destroy();
  chain.Clear();
  // Holds from the old level, such as the half second after a long chain, must not lock input in
  // the new one.
  locks.ReleaseAll();
}

bool DuvireDizo_LevelMaster::BuildBoard(int gameLevel, const gldLevelData& record) {
  // The pool file is loaded only for levels that draw from it. Other levels get an empty
  // RandomBoards, which passes the check below and is never drawn from.
  const std::optional<RandomBoards> randomBoards =
      record.useBoardPool ? root.LoadLevel<RandomBoards>(DuvireDizo_GLD::kRandomBoardsPath)
                          : RandomBoards();
  if (!randomBoards) return false;

  // This also covers a level that asks for the pool when the pool is empty.
  if (SourceOf(record, *randomBoards) == BoardSource::LegacyRecord) {
    WexaLogger::Log(*this, fmt::format("lvl: {}", levelNumber));
  }
  const LevelStart start = BuildLevel(record, *randomBoards, gameLevel, board, rng);
  goalsRemaining = start.goals;
  movesRemaining = start.moves;
  palette = start.palette;
  return true;
}

void DuvireDizo_LevelMaster::MakeMechanics() {
  input = _stage->Make<ChainInput>(*this);
  moves = _stage->Make<MoveResolution>(*this);
  shuffler = _stage->Make<Shuffler>(*this);
  boosters = _stage->Make<BoardBoosters>(*this);
  combos = _stage->Make<Combos>(*this);
  firecrackers = _stage->Make<Firecrackers>(*this);
  previews = _stage->Make<FirecrackerPreviews>(*this);
  cameras = _stage->Make<Cameras>(*this);
  giftBoxes = _stage->Make<GiftBoxes>(*this);
  multicolor = _stage->Make<MulticolorDots>(*this);
  pinatas = _stage->Make<Pinatas>(*this);
  charges = _stage->Make<Charges>(*this);
  tutorials = _stage->Make<Tutorials>(*this);
  coach = _stage->Make<SquareCoach>(*this);
}

void DuvireDizo_LevelMaster::Align() { view->Align(root.BoardArea()); }

void DuvireDizo_LevelMaster::OnTestKey(Key key) {
  // The keys below reach for mechanics that exist only once setupLevel has made them.
  if (!HasLevel()) return;
  switch (static_cast<int>(key)) {
    case 'l':
      Align();
      break;
    case 'q':
      soundManager->PlayPhotoSFX(1);
      break;
    case 'e':
      charges->AlmostFillAll();
      break;
    case ' ':
      combos->waitComboShow(Combos::kSmallestCombo);
      break;
    case 'a':
      combos->createRocketTile(RocketDirection::Horizontal);
      break;
    case 'r':
    case 's':
      combos->createRocketTile(RocketDirection::Cross);
      break;
  }
}

}  // namespace mm::connect_dots
