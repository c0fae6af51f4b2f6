/*
 * Joins devices to a backend, either one in this process, reached by a direct call, or a real
 * server at an address. Each in-process request brings its device's time to `Handle`, which tries
 * the interceptors, then the backend, and last may drop the reply. The in-process devices hold a
 * reference to their `RigBackend`, so it must outlive them.
 */
#include "tests/support/service_rig.h"

#include "cards/progression/progression_manager.h"
#include "core/backend/response_data.h"
#include "platform/transports.h"

namespace mm {
namespace {

constexpr float kSettleSeconds = 0.5f;
constexpr float kRealServerPatience = 600;

void LogTo(Platform& platform, std::shared_ptr<std::string> log) {
  platform.log.SetSink([log](LogLevel, std::string_view line) { log->append(line) += '\n'; });
}

HarnessOptions DeviceOptions(RigBackend& backend, std::shared_ptr<std::string> log) {
  auto prepare = [&backend, log](Platform& platform) {
    LogTo(platform, log);
    platform.transport =
        std::make_unique<InProcessTransport>([&backend, &platform](const HttpRequest& request) {
          return backend.Handle(request, platform.clock.Now());
        });
  };
  return {.platform = {.seed = backend.NewDeviceSeed()}, .prepare = prepare};
}

HarnessOptions DeviceOptions(const std::string& serverUrl, uint64_t seed,
                             std::shared_ptr<std::string> log) {
  return {.platform = {.apiUrl = serverUrl, .contentUrl = serverUrl, .seed = seed},
          .prepare = [log](Platform& platform) { LogTo(platform, log); }};
}

}  // namespace

RigBackend::RigBackend() {
  _backend.OnEvent(
      [this](const server::PlayerEvent& event) { _eventInfos[event.type].push_back(event.info); });
}

HttpResponse RigBackend::Handle(const HttpRequest& request, DateTime now) {
  // Set before anything answers, so that devices whose clocks differ are each served at their own
  // time.
  _clock = WallClock(now);
  // Iterates over a copy, since an intercept may itself change the interceptors, as a `Before`
  // action that calls `AnswerNormally` does. An intercept that gives nothing lets the next match,
  // or the backend, answer.
  for (const auto& [pathEnd, intercept] : std::map(_interceptors)) {
    if (!request.Path().ends_with(pathEnd)) continue;
    if (const auto response = intercept()) return *response;
  }
  const HttpResponse response = _backend.Handle(request);
  // Checked after the backend has run, so what the request changed there stays changed though the
  // device sees a connection error.
  const bool isLost = _lostReply && request.Path().ends_with(*_lostReply);
  return isLost ? HttpResponse::ConnectionError("the reply was lost") : response;
}

void RigBackend::Fail(const std::string& pathEnd) {
  _interceptors[pathEnd] = [] { return HttpResponse{.status = 500}; };
}

void RigBackend::Serve(const std::string& pathEnd, std::string body) {
  _interceptors[pathEnd] = [body] { return HttpResponse{.status = 200, .body = body}; };
}

void RigBackend::Reply(const std::string& pathEnd, std::string payload) {
  Serve(pathEnd, ToJson(ResponseData{.successful = "true", .payload = std::move(payload)}));
}

// Shares one slot per `pathEnd` with `Fail` and `Serve`: a later call replaces the earlier one.
void RigBackend::Before(const std::string& pathEnd, std::function<void()> action) {
  _interceptors[pathEnd] = [action] {
    action();
    return std::nullopt;
  };
}

RigDevice::RigDevice(RigBackend& backend) : RigDevice(backend, std::make_shared<std::string>()) {}

// The log comes in as a parameter because the base is built before `_log`, yet both must hold the
// same string.
RigDevice::RigDevice(RigBackend& backend, std::shared_ptr<std::string> log)
    : Harness(DeviceOptions(backend, log)), _log(log) {}

RigDevice::RigDevice(const std::string& serverUrl, uint64_t seed)
    : RigDevice(serverUrl, seed, std::make_shared<std::string>()) {}

RigDevice::RigDevice(const std::string& serverUrl, uint64_t seed, std::shared_ptr<std::string> log)
    : Harness(DeviceOptions(serverUrl, seed, log)), _log(log), _isOnRealServer(true) {}

void RigDevice::Start(bool reachable) {
  StartEmpty();
  // Comes before `InitManager`, so that its first requests already meet the chosen network state.
  SetReachable(reachable);
  // A real server's answers take real time, which the stepped clock runs far ahead of.
  const float patience = _isOnRealServer ? kRealServerPatience : kPatience;
  const Task<bool> startUp = Hub().InitManager();
  if (!WaitFor([&] { return !startUp.IsRunning(); }, patience)) {
    throw DriveError("the services never started");
  }
  if (_isOnRealServer && !WaitFor([&] { return Prefs().HasKey("token"); }, patience)) {
    throw DriveError("the server gave no account");
  }
  Wait(kSettleSeconds);
}

void RigDevice::StartWithDiscoballs(int discoballs) {
  if (!IsRunning()) Start();
  Hub().setDiscoballs(discoballs);
  Hub().progressionManager->LoadNewDataForFeature(&Hub().UserData());
  Restart();
}

// A device that was cut off comes back reachable unless `reachable` is false.
void RigDevice::Restart(double secondsClosed, bool reachable) {
  Stop(secondsClosed);
  Start(reachable);
}

void RigDevice::Away(double seconds) {
  Harness::Away(seconds);
  Wait(2);
}

void RigDevice::Tap(const std::string& target) {
  Harness::Tap(target);
  Wait(kSettleSeconds);
}

// Asking a real server's device to be reachable does nothing, which `Start` relies on.
void RigDevice::SetReachable(bool reachable) {
  if (auto* inProcess = dynamic_cast<InProcessTransport*>(System().transport.get())) {
    inProcess->SetReachable(reachable);
  } else if (!reachable) {
    throw DriveError("a real network cannot be switched off");
  }
}

}  // namespace mm
