/*
 * Keeps a stored queue of social actions and posts it as one batch, pass after pass, with a
 * countdown between them. A new action is saved at once but waits for a pass. An empty queue is
 * posted too, since the answer also brings the server's lists for the friends, battles and gifts.
 */
#include "social/queue/action_queue_manager.h"

#include <fmt/format.h>

#include "core/backend/addresses.h"
#include "core/backend/async_http_client.h"
#include "core/data/data_manager.h"
#include "core/logging/wexa_logger.h"
#include "home/timers/count_down_timer.h"
#include "platform/platform.h"
#include "social/battles/battle_manager.h"
#include "social/friends/friends_manager.h"
#include "social/gifts/gift_manager.h"
#include "social/queue/social_messages.h"

namespace mm {

void ActionQueueManager::OnCreate() {
  _timer = Make<CountDownTimer>();
  _timer->OnTimesUp.Subscribe(*this, &ActionQueueManager::OnTimesUp);
  // Tested before anything is queued, because the save in Enqueue creates the stored data that
  // this looks for.
  const bool isFirstRun = !_storage.IsDataAvailable();
  _actions = _storage.Load().value_or(std::vector<ActionQueue>());
  if (isFirstRun) AddToQueue(SOCIAL_ACTION_TYPE::FRIEND_SUGGESTION, 0);
  OnTimesUp();
}

void ActionQueueManager::Pause() {
  WexaLogger::Log(*this, fmt::format("PAUSED Polling Social with {} actions!", _actions.size()));
  // This also reaches a pass in flight: it still erases what it delivered, but neither applies the
  // answer nor restarts the countdown.
  _pauseFlag = true;
  _timer->StopTimer();
}

void ActionQueueManager::Resume() {
  WexaLogger::Log(*this, fmt::format("RESUMED Polling Social with {} actions!", _actions.size()));
  _pauseFlag = false;
  StartTimer();
}

void ActionQueueManager::Clear() {
  // Stopped before the list is emptied, since a resumed pass would erase actions that are no
  // longer there.
  _sendPass.Stop();
  _actions.clear();
  _storage.DeleteData();
  StartTimer();
}

void ActionQueueManager::Enqueue(SOCIAL_ACTION_TYPE type, std::string data) {
  _actions.push_back({type, BasicInfo::Now(*this), std::move(data), Rng().Uuid()});
  Save();
}

void ActionQueueManager::StartTimer() {
  if (!_pauseFlag) _timer->StartTimer(QUEUE_INTERVAL);
}

// The pass in flight restarts the countdown when it ends.
void ActionQueueManager::OnTimesUp() {
  if (!_sendPass.IsRunning() && !_pauseFlag) _sendPass = SendPass();
}

Task<> ActionQueueManager::SendPass() {
  try {
    if (UserToken::Get(*this)) co_await SendActions();
  } catch (const std::exception& error) {
    // The error ends here so that the countdown below still restarts and polling goes on.
    WexaLogger::LogError(*this, error.what());
  }
  StartTimer();
}

Task<> ActionQueueManager::SendActions() {
  if (!Http().IsReachable()) {
    for (ActionQueue& action : _actions) {
      action.SetOffline();
    }
    Save();
    co_return;
  }
  // Actions may be added during the wait, always at the end. With three sent and one added, the
  // first three are erased, and the fourth stays and keeps this answer from being applied.
  const size_t sentListSize = _actions.size();
  const auto response = co_await Get<AsyncHttpClient>().PostForm<QueueResponse>(
      ApiUrl(END_POINT), {{"action_list", ToJson(_actions)}}, {UserToken::Get(*this)});
  if (!response) co_return;
  _actions.erase(_actions.begin(), _actions.begin() + sentListSize);
  Save();
  // An answer that knows nothing of a newer action, or of the round in play, would undo it.
  if (_actions.empty() && !_pauseFlag) ApplyResponse(*response);
}

void ActionQueueManager::ApplyResponse(const QueueResponse& response) {
  DataManager& hub = Get<DataManager>();
  FeedFlags flags = hub.friendsManager->UpdateFriendsOnResponse(FriendsShareOf(response));
  if (hub.battleManager && response.BattlesList &&
      hub.battleManager->UpdateBattleListOnResponse(*response.BattlesList)) {
    flags[kFriendsSection] = true;
  }
  const bool giftsChanged =
      hub.GiftManager && hub.GiftManager->UpdateGiftsOnResponse(GiftsShareOf(response));
  // The feed follows both gifts and friends, and a battle change has already set the friends flag.
  if (giftsChanged || flags[kFriendsSection]) flags[kFeedSection] = true;
  if (flags != NoSections()) hub.InvokeFriendZoneUpdate(flags);
}

void ActionQueueManager::Save() const { _storage.Save(_actions); }

}  // namespace mm
