#pragma once

#include <future>
#include <optional>
#include <utility>

#include "engine/core/worker_pool.h"

namespace mm {

// What is made on another thread ahead of the frame that needs it, such as a file read and parsed
// on the thread that makes the app while the window opens, and taken in that frame once, only
// while what it was made from still holds: what the frame takes is what it would have made
// itself. When what it was made from changes before then, it may be made again on a worker, which a
// frame that looks at it waits for.
template <class T>
class MadeAhead {
 public:
  explicit MadeAhead(T made) : _made(std::move(made)) {}

  // What was made; null once it has been taken.
  const T* Find() {
    Settle();
    return _made ? &*_made : nullptr;
  }

  // Drops what was made, and makes it again with `make` on `worker`, which outlives this. `make`
  // owns copies of what it makes it from.
  template <class Make>
  void MakeAgain(WorkerPool& worker, Make make) {
    _made.reset();
    _remade = worker.Run(std::move(make));
  }

  // What was made, once: nothing after that, nor when `holds(made)` tells that what it was made
  // from has changed since.
  template <class Holds>
  std::optional<T> Take(Holds holds) {
    Settle();
    std::optional<T> made = std::exchange(_made, std::nullopt);
    if (!made || !holds(std::as_const(*made))) return std::nullopt;
    return made;
  }

 private:
  void Settle() {
    if (_remade.valid()) _made = _remade.get();
  }

  std::optional<T> _made;
  std::future<T> _remade;
};

}  // namespace mm
