#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/data/data_manager.h"
#include "platform/strings.h"
#include "server/backend.h"
#include "tests/support/temp_folder.h"
#include "tools/drive/harness.h"

namespace mm {

// Runs the app against the stand-in backend through a network that the test can tamper with.
class CoreTest : public testing::Test {
 protected:
  CoreTest();
  ~CoreTest() override;

  // Opens the data folder, so that preferences can be set before a start.
  Preferences& Prefs();
  // Each quits a running app first. StartHub runs the data hub's start-up without any scene; Boot
  // goes through the splash and returns whether that ended.
  void StartHub();
  bool Boot();
  void Quit();

  void Wait(float seconds) {
    WaitFor([] { return false; }, seconds);
  }
  bool WaitFor(const std::function<bool()>& condition, float seconds = 60);
  template <typename T>
  T Await(Task<T> task) {
    EXPECT_TRUE(WaitFor([&] { return task.await_ready(); }));
    return task.await_resume();
  }

  template <typename T>
  T& Get() {
    return harness->Get<T>();
  }
  App& Application() { return harness->Application(); }
  DataManager& Hub() { return Get<DataManager>(); }

  // Replaces the answer to every request whose address contains `piece`.
  void Answer(std::string piece, HttpResponse response);
  static HttpResponse Envelope(std::string payload);
  std::vector<HttpRequest> RequestsTo(std::string_view piece) const;
  // Ships an edited copy of the settings file from the next start on.
  void ShipSettings(const std::function<void(Json&)>& edit);

  TempFolder folder;
  // Read when the data folder is opened. With an `apiUrl` the real network is used.
  PlatformOptions options;
  std::vector<std::pair<std::string, HttpResponse>> answers;
  // Requests whose address contains this stay unanswered for as long as it is set.
  std::optional<std::string> held;
  std::vector<HttpRequest> requests;
  std::string log;
  // The lines of `log` written as errors.
  std::string errors;

  std::unique_ptr<Harness> harness;
  std::unique_ptr<server::Backend> backend;

 private:
  class Network;
  void Prepare(Platform& platform);
  HttpResponse Respond(const HttpRequest& request);
};

}  // namespace mm
