#pragma once

#include <string>
#include <vector>

#include "platform/json.h"

namespace mm {

// The lines that one character says in a row.
struct ChatMessageObj {
  std::string senderName;
  std::vector<std::string> messageBodies;

  void Fields(JsonFields& f) {
    f("senderName", senderName);
    f("messageBodies", messageBodies);
  }
};

// The chat that follows one finished party.
struct ChatConfig {
  int party_id = 0;
  std::vector<ChatMessageObj> msgs;

  void Fields(JsonFields& f) {
    f("party_id", party_id);
    f("msgs", msgs);
  }
};

}  // namespace mm
