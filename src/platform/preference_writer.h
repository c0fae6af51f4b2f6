#pragma once

#include <atomic>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <semaphore>
#include <string>
#include <thread>
#include <vector>

#include "platform/preferences.h"
#include "platform/sqlite.h"

namespace mm {

// Stores the preferences' changes on a thread that lives as long as it does, so that handing a
// write over never waits for a thread to start or to end. Changes handed over while a write is
// under way wait for it, and are then stored together in one transaction, the latest value of
// each key winning. A write that fails is not tried again here: its keys, and those of every
// change handed over until the failure is taken, go back to the caller to store itself.
class PreferenceWriter {
 public:
  // All of the changes or none; throws DatabaseError.
  using Store = std::function<void(const Preferences::Changes&)>;

  struct Failure {
    DatabaseError error;
    // Those of the write that failed and of the changes handed over after it.
    std::vector<std::string> keys;
  };

  explicit PreferenceWriter(Store store);
  PreferenceWriter(const PreferenceWriter&) = delete;
  PreferenceWriter& operator=(const PreferenceWriter&) = delete;
  // Stores what waits, unless a write has failed, and ends the thread.
  ~PreferenceWriter();

  void Write(Preferences::Changes changes);
  // The failure of a write since it was last taken, if any, without waiting.
  std::optional<Failure> TakeFailure();
  // Waits until every change handed over is stored, or a write has failed, and takes the failure.
  std::optional<Failure> Finish();

 private:
  void WriteWhenAsked();
  // Stores what waits until nothing does or a write fails.
  void WriteWhatWaits(std::unique_lock<std::mutex>& lock);
  void Failed(const DatabaseError& error, const Preferences::Changes& changes);
  // Wakes the writer unless it is awake already.
  void Wake();

  const Store _store;
  // Held only to hand changes over or take them, never through a write, and for no longer than it
  // takes to swap a list: a caller that found it held waited as long as the writer was preempted.
  std::mutex _mutex;
  // Released once each time the writer is woken, only while it sleeps, so a hand-over makes at
  // most one call to wake it and never waits on it.
  std::binary_semaphore _wake{0};
  // Waited for only by `Finish`, never by a frame.
  std::condition_variable _asleep;
  // In the order handed over; the writer keeps the latest of each key.
  Preferences::Changes _waiting;
  // From its waking until it finds nothing left to store.
  bool _isAwake = false;
  std::optional<Failure> _failure;
  // Set with `_failure`, so that asking whether a write failed takes no lock.
  std::atomic<bool> _hasFailed = false;
  bool _isStopping = false;
  // Started last, once the rest is ready for it.
  std::thread _thread;
};

}  // namespace mm
