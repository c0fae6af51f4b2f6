#pragma once

// The codes shared by the settings file, the saved game, analytics and the backend. The numbers
// are stored and sent over the wire: never change one. Groups that records keep in plain `int`
// fields are namespaces of constants; the others are typed enumerations.

namespace mm {

// Play mode of the app.
namespace PLATFORM_MODE {
inline constexpr int PARTIES = 0;
inline constexpr int VIP = 1;
inline constexpr int LEGACY_STARS = 2;
}  // namespace PLATFORM_MODE

// Kind of an analytics event.
namespace EVENT_TYPE {
inline constexpr int NEW_USER = 0;
inline constexpr int AUTH = 1;
inline constexpr int START_LEVEL = 2;
inline constexpr int END_LEVEL = 3;
inline constexpr int SCREEN_VIEW = 4;
inline constexpr int TASK = 5;
inline constexpr int SCENE = 6;
inline constexpr int TRANSACTION = 7;
inline constexpr int PUSH_TOKEN = 8;
inline constexpr int BOARD_ROLL = 9;
inline constexpr int IAP_TRANSACTION = 10;
inline constexpr int WATCHED_AD = 11;
inline constexpr int NOTIFICATION_MESSAGE = 12;
inline constexpr int EXPERIMENT = 13;
inline constexpr int APPSFLYER_INIT = 14;
inline constexpr int PLACE_HOLDER_3 = 15;
inline constexpr int FANS_PARTY = 16;
inline constexpr int BUNDLE_DOWNLOAD = 17;
inline constexpr int DAILY_CHALLENGE = 18;
inline constexpr int DECK_UNLOCK = 19;
}  // namespace EVENT_TYPE

// Status of a party.
namespace SCENE_STATUS {
inline constexpr int CURRENT = 0;
inline constexpr int LOCKED = 1;
inline constexpr int COMPLETED = 2;
inline constexpr int ALL_BUILT = 3;
}  // namespace SCENE_STATUS

// Status of a booster.
namespace BOOSTER_STATUS {
inline constexpr int LOCKED = 0;
inline constexpr int ON_BOARDING = 1;
inline constexpr int SHOW_IN_HOME = 2;
inline constexpr int OPEN = 3;
}  // namespace BOOSTER_STATUS

// Status of a party task.
namespace TASK_STATUS {
inline constexpr int NOT_BUILT = 0;
inline constexpr int BUILT = 1;
}  // namespace TASK_STATUS

// Indexes of the player's toggles; `Length` is their count.
namespace USER_SETTINGS {
inline constexpr int NOTIFICATION = 0;
inline constexpr int MUSIC = 1;
inline constexpr int SFX = 2;
inline constexpr int HAPTIC = 3;
inline constexpr int Length = 4;
}  // namespace USER_SETTINGS

// Tier of a game card.
enum class CARD_TYPE { REGULAR = 1, SILVER = 2, GOLD = 3, DIAMOND = 4 };

// Kind of a card pack, numbered like CARD_TYPE.
namespace PACK_TYPE {
inline constexpr int REGULAR = 1;
inline constexpr int SILVER = 2;
inline constexpr int GOLD = 3;
inline constexpr int DIAMOND = 4;
}  // namespace PACK_TYPE

// Type of a store catalogue entry.
namespace STORE_ITEM_TYPE {
inline constexpr int CASH = 1;
inline constexpr int PACK = 2;
inline constexpr int BUNDLE = 3;
inline constexpr int SPECIAL = 4;
inline constexpr int PROMOTION = 5;
}  // namespace STORE_ITEM_TYPE

// Kind of one item inside a store offer.
namespace STORE_SINGLE_ITEM_TYPE {
inline constexpr int CASH = 1;
inline constexpr int PACK = 2;
inline constexpr int CARD = 3;
inline constexpr int DOUBLE_REWARDS = 4;
inline constexpr int BOOSTER = 5;
inline constexpr int GIFT = 6;
inline constexpr int NEW_DECK = 7;
inline constexpr int BOARD_MULTIPLIER = 8;
inline constexpr int VIP_DICE = 9;
inline constexpr int UNLIMITED_CARDS = 10;
}  // namespace STORE_SINGLE_ITEM_TYPE

// Type of a RewardItem.
enum class REWARD_TYPE {
  CASH = 1,
  GIFT_BOX = 2,
  CARD = 3,
  PACK = 4,
  CASH_MULTIPLIER = 5,
  UNLIMITED_BOOSTER = 6,
  DECK = 7,
  DICE = 8,
  VIP_CARD = 9,
  UNLIMITED_CARDS = 10,
};

// Currency of an analytics transaction.
enum class CURRENCY_TYPE {
  CASH = 1,
  STAR = 2,
  CARD = 3,
  DISCOBALL = 4,
  DICE = 5,
};

// Kind of an analytics transaction.
enum class TRANSACTION_TYPE {
  GAME_STARTED = -1,
  GAME_COMPLETE = 0,
  BUILD_TASK = 1,
  GET_TIMER_CARDS = 2,
  GET_CARDS = 3,
  BUY_BOOSTER = 4,
  PLAY_ON = 5,
  GIFT = 6,
  ACCOUNT_CONNECT = 7,
  BUY_IAP = 8,
  WATCH_AD = 9,
  FANS_COLLECT = 10,
  FAN_BOOSTER = 11,
  TOURNAMENT_REWARD = 12,
  TOURNAMENT_PACK = 13,
  UPGRADE_TASK = 14,
  CHALLENGE_RESTART = 15,
  CHALLENGE_REWARD = 16,
  PROGRESSION_REWARD = 17,
  BUY_CARD = 18,
  FRIENDZONE = 19,
  BOARD_REWARD = 20,
  USE_DICE = 21,
  PLAY_ON_SECOND_SCREEN = 22,
};

// What the source id of an analytics transaction names.
enum class SOURCE_TYPE {
  GAME_ID = 0,
  TASK_ID = 1,
  CARD_ID = 2,
  PACK_ID = 3,
  GIFT_ID = 4,
  BOOSTER_ID = 5,
  ACCOUNT_TYPE = 6,
  IAP_ID = 7,
  PARTY_ID = 8,
  AD_ID = 9,
  FAN_BOOSTER_ID = 10,
  TOURNAMENT_ID = 11,
  DAILY_CHALLENGE_ID = 12,
  PROGRESSION_LEVEL = 13,
  SOCIAL_GIFT_ID = 14,
  USER_ID = 15,
  SPOT_TYPE = 16,
  BOARD_ID = 17,
};

// Screen ids of screen-view analytics.
namespace SCREEN_TYPE {
inline constexpr int UNKNOWN = -1;
inline constexpr int SPLASH = 0;
inline constexpr int HOME = 1;
inline constexpr int TASKS = 2;
inline constexpr int PHOTO = 3;
inline constexpr int NEXT_PACK_DATA = 4;
inline constexpr int NOT_ENOUGH_STARS = 5;
inline constexpr int HOLDER_1 = 6;
inline constexpr int SHOP = 7;
inline constexpr int BOOSTER_ACTIVATE = 8;
inline constexpr int GAME_HELP = 9;
inline constexpr int LEVEL_FAILED = 10;
inline constexpr int HOLDER_2 = 11;
inline constexpr int APP_SETTINGS = 12;
inline constexpr int LEADERBOARD_FRIENDS = 13;
inline constexpr int LEADERBOARD_COUNTRY = 14;
inline constexpr int LEADERBOARD_GLOBAL = 15;
inline constexpr int PLAY_GAME = 16;
inline constexpr int GAMES_CARDS = 17;
inline constexpr int LEADERBOARD_LOCKED = 18;
inline constexpr int REWARD_MANIA = 19;
inline constexpr int CLAIM_REWARD = 20;
inline constexpr int LEVEL_WON = 21;
inline constexpr int CHAT = 22;
inline constexpr int SHOP_POPUP = 23;
inline constexpr int QUIT_LEVEL = 24;
inline constexpr int LEVEL_FAILED_2 = 25;
inline constexpr int SCENE_START = 26;
inline constexpr int NEW_PACK_CLAIM = 27;
inline constexpr int BUY_BOOSTER = 28;
}  // namespace SCREEN_TYPE

// State of a fan party.
namespace FAN_PARTY_STATUS {
inline constexpr int AVAILABLE = 0;
inline constexpr int INVITING = 1;
inline constexpr int AUTO_INVITING = 2;
inline constexpr int FINISHED_INVITE = 3;
inline constexpr int FULL = 4;
inline constexpr int ON_GOING = 5;
inline constexpr int COMPLETED = 6;
}  // namespace FAN_PARTY_STATUS

// Type of a fan booster.
namespace FAN_BOOSTER_TYPE {
inline constexpr int PARTY_LEADER = 0;
inline constexpr int MULTIPLIER = 1;
inline constexpr int MAX_MULTIPLIER = 2;
}  // namespace FAN_BOOSTER_TYPE

// State of a party leader.
namespace PARTY_LEADER_STATUS {
inline constexpr int AVAILABLE = 0;
inline constexpr int BUSY = 1;
}  // namespace PARTY_LEADER_STATUS

// Steps of the fans onboarding, stored under "fans_onboarding".
namespace FANS_ONBOARDING {
inline constexpr int UNLOCK_FANS = 0;
inline constexpr int USE_PARTY_LEADER = 1;
inline constexpr int ONBOARDING_CHAT = 2;
inline constexpr int WAIT_FOR_PARTY_TO_START = 3;
inline constexpr int START_PARTY = 4;
inline constexpr int WAIT_FOR_PARTY_TO_END = 5;
inline constexpr int COLLECT_GUESTS = 6;
inline constexpr int CLEAR_FANS_ONBOARDING = 7;
}  // namespace FANS_ONBOARDING

// State of a tournament.
namespace TOURNAMENT_STATUS {
inline constexpr int ACTIVE = 0;
inline constexpr int OFFLINE_FINISHED = 1;
inline constexpr int FINISHED = 2;
inline constexpr int CLAIMED_GIFT = 3;
}  // namespace TOURNAMENT_STATUS

// Kind of tournament.
enum class TOURNAMENT_TYPE { VIP = 0, REGULAR = 1, TEAMS = 2, MANIA = 3 };

// What a tournament counts.
enum class TOURNAMENT_GOAL {
  PVP_CARD = 0,
  LEVEL_WON = 1,
  FANS = 2,
  DISCO_BALLS = 3,
  MAX_STREAK = 4,
  PVP_ROUND_WIN = 5,
  PVP_GAME_WIN = 6,
};

// Kind of a tournament reward.
namespace TOURNAMENT_REWARD_TYPE {
inline constexpr int CASH = 1;
inline constexpr int GIFT_BOX = 2;
inline constexpr int CARD = 3;
inline constexpr int PACK = 4;
inline constexpr int REWARDS_MULTIPLIER = 5;
inline constexpr int UNLIMITED_BOOSTER = 6;
inline constexpr int UNLIMITED_CARDS = 7;
inline constexpr int DICE = 8;
}  // namespace TOURNAMENT_REWARD_TYPE

// Who takes part in a tournament.
enum class TOURNAMENT_PARTICIPANTS { REGULAR = 0, FRIENDS = 1 };

// End message of a tournament.
enum class TOURNAMENT_MESSAGE { TOP_PLACE = 0, NO_REWARD = 1 };

// State of the daily challenge.
namespace DAILY_CHALLENGE_STATUS {
inline constexpr int READY = 0;
inline constexpr int ONGOING = 1;
inline constexpr int WIN = 2;
inline constexpr int FAIL = 3;
}  // namespace DAILY_CHALLENGE_STATUS

// State of a day of the daily-challenge streak.
namespace DAILY_STREAK_STATUS {
inline constexpr int WAITING = 1;
inline constexpr int WAITING_CURRENT = 2;
inline constexpr int WIN = 3;
inline constexpr int FAIL = 4;
}  // namespace DAILY_STREAK_STATUS

// Type of a daily-challenge reward.
namespace DAILY_CHALLENGE_REWARD {
inline constexpr int CASH = 1;
inline constexpr int CARD = 2;
inline constexpr int PACK = 3;
inline constexpr int GIFT_BOX = 4;
inline constexpr int CASH_MULTIPLIER = 5;
inline constexpr int UNLIMITED_BOOSTER = 6;
inline constexpr int UNLIMITED_CARDS = 7;
}  // namespace DAILY_CHALLENGE_REWARD

// Kinds of timed rewards.
enum class REWARD_TIMER { UNLIMITED_BOOSTER = 1, REWARDS_MULTIPLIER = 2, UNLIMITED_CARDS = 3 };

// Features unlocked by the progression table.
enum class FEATURES {
  BOOSTER_NEON = 0,
  BOOSTER_SHAKER = 1,
  BOOSTER_FIRECRACKER = 2,
  BOOSTER_DISCOBALL = 3,
  BOOSTER_JOKER = 4,
  BOOSTER_ROTATE = 5,
  FRIENDZONE = 6,
  SILVER_CARD = 7,
  GOLD_CARD = 8,
  DIAMOND_CARD = 9,
  DAILY_CHALLENGE = 10,
  TOURNAMENTS = 11,
  LEADERBOARD = 12,
};

// Steps of the card-pack onboarding.
enum class PACK_ONBOARDING { FIRST = 0, SECOND = 1 };

// Result of a friend challenge.
enum class BATTLE_RESULT { NOT_PLAYED = 0, LOSE = 1, WIN = 2 };

// Kind of a queued social action.
enum class SOCIAL_ACTION_TYPE {
  FRIEND_REQUEST = 0,
  RESPOND_ON_REQUEST = 1,
  REMOVE_FRIEND = 2,
  FRIEND_SUGGESTION = 3,
  SEND_GIFT = 4,
  COLLECT_GIFT = 5,
  START_ROUND = 6,
  RESPOND_ROUND = 7,
  COLLECT_BATTLE_PRIZE = 8,
  DECLINE_BATTLE = 9,
};

// Sections of the friends screen.
enum class SOCIAL_SECTION { FEED = 0, FRIENDS = 1, SUGGESTIONS = 2 };

// Kind of a friend gift.
enum class GIFT_TYPE {
  CASH = 1,
  GIFT_BOX = 2,
  CARD = 3,
  PACK = 4,
  CASH_MULTIPLIER = 5,
  UNLIMITED_BOOSTER = 6,
  SKIN = 7,
};

// Friendship state.
enum class FRIEND_STATUS { NOT_FRIENDS = -1, PENDING = 0, FRIENDS = 1 };

// Mode of a level: regular, daily challenge or friend battle.
enum class GAME_MODE { REGULAR = 0, DC = 1, BATTLE = 2 };

// How a card deck is unlocked.
enum class DECK_TYPE {
  DEFAULT = 0,
  FANS_RANK_UP = 1,
  PARTY_COMPLETE = 2,
  LEVEL_UP = 3,
  FB_CONNECT = 4,
  PROMOTION = 5,
};

// The party leader characters.
enum class PARTY_CHARACTERS { NOAH = 0, LUCAS = 1, DIANE = 2, JORDAN = 3 };

// Difficulty of a level.
enum class LEVEL_DIFFICULTY { REGULAR = 0, HARD = 1, VERY_HARD = 2 };

// Tiers of the store bundles.
enum class BundlesTypes {
  FUN = 0,
  AWESOME = 1,
  SUPER = 2,
  MEGA = 3,
  DELUXE = 4,
};

// Kinds of spot on the VIP dice board.
enum class SPOT_TYPES {
  EMPTY = 0,
  VIP_CARD = 1,
  VIP_MILESTONE = 2,
  DASH_FORWARD = 3,
  CASH_GUN = 4,
  PASS_GUN = 5,
  GIFT_BAG = 6,
  VIP_DIE = 7,
};

// State of a fan-rank group.
enum class BADGE_GROUP_STATUS { LOCKED = 0, UNLOCKED = 1 };

// Placement of a rewarded ad.
enum class REWARDED_AD_SUBTYPE {
  REVIVE = 0,
  REFILL_CARDS = 1,
  CUSTOMIZATION = 2,
  GIFT_BOX = 3,
  VIP_DICE = 4,
  SHOP = 5,
};

// Kind of promotion.
enum class PROMOTION_TYPE { REGULAR = 0, BANKED = 1 };

// Strength of a haptic pulse.
enum class HAPTIC_TYPE { LIGHT = 0, MEDIUM = 1, HEAVY = 2 };

// App-wide switches and limits.
namespace CONSTS {
inline constexpr bool BUNDLE_DOWNLOAD = true;
inline constexpr bool IS_DEV = false;
inline constexpr bool SHOW_TUTORIALS = true;
inline constexpr bool USE_MOCK_DATA = false;
inline constexpr bool LOCAL_HOST_TEST = false;
inline constexpr bool IS_BANNER_ACTIVE = false;
inline constexpr bool SHOW_DIFFICULTY_ON_CARD = false;

inline constexpr const char* API_VER = "api/v1";

inline constexpr int END_OF_CONTENT_VALUE = 20;
inline constexpr int LEADERBOARD_AMOUNT = 50;
inline constexpr int NUM_OF_PARTY_LEADERS = 4;
inline constexpr int LAST_PARTY_PREFAB_ID = 14;
inline constexpr int CLIENT_ASSET_DECK_ID = 3;
inline constexpr int AUTO_GENERATED_LEVEL = 0;
}  // namespace CONSTS

}  // namespace mm
