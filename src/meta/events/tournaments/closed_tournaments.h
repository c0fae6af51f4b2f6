#pragma once

#include <optional>
#include <vector>
#include "engine/core/object.h"
#include "platform/json.h"

namespace mm {

// The events that have paid their last prize. The backend lists an event until it has the final
// status, and that report can be lost; without this memory the event would come back and pay again.
class ClosedTournaments : public Object {
 public:
  void Add(int tournamentId, int finalRank);
  // Nothing for an event that is not closed.
  std::optional<int> FinalRank(int tournamentId) const;
  void Clear();

 protected:
  void Build() override;

 private:
  struct Entry {
    int tournament_id = 0;
    int final_rank = 0;

    void Fields(JsonFields& f) {
      f("tournament_id", tournament_id);
      f("final_rank", final_rank);
    }
  };

  std::vector<Entry> _entries;
};

}  // namespace mm
