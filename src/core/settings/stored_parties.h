#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/settings/user_scene.h"
#include "engine/core/object.h"

namespace mm {

// The parties stored under "user_scenes", parsed once for each text that the store holds. The
// merge of the server's metadata and the parties' rules both read the list in the frame that
// takes the server's answer, and each parse of it took a millisecond. The list is as stored, with
// nothing mended: what reads it mends what it needs in a copy of its own.
class StoredParties : public Object {
 public:
  // What the store holds now, parsed again only when its text has changed since the last read or
  // write. The reference holds until the next `Write`.
  const std::vector<UserScene>& Read() const;
  // Stores the list, which the next read returns without parsing it: what is stored is what a read
  // of its text gives. A party unchanged since the last write keeps the text it was written as.
  void Write(const std::vector<UserScene>& scenes);
  // Keeps the list that another read of what the store holds now gave, so that the next read need
  // not parse the same text again.
  void Adopt(const std::vector<UserScene>& scenes);
  // Moves on whenever what `Read` returns may have changed, for those who keep a view of it.
  uint64_t Generation() const { return _generation; }

 private:
  // Each party's text: the one written or read last where it is unchanged, else written now.
  std::vector<std::string> PartyTexts(const std::vector<UserScene>& scenes) const;

  // The text that `_scenes` was read from or written as.
  mutable std::string _text;
  mutable std::vector<UserScene> _scenes;
  // The text of each of `_scenes` as last written, or as it stands in the text read, which is cut
  // into them at the first write after a read. The tasks popup stores the whole list for each row
  // that it shows, and writing every party's text again for one task's change was most of that
  // row's frame; the server's metadata changes few of the parties read at a launch.
  mutable std::vector<std::string> _partyTexts;
  mutable uint64_t _generation = 0;
};

}  // namespace mm
