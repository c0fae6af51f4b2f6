/*
 * Holds one player's social record, reads and writes it as JSON, and converts between the plain
 * record and the type that the rest of the game uses. The derived type adds constructors and
 * conversions but no fields, so going either way copies the whole record and loses nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "core/settings/consts.h"
#include "platform/json.h"

namespace mm {

struct SocialUserDto {
  int userId = 0;
  std::string name;
  int badgeId = 0;
  int level = 0;
  int discoballs = 0;
  int streakDay = 0;
  bool isOnline = false;
  std::string countryIso;
  int battleWins = 0;
  int battleLost = 0;
  // The round of the challenge with this friend; 0 when none runs.
  int roundNumber = 0;
  std::string avatarUrl;
  bool showAvatar = false;
  bool isFriend = false;
  bool newFriend = false;
  FRIEND_STATUS friendStatus = FRIEND_STATUS::PENDING;
  int globalRank = 0;

  void Fields(JsonFields& f) {
    f("user_id", userId);
    f("name", name);
    f("badge_id", badgeId);
    f("level", level);
    f("discoballs", discoballs);
    f("streak_day", streakDay);
    f("is_online", isOnline);
    f("country_iso", countryIso);
    f("battle_wins", battleWins);
    f("battle_lost", battleLost);
    f("round_number", roundNumber);
    f("avatar_url", avatarUrl);
    f("show_avatar", showAvatar);
    f("is_friend", isFriend);
    f("new_friend", newFriend);
    f("friend_status", friendStatus);
    f("global_rank", globalRank);
  }
};

// Another player, as friends lists, leaderboards and profiles show them.
struct SocialUser : SocialUserDto {
  SocialUser() = default;
  explicit SocialUser(const SocialUserDto& dto) : SocialUserDto(dto) {}
  // Copies a player and sets the three friendship fields together, so that they cannot disagree.
  // Passing false gives NOT_FRIENDS, even where the source was PENDING, and also clears the mark
  // of a new friend.
  SocialUser(const SocialUser& other, bool asFriend) : SocialUserDto(other) {
    isFriend = asFriend;
    newFriend = asFriend;
    friendStatus = asFriend ? FRIEND_STATUS::FRIENDS : FRIEND_STATUS::NOT_FRIENDS;
  }

  static SocialUser DtoToSocialUser(const SocialUserDto& dto) { return SocialUser(dto); }
  static SocialUserDto SocialUserToDto(const SocialUser& user) { return user; }
  static std::vector<SocialUser> DtoListToSocialUserList(const std::vector<SocialUserDto>& list) {
    // The range constructor builds each element through the explicit constructor above; order is
    // kept, and an empty list gives an empty one.
    return std::vector<SocialUser>(list.begin(), list.end());
  }
  static std::vector<SocialUserDto> SocialUserListToDtoList(const std::vector<SocialUser>& list) {
    return std::vector<SocialUserDto>(list.begin(), list.end());
  }
};

}  // namespace mm
