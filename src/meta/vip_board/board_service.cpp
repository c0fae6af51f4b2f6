/*
 * Runs the moves on the live board. RollDice and UseDash share one path: list the spots ahead,
 * choose a move into _lastDiceRoll, pay for it, store the new spot, then send the analytics event.
 * The event comes last because it reads back both the new spot and the rewards paid. The live
 * board is an entry of the list that OnCreate checks, and MakeLive is what changes it.
 */
#include "meta/vip_board/board_service.h"

#include <algorithm>
#include <stdexcept>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/settings/board_rules.h"
#include "meta/vip_board/board_roll_event.h"
#include "meta/vip_board/board_settings.h"
#include "meta/vip_board/weighted_dice.h"
#include "platform/lists.h"

namespace mm {
namespace {

constexpr int kNeverPlayed = 0;
constexpr int kStartingDice = 3;
constexpr int kFirstSpot = 1;

}  // namespace

void BoardService::OnCreate() {
  if (const auto problem = FindBoardListProblem(_boardSystemDtoList)) {
    throw std::runtime_error("The board settings are unplayable: " + *problem);
  }
  SetBoardSystemData(Get<DataManager>().UserData().currentBoardId);
  // Made last: it starts a download that changes the stored list, not the one held here.
  Make<BoardSettings>();
}

// A refreshed list may have lost the player's board, or the end of its ring.
void BoardService::SetBoardSystemData(int storedBoardId) {
  DataManager& hub = Get<DataManager>();
  if (storedBoardId == kNeverPlayed) hub.AddDice(kStartingDice, false);
  // Id 0 is a new player, who gets 3 dice and starts on the first board. Any other id missing from
  // the list is a lost board; its stored spot is dropped with it, because it counted along another
  // ring.
  const bool isGone = storedBoardId != kNeverPlayed && !HasBoard(storedBoardId);
  MakeLive(*FindBoard(HasBoard(storedBoardId) ? storedBoardId : kFirstBoardId));
  if (isGone) hub.UpdateBoardId(kFirstBoardId);
  SetCurrentBoardSpotId(isGone ? kFirstSpot : hub.UserData().currentBoardSpot);
  hub.SetCurrentSpot(_currentSpotId);
}

// An unknown id leaves everything as it was. A player with no dice gets 3, and the walk starts
// over at spot 1.
void BoardService::SwitchBoard(int boardId) {
  BoardSystemDto* board = FindBoard(boardId);
  if (!board) return;
  DataManager& hub = Get<DataManager>();
  hub.AddDice(hub.UserData().currentDiceAmount == 0 ? kStartingDice : 0, false);
  _currentSpotId = kFirstSpot;
  hub.SetCurrentSpot(kFirstSpot);
  MakeLive(*board);
}

void BoardService::MakeLive(BoardSystemDto& board) {
  _boardSystem.SetData(board);
  // BoardToDto copies the entry, so a later change to one of its reward rows is not in what is
  // saved here.
  _boardSystemStorage.Save(BoardSystem::BoardToDto(_boardSystem));
}

BoardSystemDto* BoardService::FindBoard(int boardId) {
  return FindBy(_boardSystemDtoList, boardId, &BoardSystemDto::BoardId);
}

const std::vector<BoardSpot>* BoardService::GetBoardSpotsByBoardId(int boardId) const {
  const auto board = std::ranges::find(_boardSystemDtoList, boardId, &BoardSystemDto::BoardId);
  // The pointer leads into the list held here, so it must not outlive this service.
  return board == _boardSystemDtoList.end() ? nullptr : &board->Spots;
}

std::vector<std::shared_ptr<StoreItem>> BoardService::AllStoreItems() const {
  // Inside the class, StoreItem alone names the method, so the type needs its namespace.
  std::vector<std::shared_ptr<mm::StoreItem>> items;
  for (const BoardSystemDto& board : _boardSystemDtoList) {
    items.push_back(board.StoreItem);
  }
  return items;
}

// Checked against the live ring, so MakeLive has to come first. On a ring of 20 spots, 1 to 20 are
// kept, while 0 and 21 both become 1.
void BoardService::SetCurrentBoardSpotId(int spotId) {
  const bool isOnRing = spotId >= kFirstSpot && spotId <= std::ssize(CurrentBoardSpots());
  _currentSpotId = isOnRing ? spotId : kFirstSpot;
}

// Gives the steps rolled, or kNoRoll without a die. From spot 5 with _lastDiceRoll at 3, the spots
// ahead begin 6, 7, 8, 9: the player lands on 9 and the result is 4. A result of 1 means staying
// put.
int BoardService::RollDice() {
  // Cleared before the dice are counted, so even a refused roll leaves no rewards of the previous
  // move to be read.
  _currentSpotResults.clear();
  DataManager& hub = Get<DataManager>();
  if (hub.UserData().currentDiceAmount < 1) return kNoRoll;
  hub.UseRollDice();
  const BoardRollEvent event{.originTileId = _currentSpotId};
  const std::vector<BoardSpot> ahead = CalculateSpotResultWithProbability(kRollLookAhead, 0);
  UpdateUserDataOnRollDice(ahead);
  UpdateUserBoardSpot(ahead);
  SendBoardRollEvent(event);
  return _lastDiceRoll + 1;
}

int BoardService::UseDash() {
  _currentSpotResults.clear();
  const BoardRollEvent event{.originTileId = _currentSpotId, .dashRoll = true};
  const std::vector<BoardSpot> ahead =
      CalculateSpotResultWithProbability(kDashLookAhead, STARTING_SPOT_OFFSET);
  UpdateUserDataOnDash(ahead);
  UpdateUserBoardSpot(ahead);
  SendBoardRollEvent(event);
  return _lastDiceRoll + 1;
}

// A roll pays as a dash does, except that staying put earns VIP cards.
void BoardService::UpdateUserDataOnRollDice(const std::vector<BoardSpot>& ahead) {
  if (_lastDiceRoll > 0) {
    UpdateUserDataOnDash(ahead);
  } else {
    Pay(CurrentBoardSpots()[_currentSpotId - 1],
        {.Type = REWARD_TYPE::VIP_CARD, .Amount = _boardSystem.LandOnCollectAmount()});
  }
}

void BoardService::UpdateUserDataOnDash(const std::vector<BoardSpot>& ahead) {
  if (_lastDiceRoll == 0) return;
  // The passed part includes the landing spot: with _lastDiceRoll at 3 it is the first 4 spots. A
  // landing spot that has the pass flag can therefore pay in both calls.
  AddRewardsWithPassAttribute(std::span(ahead).first(_lastDiceRoll + 1));
  AddRewardBySpotResult(ahead[_lastDiceRoll]);
}

void BoardService::UpdateUserBoardSpot(const std::vector<BoardSpot>& ahead) {
  if (_lastDiceRoll == 0) return;
  _currentSpotId = ahead[_lastDiceRoll].order;
  Get<DataManager>().SetCurrentSpot(_currentSpotId);
}

std::vector<BoardSpot> BoardService::GetNextSpots(int count) const {
  const std::vector<BoardSpot>& ring = CurrentBoardSpots();
  std::vector<BoardSpot> ahead;
  for (int step = 0; step < count; ++step) {
    // Spot ids count from 1 and the ring from 0, so step 0 is already the next spot. From spot 19
    // on a ring of 20, the indexes run 19, 0, 1, which are spots 20, 1, 2.
    ahead.push_back(ring[(_currentSpotId + step) % ring.size()]);
  }
  return ahead;
}

// Each face weighs what the spot it reaches does, except that a 1, which stays put, has its own.
std::vector<float> BoardService::AddWeightsBySpotsType(const std::vector<BoardSpot>& ahead) const {
  std::vector<float> weights;
  for (const BoardSpot& spot : ahead) {
    const SPOT_TYPES type = weights.empty() ? SPOT_TYPES::VIP_DIE : spot.type;
    // The entry is used without a test, so the dice rows must include VIP_DIE and each spot type
    // the ring holds.
    const auto entry = std::ranges::find(_boardSystem.Dice(), type, &WeightedDie::SpotType);
    weights.push_back(static_cast<float>(entry->Weight));
  }
  return weights;
}

std::vector<BoardSpot> BoardService::CalculateSpotResultWithProbability(int lookAhead,
                                                                        int startOffset) {
  std::vector<BoardSpot> ahead = GetNextSpots(lookAhead);
  // A forced number serves one move and is then reset. It bypasses the weights and startOffset and
  // is only clamped to the look-ahead.
  if (const int forced = std::exchange(_nextRollNumber, kNoRoll); forced != kNoRoll) {
    _lastDiceRoll = std::clamp(forced, 0, lookAhead - 1);
  } else {
    std::vector<float> weights = AddWeightsBySpotsType(ahead);
    // The offset comes off the weights and goes back onto the drawn index: with an offset of 2,
    // drawing index 0 gives 2, a move of 3 steps.
    weights.erase(weights.begin(), weights.begin() + startOffset);
    _lastDiceRoll = WeightedDice(std::move(weights)).Roll(Rng()) + startOffset;
  }
  return ahead;
}

void BoardService::SendBoardRollEvent(BoardRollEvent event) {
  event.SetResult(_currentSpotId, CurrentBoardSpots()[_currentSpotId - 1].type, _lastDiceRoll + 1,
                  RewardsMultiplier(), GetRewardBySpotOrder(_currentSpotId),
                  GetBoardRewardMultiplier());
  IWexaAnalytics& analytics = Get<IWexaAnalytics>();
  analytics.AddEventToStack(EVENT_TYPE::BOARD_ROLL, ToJson(event), false);
  // The backend counts a dash as a die too, although it costs none.
  analytics.AddTransactionEvent(TRANSACTION_TYPE::USE_DICE, CURRENCY_TYPE::DICE, -1,
                                SOURCE_TYPE::BOARD_ID, BoardId(), true);
}

}  // namespace mm
