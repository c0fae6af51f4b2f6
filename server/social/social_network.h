#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "server/social/battles.h"
#include "server/social/friendships.h"
#include "server/social/gifts.h"
#include "server/social/player_directory.h"
#include "social/queue/social_messages.h"

namespace mm::server {

class Backend;

// The friends zone as the server keeps it. All of its state is in the database.
class SocialNetwork {
 public:
  explicit SocialNetwork(Backend& backend);

  void CreateTables();

  // Does what the player asked for, as far as the rules allow; anything else is ignored, because
  // an error would make the app send its whole queue again for ever.
  void Apply(int player, SOCIAL_ACTION_TYPE action, std::string_view data);
  // Lets the simulated players answer what the player has done so far.
  void Simulate(int player);
  // A few simulated players ask a player who has nobody yet to be friends.
  void Welcome(int player);

  QueueResponse ViewOf(int player, bool withSuggestions);
  // Any players, real or simulated, each with how they stand to the viewer; nothing for an id that
  // is nobody's. The viewer's friends and requests are looked up once for all of them.
  std::vector<std::optional<SocialUserDto>> ProfilesSeenBy(int viewer, const std::vector<int>& ids);

 private:
  void ApplyFriendAction(int player, SOCIAL_ACTION_TYPE action, const FriendRequest& request);
  void ApplyGiftAction(int player, SOCIAL_ACTION_TYPE action, const GiftRequest& request);
  void ApplyBattleAction(int player, SOCIAL_ACTION_TYPE action, const RunningBattleDto& battle);
  void PlayRound(int player, int battleId, int round, BATTLE_RESULT result);
  void SimulateGifts(int player);

  std::optional<SocialUserDto> ProfileOf(int id, const PlayerDirectory& players);
  std::vector<SocialUserDto> ProfilesOf(const std::vector<int>& ids,
                                        const PlayerDirectory& players);
  std::vector<SocialUserDto> FriendsOf(int player, const PlayerDirectory& players);
  std::vector<int> StrangersFor(int player);

  Backend& _backend;
  SocialSettings _settings;
  Friendships _friendships;
  Gifts _gifts;
  Battles _battles;
};

}  // namespace mm::server
