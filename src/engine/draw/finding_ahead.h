#pragma once

#include <chrono>
#include <future>
#include <optional>
#include <utility>

#include "engine/core/worker_pool.h"
#include "platform/asset_store.h"

namespace mm {

// A job on a worker that finds pictures in the assets' files ahead of the frame that needs them.
// Its result is taken between frames once it has finished, and never waited for: the main thread
// finds a picture itself as fast as it would wait. What it found in the files of an earlier
// revision of the assets, before a bundle was mounted or a file changed, is stale.
template <class T>
class FindingAhead {
 public:
  struct Finished {
    T found;
    // Whether the assets have changed since the job started.
    bool isStale = false;
  };

  // Drops what the job started before finds.
  template <class Find>
  void Start(WorkerPool& worker, const AssetStore& assets, Find find) {
    _revision = assets.Revision();
    _found = worker.Run(std::move(find));
  }
  // What the job found, once it has finished, and only once. Never waits.
  std::optional<Finished> TakeFinished(const AssetStore& assets) {
    if (!_found.valid() || _found.wait_for(std::chrono::seconds(0)) != std::future_status::ready)
      return std::nullopt;
    return Finished{.found = _found.get(), .isStale = _revision != assets.Revision()};
  }
  // What the job finds is never taken.
  void Drop() { _found = {}; }

 private:
  std::future<T> _found;
  int _revision = 0;
};

}  // namespace mm
