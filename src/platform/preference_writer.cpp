/*
 * Passes changes from the caller to one long-lived thread through a list guarded by a mutex. Write
 * appends to the list and wakes the thread, which swaps the list out, unlocks, stores it and looks
 * again until nothing waits. After a failure, changes are reduced to their keys until TakeFailure
 * or Finish collects them.
 */
#include "platform/preference_writer.h"

#include <map>
#include <utility>

namespace mm {
namespace {

// One change of each key, its latest, in the order of the keys.
Preferences::Changes Latest(Preferences::Changes changes) {
  // Later entries overwrite earlier ones: a=1, b=2, a=3 becomes a=3, b=2.
  std::map<std::string, std::optional<Preferences::Value>, std::less<>> latest;
  for (auto& [key, value] : changes) {
    latest.insert_or_assign(std::move(key), std::move(value));
  }
  return {std::make_move_iterator(latest.begin()), std::make_move_iterator(latest.end())};
}

}  // namespace

PreferenceWriter::PreferenceWriter(Store store)
    : _store(std::move(store)), _thread([this] { WriteWhenAsked(); }) {}

PreferenceWriter::~PreferenceWriter() {
  {
    const std::lock_guard lock(_mutex);
    _isStopping = true;
    Wake();
  }
  _thread.join();
}

void PreferenceWriter::Wake() {
  // Callers hold the mutex. A binary semaphore may not be released above one, and this flag
  // ensures a single release per sleep.
  if (_isAwake) return;
  _isAwake = true;
  _wake.release();
}

void PreferenceWriter::Write(Preferences::Changes changes) {
  const std::lock_guard lock(_mutex);
  // Storing newer changes now would put them ahead of the failed ones, so only their keys are
  // noted.
  if (_failure) {
    for (auto& [key, value] : changes) {
      _failure->keys.push_back(std::move(key));
    }
    return;
  }
  if (_waiting.empty()) {
    _waiting.swap(changes);
  } else {
    _waiting.insert(_waiting.end(), std::make_move_iterator(changes.begin()),
                    std::make_move_iterator(changes.end()));
  }
  Wake();
}

std::optional<PreferenceWriter::Failure> PreferenceWriter::TakeFailure() {
  // Cheap enough to ask often; a failure set just after this check is found by the next call.
  if (!_hasFailed.load(std::memory_order_acquire)) return std::nullopt;
  const std::lock_guard lock(_mutex);
  _hasFailed = false;
  return std::exchange(_failure, std::nullopt);
}

std::optional<PreferenceWriter::Failure> PreferenceWriter::Finish() {
  std::unique_lock lock(_mutex);
  _asleep.wait(lock, [this] { return !_isAwake; });
  _hasFailed = false;
  return std::exchange(_failure, std::nullopt);
}

// What waits when it is told to stop is stored before it does, so that nothing handed over is
// lost at shutdown.
void PreferenceWriter::WriteWhenAsked() {
  while (true) {
    _wake.acquire();
    std::unique_lock lock(_mutex);
    WriteWhatWaits(lock);
    // Cleared under the same lock that found the list empty or a failure, so a later Write or stop
    // request releases the semaphore again. A stop requested during a write is seen on the next
    // line.
    _isAwake = false;
    const bool isStopping = _isStopping;
    lock.unlock();
    _asleep.notify_all();
    if (isStopping) return;
  }
}

void PreferenceWriter::WriteWhatWaits(std::unique_lock<std::mutex>& lock) {
  while (!_waiting.empty() && !_failure) {
    Preferences::Changes taken;
    taken.swap(_waiting);
    // Callers can add to the fresh list while the disk is busy, which is why the loop checks it
    // again.
    lock.unlock();
    const Preferences::Changes changes = Latest(std::move(taken));
    std::optional<DatabaseError> error;
    try {
      _store(changes);
    } catch (const DatabaseError& failed) {
      error = failed;
    }
    lock.lock();
    if (error) Failed(*error, changes);
  }
}

void PreferenceWriter::Failed(const DatabaseError& error, const Preferences::Changes& changes) {
  Failure failure{error, {}};
  for (const auto& [key, value] : changes) {
    failure.keys.push_back(key);
  }
  // What arrived during the failed write goes back too, as keys alone: the caller looks up the
  // values again.
  for (auto& [key, value] : _waiting) {
    failure.keys.push_back(std::move(key));
  }
  _waiting.clear();
  _failure = std::move(failure);
  _hasFailed = true;
}

}  // namespace mm
