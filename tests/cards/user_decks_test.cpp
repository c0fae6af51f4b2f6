/*
 * Tests how the stored deck list takes in a list from the server, and which decks a player's
 * profile opens. The cases are tables of plain values run against a fresh list of one deck.
 * Merging protects what the player already has, while the unlock check compares a deck's source
 * with the progress that belongs to its type.
 */
#include "cards/decks/user_decks.h"

#include <gtest/gtest.h>

#include "core/data/userdata.h"

namespace mm {
namespace {

TEST(UserDecks, TheServerNeverLocksADeckAgain) {
  struct State {
    bool isLocked, isVisible;
    bool operator==(const State&) const = default;
  };
  const struct {
    State stored, served, merged;
  } cases[] = {
      {{false, true}, {true, false}, {false, true}},
      {{true, false}, {true, true}, {true, true}},
      {{true, false}, {false, true}, {false, false}},
  };
  for (const auto& [stored, served, merged] : cases) {
    UserDecks decks{{{.id = 4, .isLocked = stored.isLocked, .isVisible = stored.isVisible}}};
    decks.UpdateCurrentDeckList(
        {{.id = 4, .isLocked = served.isLocked, .isVisible = served.isVisible}});
    EXPECT_EQ((State{decks.Find(4)->isLocked, decks.Find(4)->isVisible}), merged);
  }
}

TEST(UserDecks, TheServerRenamesAndAddsButNeitherRemovesNorReorders) {
  UserDecks decks{{{.id = 1, .order = 1}, {.id = 2, .order = 2}}};
  // Deck 2 appears twice and the first entry wins. Its name is taken over, but its order stays 2
  // instead of 9. Deck 1 is not in the served list and is kept, so with the new deck 5 there are
  // three.
  decks.UpdateCurrentDeckList({{.id = 2, .order = 9, .deckName = "New"},
                               {.id = 2, .deckName = "Duplicate"},
                               {.id = 5, .order = 5, .isLocked = true}});
  ASSERT_EQ(decks.DecksList.size(), 3u);
  EXPECT_EQ(decks.Find(2)->deckName, "New");
  EXPECT_EQ(decks.Find(2)->order, 2);
  EXPECT_TRUE(decks.Find(5)->isLocked);
}

TEST(UserDecks, OpensWhatTheProfileHasEarned) {
  const Userdata user{
      .currentLevel = 8, .current_scene = 3, .scene_progress = 99.9f, .badge_id = 2};
  const struct {
    DECK_TYPE type;
    int source;
    bool opens;
  } cases[] = {
      {DECK_TYPE::LEVEL_UP, 7, true},       {DECK_TYPE::LEVEL_UP, 8, false},
      {DECK_TYPE::FANS_RANK_UP, 2, true},   {DECK_TYPE::FANS_RANK_UP, 3, false},
      {DECK_TYPE::PARTY_COMPLETE, 2, true}, {DECK_TYPE::PARTY_COMPLETE, 3, false},
      {DECK_TYPE::FB_CONNECT, 0, false},    {DECK_TYPE::PROMOTION, 0, false},
  };
  for (const auto& [type, source, opens] : cases) {
    UserDecks decks{{{.isLocked = true, .type = type, .source = source}}};
    decks.CheckForUnlockedDecks(user);
    EXPECT_EQ(!decks.DecksList[0].isLocked, opens) << static_cast<int>(type) << " " << source;
  }
}

}  // namespace
}  // namespace mm
