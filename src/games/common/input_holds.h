#pragma once

#include <memory>

namespace mm {

// Counts what keeps the player off the board, so that the end of one effect cannot give input back
// while another still runs. A hold lasts as long as its handle.
class InputHolds {
 public:
  class Hold {
   public:
    Hold() = default;
    // Gives the hold back before its handle goes.
    void Release() { _count.reset(); }
    bool IsHeld() const { return _count != nullptr; }

   private:
    friend class InputHolds;
    explicit Hold(std::shared_ptr<int> count) : _count(std::move(count)) {}

    std::shared_ptr<int> _count;
  };

  [[nodiscard]] Hold Take() const { return Hold(_count); }
  // True while any handle taken from these holds lives.
  bool IsHeld() const { return _count.use_count() > 1; }
  // Frees the board whatever still holds it, as when the player is given another go. The handles
  // taken until now count no more, and releasing them later changes nothing.
  void ReleaseAll() { _count = std::make_shared<int>(0); }

 private:
  std::shared_ptr<int> _count = std::make_shared<int>(0);
};

}  // namespace mm
