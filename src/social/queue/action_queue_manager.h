#pragma once

#include <vector>

#include "core/data/data_storage.h"
#include "engine/core/object.h"
#include "social/queue/action_queue.h"

namespace mm {

class CountDownTimer;
struct QueueResponse;

// How the social services report what the player has done.
class IActionQueue : public Object {
 public:
  template <typename T>
  void AddToQueue(SOCIAL_ACTION_TYPE type, const T& data) {
    Enqueue(type, ToJson(data));
  }
  // While paused nothing is sent, and no answer replaces the local lists.
  virtual void Pause() = 0;
  virtual void Resume() = 0;

 private:
  virtual void Enqueue(SOCIAL_ACTION_TYPE type, std::string data) = 0;
};

// The one channel of social traffic: it posts the queued actions at an interval, and hands the
// server's view to the services. Reach it with Get<ActionQueueManager>().
class ActionQueueManager : public IActionQueue {
 public:
  static constexpr const char* END_POINT = "/social";
  static constexpr int QUEUE_INTERVAL = 12;
  static constexpr const char* kStorageKey = "action_queue";

  void Pause() override;
  void Resume() override;
  // Forgets the actions of an account that is being left, and any answer on its way.
  void Clear();

 private:
  void OnCreate() override;
  void Enqueue(SOCIAL_ACTION_TYPE type, std::string data) override;
  void StartTimer();
  void OnTimesUp();
  Task<> SendPass();
  Task<> SendActions();
  void ApplyResponse(const QueueResponse& response);
  void Save() const;

  IDataStorage<std::vector<ActionQueue>> _storage{*this, kStorageKey};
  std::vector<ActionQueue> _actions;
  bool _pauseFlag = false;
  Ref<CountDownTimer> _timer;
  Task<> _sendPass;
};

}  // namespace mm
