#pragma once

#include <functional>
#include <map>
#include <string>
#include <vector>

#include "core/data/data_manager.h"
#include "server/backend.h"
#include "tools/drive/harness.h"

namespace mm {

// One stand-in backend for any number of devices, which a test can make misbehave. A `pathEnd`
// picks out the requests whose path ends with it.
class RigBackend {
 public:
  RigBackend();

  // The backend keeps the time of the device that calls it.
  HttpResponse Handle(const HttpRequest& request, DateTime now);

  void Fail(const std::string& pathEnd);
  // The request is carried out, but its answer never arrives.
  void LoseReply(const std::string& pathEnd) { _lostReply = pathEnd; }
  void Serve(const std::string& pathEnd, std::string body);
  // Answers with the payload in a successful envelope.
  void Reply(const std::string& pathEnd, std::string payload);
  // Runs the action while the request is on its way.
  void Before(const std::string& pathEnd, std::function<void()> action);
  void AnswerNormally() {
    _interceptors.clear();
    _lostReply.reset();
  }

  // What the analytics events of one EVENT_TYPE have carried so far.
  const std::vector<std::string>& EventInfos(int type) { return _eventInfos[type]; }
  template <typename Body>
  std::vector<Body> EventBodies(int type) {
    std::vector<Body> bodies;
    for (const std::string& info : EventInfos(type)) {
      bodies.push_back(FromJson<Body>(info).value());
    }
    return bodies;
  }

  uint64_t NewDeviceSeed() { return _random.Next(); }

 private:
  AssetStore _assets{FindAssetsDir()};
  WallClock _clock;
  Random _random{1};
  server::Backend _backend{":memory:", _assets, _clock, _random};
  std::map<std::string, std::function<std::optional<HttpResponse>()>> _interceptors;
  std::optional<std::string> _lostReply;
  std::map<int, std::vector<std::string>> _eventInfos;
};

// The app's services on a data folder of their own, without any screen but the stand-ins' sheets.
// Each action returns once the requests that it caused have been answered.
class RigDevice : private Harness {
 public:
  explicit RigDevice(RigBackend& backend);
  // A device of a merrymaze-server at that address. It waits for the server's answers in real time,
  // and its network cannot be switched off.
  RigDevice(const std::string& serverUrl, uint64_t seed);

  using Harness::Get;
  using Harness::Prefs;
  using Harness::System;
  using Harness::Wait;
  using Harness::WaitFor;

  DataManager& Hub() const { return Get<DataManager>(); }
  const std::string& Log() const { return *_log; }

  void Start(bool reachable = true);
  // As a player who already has the features that so many disco balls unlock.
  void StartWithDiscoballs(int discoballs);
  void Restart(double secondsClosed = 0, bool reachable = true);
  void Away(double seconds);
  void Tap(const std::string& target);
  void SetReachable(bool reachable);

 private:
  RigDevice(RigBackend& backend, std::shared_ptr<std::string> log);
  RigDevice(const std::string& serverUrl, uint64_t seed, std::shared_ptr<std::string> log);

  // Shared with the log's sink, which outlives this part of the object.
  std::shared_ptr<std::string> _log;
  bool _isOnRealServer = false;
};

}  // namespace mm
