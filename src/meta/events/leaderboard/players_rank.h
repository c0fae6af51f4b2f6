#pragma once

namespace mm {

class Object;
struct PlayerRank;
struct Tournament;
struct Userdata;

// Keeps the player's own row of an event in step with the device, which is ahead of the server
// between uploads.
struct PlayersRank {
  static Tournament& CheckListIntegrity(const Object& context, Tournament& current,
                                        const Userdata& user);
  static void UpdateUserDataFromClient(PlayerRank& ownRow, const Userdata& user, bool showAvatar);
  static void UpdatePlayerLeaderboardOrder(Tournament& current, PlayerRank& ownRow);
  // Whether the player has ever set a picture of their own.
  static bool HasOwnAvatar(const Object& context);
};

}  // namespace mm
