#pragma once

#include <optional>
#include <string>
#include <vector>

namespace mm {

class Object;
struct ChatConfig;

enum class ChatSide { Left, Right };

struct ChatLine {
  std::string speaker;
  ChatSide side = ChatSide::Left;
  // Without a text, the previous line stays on show for one more tap.
  std::optional<std::string> text;
};

// The messages alternate sides, starting on the left.
std::vector<ChatLine> LinesOf(const ChatConfig& chat);
// The chats shipped with the app; none, logged, when the file cannot be read.
std::vector<ChatConfig> LoadChatsFile(const Object& context);

}  // namespace mm
