#include "meta/vip_board/board_service.h"

#include <algorithm>
#include <stdexcept>

#include "core/analytics/wexa_analytics.h"
#include "core/data/data_manager.h"
#include "core/data/data_storage.h"
#include "meta/vip_board/board_roll_event.h"
#include "meta/vip_board/board_rules.h"
#include "meta/vip_board/board_settings.h"
#include "meta/vip_board/weighted_dice.h"

namespace mm {
namespace {

constexpr char kStorageKey[] = "current_board_system";
constexpr int kNeverPlayed = 0;
constexpr int kStartingDice = 3;
constexpr int kFirstSpot = 1;

}  // namespace

void BoardService::OnCreate() {
  if (const auto problem = FindBoardListProblem(_boardSystemDtoList)) {
    throw std::runtime_error("The board settings are unplayable: " + *problem);
  }
  SetBoardSystemData(Get<DataManager>().UserData().currentBoardId);
  Make<BoardSettings>();
}

// A refreshed list may have lost the player's board, or the end of its ring.
void BoardService::SetBoardSystemData(int storedBoardId) {
  DataManager& hub = Get<DataManager>();
  if (storedBoardId == kNeverPlayed) hub.AddDice(kStartingDice, false);
  const bool isGone = storedBoardId != kNeverPlayed && !HasBoard(storedBoardId);
  MakeLive(*FindBoard(HasBoard(storedBoardId) ? storedBoardId : kFirstBoardId));
  if (isGone) hub.UpdateBoardId(kFirstBoardId);
  SetCurrentBoardSpotId(isGone ? kFirstSpot : hub.UserData().currentBoardSpot);
  hub.SetCurrentSpot(_currentSpotId);
}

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
  _boardSystem = &board;
  SaveJson(*this, kStorageKey, board);
}

BoardSystemDto* BoardService::FindBoard(int boardId) {
  const auto board = std::ranges::find(_boardSystemDtoList, boardId, &BoardSystemDto::BoardId);
  return board == _boardSystemDtoList.end() ? nullptr : &*board;
}

const std::vector<BoardSpot>* BoardService::GetBoardSpotsByBoardId(int boardId) const {
  const auto board = std::ranges::find(_boardSystemDtoList, boardId, &BoardSystemDto::BoardId);
  return board == _boardSystemDtoList.end() ? nullptr : &board->Spots;
}

std::vector<std::shared_ptr<StoreItem>> BoardService::AllStoreItems() const {
  std::vector<std::shared_ptr<mm::StoreItem>> items;
  for (const BoardSystemDto& board : _boardSystemDtoList) {
    items.push_back(board.StoreItem);
  }
  return items;
}

void BoardService::SetCurrentBoardSpotId(int spotId) {
  const bool isOnRing = spotId >= kFirstSpot && spotId <= std::ssize(CurrentBoardSpots());
  _currentSpotId = isOnRing ? spotId : kFirstSpot;
}

int BoardService::RollDice() {
  _currentSpotResults.clear();
  DataManager& hub = Get<DataManager>();
  if (hub.UserData().currentDiceAmount < 1) return kNoRoll;
  hub.UseRollDice();
  return Move(false);
}

int BoardService::UseDash() {
  _currentSpotResults.clear();
  return Move(true);
}

int BoardService::Move(bool isDash) {
  const int origin = _currentSpotId;
  const std::vector<BoardSpot> ahead = GetNextSpots(isDash ? kDashLookAhead : kRollLookAhead);
  const int index = CalculateSpotResultWithProbability(ahead, isDash ? STARTING_SPOT_OFFSET : 0);
  if (index > 0) {
    AddRewardsWithPassAttribute(std::span(ahead).first(index + 1));
    AddRewardBySpotResult(ahead[index]);
    _currentSpotId = ahead[index].order;
    Get<DataManager>().SetCurrentSpot(_currentSpotId);
  } else if (!isDash) {
    Pay(CurrentBoardSpots()[origin - 1],
        {.Type = REWARD_TYPE::VIP_CARD, .Amount = _boardSystem->LandOnCollectAmount});
  }
  SendBoardRollEvent(origin, index + 1, isDash);
  return index + 1;
}

std::vector<BoardSpot> BoardService::GetNextSpots(int count) const {
  const std::vector<BoardSpot>& ring = CurrentBoardSpots();
  std::vector<BoardSpot> ahead;
  for (int step = 0; step < count; ++step) {
    ahead.push_back(ring[(_currentSpotId + step) % ring.size()]);
  }
  return ahead;
}

// Each face weighs what the spot it reaches does, except that a 1, which stays put, has its own.
std::vector<float> BoardService::AddWeightsBySpotsType(const std::vector<BoardSpot>& ahead) const {
  std::vector<float> weights;
  for (const BoardSpot& spot : ahead) {
    const SPOT_TYPES type = weights.empty() ? SPOT_TYPES::VIP_DIE : spot.type;
    const auto entry = std::ranges::find(_boardSystem->Dice, type, &WeightedDie::SpotType);
    weights.push_back(static_cast<float>(entry->Weight));
  }
  return weights;
}

int BoardService::CalculateSpotResultWithProbability(const std::vector<BoardSpot>& ahead,
                                                     int startOffset) {
  const int forced = std::exchange(_nextRollNumber, kNoRoll);
  if (forced != kNoRoll) return std::clamp(forced, 0, static_cast<int>(ahead.size()) - 1);
  std::vector<float> weights = AddWeightsBySpotsType(ahead);
  weights.erase(weights.begin(), weights.begin() + startOffset);
  return WeightedDice(std::move(weights)).Roll(Rng()) + startOffset;
}

void BoardService::SendBoardRollEvent(int originSpot, int steps, bool isDash) {
  BoardRollEvent event{.originTileId = originSpot,
                       .resultTileId = _currentSpotId,
                       .resultTileType = CurrentBoardSpots()[_currentSpotId - 1].type,
                       .rollResult = steps,
                       .boardMultiplier = RewardsMultiplier(),
                       .dashRoll = isDash};
  if (const auto reward = GetRewardBySpotOrder(_currentSpotId)) {
    event.rewardType = static_cast<int>(reward->Type);
    event.rewardAmount = reward->Amount * GetBoardRewardMultiplier();
  }
  IWexaAnalytics& analytics = Get<IWexaAnalytics>();
  analytics.AddEventToStack(EVENT_TYPE::BOARD_ROLL, ToJson(event), false);
  // The backend counts a dash as a die too, although it costs none.
  analytics.AddTransactionEvent(TRANSACTION_TYPE::USE_DICE, CURRENCY_TYPE::DICE, -1,
                                SOURCE_TYPE::BOARD_ID, BoardId(), true);
}

}  // namespace mm
