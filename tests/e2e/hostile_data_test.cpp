// What the fuzzers of tools/fuzz have found: well-formed data that once stopped the game.

#include <gtest/gtest.h>

#include <limits>
#include <regex>

#include "cards/tiers/card_manager.h"
#include "core/data/data_manager.h"
#include "tests/support/home_player.h"
#include "tests/support/party_game.h"
#include "tools/drive/journey.h"

namespace mm {
namespace {

// Every match of `pattern` in the text stored under `key` is replaced.
struct Damage {
  const char* name;
  const char* key;
  // A regular expression. `^.+` takes the whole of a one-line text but needs at least one
  // character, so it leaves an empty text alone.
  const char* pattern;
  const char* replacement;
};

// GoogleTest finds this by its name and uses it for the test names as well, so each name must be
// unique and hold only letters, digits or underscores.
void PrintTo(const Damage& damage, std::ostream* out) { *out << damage.name; }

// Whether the stored text had anything to damage.
bool Inflict(Harness& game, const Damage& damage) {
  const std::string sound = game.Prefs().GetString(damage.key);
  const std::string damaged =
      std::regex_replace(sound, std::regex(damage.pattern), damage.replacement);
  game.Prefs().SetString(damage.key, damaged);
  // An unchanged text means that the pattern no longer fits what is stored. Callers assert on
  // this, so a test cannot pass on a save that was never damaged.
  return damaged != sound;
}

// Each row spoils one stored text and leaves it readable: `"game_id":8` becomes `"game_id":0`, for
// example. -2147483648 is the lowest 32-bit number, so subtracting from it or negating it would
// overflow.
constexpr Damage kDamages[] = {
    {"NoRegularCard", "card_settings", "^.+", "[]"},
    {"ChosenTierUnknown", "card_settings", R"("type":2)", R"("type":-1)"},
    {"NoTiersOwned", "current_user_cards", "^.+", "{}"},
    {"UpdateGiftOnTop", "app_version", "^.+", "0.9"},
    {"UnknownGameUnlocked", "available_games", "^.+", "[9, 10, 1000, -1]"},
    {"AbsentGameOnTheLadder", "cards_progression", R"("games":\[8\])", R"("games":[7])"},
    {"LadderFarBelowZero", "cards_progression", R"("completed_amount":0)",
     R"("completed_amount":-2147483648)"},
    {"GamesWithoutIds", "user_games", R"("game_id":\d+)", R"("game_id":0)"},
    {"RefillInAFarFuture", "next_card_at", "^.+", "9999-12-31T23:59:59"},
    {"ThresholdsFarBelowZero", "current_progression_system", R"("discoballs":\d+)",
     R"("discoballs":-2147483648)"},
    {"WinsPayNothing", "levels_system", R"("value":\d+)", R"("value":0)"},
};

constexpr int kSilver = 2;

class HostileSave : public testing::TestWithParam<Damage> {};

TEST_P(HostileSave, LevelsAreStillWonAndPaid) {
  const Damage& damage = GetParam();
  Harness game;
  StartOnHome(game);
  // The damage is done while the game is stopped, so that the next start is what reads it.
  game.Stop();
  ASSERT_TRUE(Inflict(game, damage));
  game.Prefs().SetInt("cards", 2);
  game.Prefs().SetInt("current_card_id", kSilver);
  // So that the server does not replace what was damaged.
  game.System().options.offline = true;

  game.Start();
  PlayJourney(game, 2);
  EXPECT_GE(game.Prefs().GetInt("discoballs"), 2);
  // The chosen card must still be found, even in the rows that empty the card settings or the
  // owned tiers.
  EXPECT_TRUE(game.Get<CardManager>().GetCardByType(kSilver));
}

INSTANTIATE_TEST_SUITE_P(, HostileSave, testing::ValuesIn(kDamages),
                         testing::PrintToStringParamName());

TEST(HostileBadges, DoNotStrandThePlayerInTheFansTour) {
  Harness game;
  StartOnHome(game);
  game.Stop();
  // Valid JSON, but the list's one entry is not an object.
  game.Prefs().SetString("badge_settings", "[null]");
  game.Prefs().SetInt("stars", 14);
  game.System().options.offline = true;
  game.Start();
  PlayJourney(game, 1);
  EXPECT_EQ(game.Prefs().GetInt("current_scene"), 2);
}

TEST(HostileLadder, ThatOpensNoGameAtTheStartIsNotBelieved) {
  Harness game;
  StartOnHome(game);
  game.Stop();
  // With the first threshold raised from 0 to 3 and no game unlocked, a new player would have
  // nothing to play and so could never earn the three.
  ASSERT_TRUE(Inflict(game, {"OutOfReach", "cards_progression", R"("completed_amount":0)",
                             R"("completed_amount":3)"}));
  game.Prefs().SetString("available_games", "[]");
  game.System().options.offline = true;
  game.Start();
  PlayJourney(game, 1);
  EXPECT_GE(game.Prefs().GetInt("discoballs"), 1);
}

TEST(HostileFanRound, InAStateThatNoScreenKnowsStartsAfresh) {
  PartyGame game;
  game.StartInParty(2);
  game.Stop();
  // The largest 32-bit number stands in for a status.
  ASSERT_TRUE(
      Inflict(game, {"UnknownStatus", "fan_parties", R"("status":\d+)", R"("status":2147483647)"}));
  game.Prefs().SetInt("fans_onboarding", FANS_ONBOARDING::UNLOCK_FANS);
  game.Start();
  PlayJourney(game, 1);
}

// Stored settings whose period would take cards away give none, and the game plays on.
TEST(HostileRefill, ThatTakesCardsAwayGivesNone) {
  Harness game;
  StartOnHome(game);
  game.Stop();
  ASSERT_TRUE(Inflict(game, {"ReturnFarBelowZero", "user_settings", R"("cards_amount_return":\d+)",
                             R"("cards_amount_return":-2147483648)"}));
  game.Prefs().SetInt("cards", 2);
  game.System().options.offline = true;
  game.Start();
  // Read after the start, so that only what the refill does later is compared.
  const int cards = game.Prefs().GetInt("cards");
  // With no cards left, a refill that takes some away might not show.
  ASSERT_GT(cards, 0);
  // One and a half periods, so that a refill falls due during the wait.
  game.Wait(1.5f * static_cast<float>(game.Get<DataManager>().getRestoreDuration()));
  EXPECT_GE(game.Prefs().GetInt("cards"), cards);
  PlayJourney(game, 1);
}

TEST(HostileBalances, AreBroughtBackInRangeAtTheStart) {
  Harness game;
  StartOnHome(game);
  game.Stop();
  for (const char* key : {"cards", "discoballs", "cash"}) {
    // The lowest number possible: taking anything more away would overflow.
    game.Prefs().SetInt(key, std::numeric_limits<int>::min());
  }
  // The opposite end, where adding a single card would overflow.
  game.Prefs().SetInt("total_cards", std::numeric_limits<int>::max());
  game.Start();
  PlayJourney(game, 1);
  EXPECT_GE(game.Prefs().GetInt("discoballs"), 1);
  // No deeper in debt than one price leaves a player, so that the game's cash is theirs again.
  EXPECT_GE(game.Prefs().GetInt("cash"), -1'000);
}

TEST(HostileBalances, AreHeldAtTheLargestNumber) {
  constexpr int kLargest = std::numeric_limits<int>::max();
  Harness game;
  // Set before the first start, so the whole run works with a full counter.
  game.Prefs().SetInt("total_stars", kLargest);
  StartOnHome(game);
  PlayJourney(game, 1);
  // The counter stays at its limit; one star more would otherwise wrap it to a negative number.
  EXPECT_EQ(game.Prefs().GetInt("total_stars"), kLargest);
}

}  // namespace
}  // namespace mm
