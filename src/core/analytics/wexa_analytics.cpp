/*
 * Builds the bodies of common events and passes them as JSON text to the virtual AddEventToStack,
 * so any implementation of the queue gets these helpers unchanged. Nothing is kept here between
 * calls. Where one action makes several events, the earlier ones are queued with sending off and
 * the last one decides, so that they can share a request.
 */
#include "core/analytics/wexa_analytics.h"

#include "core/analytics/event_bodies.h"
#include "core/settings/user_scene.h"
#include "platform/clock.h"
#include "platform/sdk/ad_info.h"

namespace mm {

void IWexaAnalytics::AddDownloadEventToStack(int partyID, std::string url, bool isSuccessful,
                                             DateTime startTime) {
  // The end time is read from the clock here, so this has to be called as the download finishes,
  // whether it succeeded or not.
  const DownloadBundleBody body{.party_id = partyID,
                                .url = std::move(url),
                                .is_successful = isSuccessful,
                                .start_at = std::to_string(startTime.UnixMilliseconds()),
                                .end_at = std::to_string(Clock().Now().UnixMilliseconds())};
  AddEventToStack(EVENT_TYPE::BUNDLE_DOWNLOAD, ToJson(body), true);
}

void IWexaAnalytics::AddTransactionEvent(TRANSACTION_TYPE transactionType, CURRENCY_TYPE currency,
                                         int amount, SOURCE_TYPE sourceType, int sourceId,
                                         bool toSend, std::string other) {
  const TransactionBody body{transactionType, currency, amount,
                             sourceType,      sourceId, std::move(other)};
  AddEventToStack(EVENT_TYPE::TRANSACTION, ToJson(body), toSend);
}

void IWexaAnalytics::AddBuildTaskEvent(const PartyTask& currentTask, bool toSend) {
  // A task with price 3 and cashReward 500 queues -3 STAR, then 500 CASH, then the task itself.
  // The first two pass false whatever toSend says; otherwise the first could start a request that
  // leaves the others behind.
  AddTransactionEvent(TRANSACTION_TYPE::BUILD_TASK, CURRENCY_TYPE::STAR, -currentTask.price,
                      SOURCE_TYPE::TASK_ID, currentTask.task_id, false);
  AddTransactionEvent(TRANSACTION_TYPE::BUILD_TASK, CURRENCY_TYPE::CASH, currentTask.cashReward,
                      SOURCE_TYPE::TASK_ID, currentTask.task_id, false);
  AddEventToStack(EVENT_TYPE::TASK, ToJson(currentTask), toSend);
}

void IWexaAnalytics::AddUpgradeTaskEvent(const PartyTask& currentTask, int /*upgrade_order*/) {
  AddEventToStack(EVENT_TYPE::TASK, ToJson(currentTask), true);
}

void IWexaAnalytics::AddAdImpressionEvent(int adType, const AdInfo& adInfo, bool isClicked,
                                          int subType) {
  // Revenue, auction id and network are copied out beside the full ad_info text, so they can be
  // read without parsing it.
  const AdWatchedBody body{.ad_type = adType,
                           .sub_type = subType,
                           .revenue = adInfo.revenue,
                           .is_clicked = isClicked,
                           .ad_info = ToJson(adInfo),
                           .auction_id = adInfo.auctionId,
                           .ad_network = adInfo.adNetwork};
  AddEventToStack(EVENT_TYPE::WATCHED_AD, ToJson(body), true);
}

}  // namespace mm
