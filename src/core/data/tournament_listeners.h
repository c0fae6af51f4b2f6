#pragma once

namespace mm {

// Links the tournaments to the dealing of games, neither of which knows the other. The app
// provides it.
class TournamentListeners {
 public:
  virtual ~TournamentListeners() = default;

  // A tournament's games, chosen on its intro, are dealt next. Asked for again at every load of
  // the tournaments, and subscribes once however often it is asked.
  virtual void AddTournamentListeners() = 0;
};

}  // namespace mm
