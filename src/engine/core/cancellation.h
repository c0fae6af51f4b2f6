#pragma once

#include <exception>
#include <memory>

namespace mm {

// Thrown by a wait whose source was cancelled. Uncaught, it quietly ends the task and the tasks
// that await it.
struct Cancelled : std::exception {
  const char* what() const noexcept override { return "cancelled"; }
};

// Cancels the waits that were given it. Copies share one flag; assign `{}` for a fresh one.
class CancellationSource {
 public:
  void Cancel() { *_cancelled = true; }
  bool IsCancelled() const { return *_cancelled; }

 private:
  std::shared_ptr<bool> _cancelled = std::make_shared<bool>(false);
};

}  // namespace mm
