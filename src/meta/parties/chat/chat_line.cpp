/*
 * Flattens a chat into the lines that a player taps through, and loads the shipped chats, with an
 * empty list as the fallback.
 */
#include "meta/parties/chat/chat_line.h"

#include "core/logging/wexa_logger.h"
#include "engine/core/object.h"
#include "meta/parties/chat/chat_config.h"
#include "platform/asset_store.h"

namespace mm {

std::vector<ChatLine> LinesOf(const ChatConfig& chat) {
  std::vector<ChatLine> lines;
  for (size_t position = 0; position < chat.msgs.size(); ++position) {
    const ChatMessageObj& message = chat.msgs[position];
    // Counted by message, not by body: messages of 2, 0 and 1 bodies give left, left, right
    // without a text, left.
    const ChatSide side = position % 2 == 0 ? ChatSide::Left : ChatSide::Right;
    if (message.messageBodies.empty()) lines.push_back({message.senderName, side, std::nullopt});
    for (const std::string& body : message.messageBodies) {
      lines.push_back({message.senderName, side, body});
    }
  }
  return lines;
}

std::vector<ChatConfig> LoadChatsFile(const Object& context) {
  const std::string text = context.Assets().Read("data/ChatsDefFiles/chats.json").value_or("");
  const auto chats = FromJson<std::vector<ChatConfig>>(text);
  if (!chats) WexaLogger::Log(context, "connection error - chat file path");
  return chats.value_or(std::vector<ChatConfig>());
}

}  // namespace mm
