#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/settings/consts.h"
#include "engine/core/object.h"
#include "platform/date_time.h"

namespace mm {

struct AdInfo;
struct PartyTask;
struct Userdata;

// Names and values, in order, that describe the parties on this device.
using PartyPrefabData = std::vector<std::pair<std::string, std::string>>;

// The analytics queue, which is also the account channel: the answer to a device's first event
// brings its user id and token. With `toSend` false an event waits for the next one that sends.
// Get<IWexaAnalytics>() answers once the data hub has started it.
class IWexaAnalytics : public Object {
 public:
  Event<const Userdata&> UserDataUpdated;

  // A push token, reported with the next send.
  virtual void tokenToSend(std::string token) = 0;
  // Starts a new analytics session.
  virtual void AddAuthEventToStack(const PartyPrefabData& partyPrefabData) = 0;
  virtual void AddEventToStack(int eventType, std::optional<std::string> eventInfo,
                               bool toSend) = 0;
  // Forgets every queued event, stored and in memory: they belong to an account being left.
  virtual void DeleteData() = 0;

  void AddDownloadEventToStack(int partyID, std::string url, bool isSuccessful, DateTime startTime);
  void AddTransactionEvent(TRANSACTION_TYPE transactionType, CURRENCY_TYPE currency, int amount,
                           SOURCE_TYPE sourceType, int sourceId, bool toSend,
                           std::string other = "");
  void AddBuildTaskEvent(const PartyTask& currentTask, bool toSend);
  void AddUpgradeTaskEvent(const PartyTask& currentTask, int upgrade_order);
  void AddAdImpressionEvent(int adType, const AdInfo& adInfo, bool isClicked, int subType);
};

}  // namespace mm
