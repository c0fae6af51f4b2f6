#pragma once

#include <memory>
#include <utility>

namespace mm {

// Counts what keeps the player off the board and off the booster buttons, so that the end of one
// effect cannot give input back while another still runs. A hold lasts as long as its handle.
class InputHolds {
 public:
  // What a hold keeps the player from.
  enum class Reach {
    // Presses on the board.
    Board,
    // The booster buttons.
    Boosters,
    // Both.
    Everything,
  };

  class Hold {
   public:
    Hold() = default;
    // Gives the hold back before its handle goes.
    void Release() {
      _board.reset();
      _boosters.reset();
    }
    bool IsHeld() const { return _board || _boosters; }

   private:
    friend class InputHolds;
    Hold(std::shared_ptr<int> board, std::shared_ptr<int> boosters)
        : _board(std::move(board)), _boosters(std::move(boosters)) {}

    std::shared_ptr<int> _board, _boosters;
  };

  [[nodiscard]] Hold Take(Reach reach = Reach::Board) const {
    return Hold(reach == Reach::Boosters ? nullptr : _board,
                reach == Reach::Board ? nullptr : _boosters);
  }
  // True while any handle that holds the board lives.
  bool IsHeld() const { return _board.use_count() > 1; }
  // True while any handle that holds the booster buttons lives.
  bool AreBoostersHeld() const { return _boosters.use_count() > 1; }
  // Frees the board and the buttons whatever still holds them, as when the player is given another
  // go. The handles taken until now count no more, and releasing them later changes nothing.
  void ReleaseAll() {
    _board = std::make_shared<int>(0);
    _boosters = std::make_shared<int>(0);
  }

 private:
  std::shared_ptr<int> _board = std::make_shared<int>(0);
  std::shared_ptr<int> _boosters = std::make_shared<int>(0);
};

}  // namespace mm
