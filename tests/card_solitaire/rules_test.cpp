/*
 * Checks the solitaire's rules without a scene: a test draws a board, makes moves on the game and
 * compares cards, pile, pot and outcome. A card's id is its place in the drawn list; the pile top
 * takes the next id and the pot cards follow, so on a board of two cards the pile top is 2. Faces
 * are written colour first, then number. Make replaces the fixture's game, so a reference from an
 * earlier Make must not be used after it.
 */
#include <gtest/gtest.h>

#include "games/matching/card_solitaire/rules/solitaire.h"
#include "tests/card_solitaire/drawn_board.h"

namespace mm::card_solitaire {
namespace {

// A streak bar that fills at its `length`th slot and then raises the bonus, as the HUD does.
class FakeStreak : public StreakBar {
 public:
  explicit FakeStreak(int length) : _length(length) {}
  bool Increase(int /*color*/) override {
    // With a length of 3 the first two calls return false; the third empties the bar, runs onFill
    // and returns true. The bar is emptied before the callback, so the callback sees 0 slots.
    if (++slots < _length) return false;
    slots = 0;
    if (onFill) onFill();
    return true;
  }
  void Decrease() override { slots = std::max(0, slots - 1); }
  void Reset() override { slots = 0; }

  int slots = 0;
  std::function<void()> onFill;

 private:
  int _length;
};

class SolitaireTest : public testing::Test {
 protected:
  Solitaire& Make(const std::vector<DrawnCard>& board, Face top, int pot = 0,
                  StreakBar* streak = nullptr) {
    _game.emplace(DrawnDeal(board, top, pot), PlainBoard(), rng, streak);
    return *_game;
  }
  Solitaire& Current() { return *_game; }
  void Tap(int id) {
    _game->Press(id);
    _game->Play(id);
  }

  Random rng{7};

 private:
  std::optional<Solitaire> _game;
};

TEST_F(SolitaireTest, MatchesByNumberOrColourOnlyAndAnythingOnAJoker) {
  Solitaire& game = Make({{.face = {1, 7}, .x = 0},
                          {.face = {2, 3}, .x = 2},
                          {.face = {0, 6}, .x = 4},
                          {.face = {0, 8}, .x = 6}},
                         {2, 7});
  // Card 0 shares the 7 and card 1 the colour 2. Cards 2 and 3 hold 6 and 8, which shows that a
  // neighbouring number is no match.
  EXPECT_TRUE(game.Matches(0));
  EXPECT_TRUE(game.Matches(1));
  EXPECT_FALSE(game.Matches(2));
  EXPECT_FALSE(game.Matches(3));
  game.AddJoker();
  EXPECT_TRUE(game.Matches(2) && game.Matches(3));
}

TEST_F(SolitaireTest, CoveredCardsLieFaceDownUntilEveryCardOnThemLeaves) {
  // Two cards on the top layer lie across one below.
  Solitaire& game = Make(
      {{.face = {1, 5}, .layer = 1, .x = 0.5f}, {.face = {2, 1}, .x = 0}, {.face = {2, 2}, .x = 1}},
      {2, 9});
  // This refers to the live card, so the later checks see its state after each tap.
  const Card& under = game.At(0);
  EXPECT_FALSE(under.faceUp);
  EXPECT_FALSE(under.active);
  EXPECT_EQ(game.GoalCount(), 1);
  Tap(1);
  EXPECT_FALSE(under.faceUp);
  Tap(2);
  EXPECT_TRUE(under.faceUp && under.active);
  EXPECT_EQ(game.GoalCount(), 1);
}

TEST_F(SolitaireTest, SpecialTilesTurnOnEveryMoveAndUndoRevertsOnlyWhatTheMoveChanged) {
  Solitaire& game = Make({{.face = {0, 9}, .x = 0, .special = SpecialTile::Increase},
                          {.face = {1, 0}, .x = 2, .special = SpecialTile::Decrease},
                          {.face = {1, 4}, .x = 4, .special = SpecialTile::Random},
                          {.face = {3, 1}, .x = 6},
                          {.face = {3, 2}, .x = 8}},
                         {3, 5});
  const SpecialChanges changes = game.Play(3);
  EXPECT_TRUE(changes.increase && changes.decrease && changes.random);
  // Numbers wrap within 0 to 9: 9 goes up to 0 and 0 goes down to 9.
  EXPECT_EQ(game.At(0).face, (Face{0, 0}));
  EXPECT_EQ(game.At(1).face, (Face{1, 9}));
  EXPECT_NE(game.At(2).face.number, 4);
  const Face randomAfterFirst = game.At(2).face;

  // The played card's own history and that of cards the move left alone stay untouched.
  game.Play(4);
  // Both moves turned the specials, so the first undo has to land on the values after one move,
  // such as 0 for card 0, and not on the dealt 9.
  ASSERT_TRUE(game.Undo());
  EXPECT_EQ(game.At(0).face, (Face{0, 0}));
  EXPECT_EQ(game.At(2).face, randomAfterFirst);
  ASSERT_TRUE(game.Undo());
  EXPECT_EQ(game.At(0).face, (Face{0, 9}));
  EXPECT_EQ(game.At(1).face, (Face{1, 0}));
  EXPECT_EQ(game.At(2).face, (Face{1, 4}));
  EXPECT_FALSE(game.CanUndo());
}

TEST_F(SolitaireTest, CurtainsSwitchWithEachCardButAJokerAndUndoGivesTheTappedOneBack) {
  Solitaire& game = Make({{.face = {0, 1}, .x = 0, .curtain = kCurtainClosed},
                          {.face = {0, 2}, .x = 2, .curtain = kCurtainOpen},
                          {.face = {0, 3}, .x = 4}},
                         {0, 5});
  // Card 0 shares the pile top's colour, so the closed curtain alone keeps it from being played.
  EXPECT_FALSE(game.IsPlayable(0));
  Tap(2);
  EXPECT_EQ(game.At(0).curtain, kCurtainOpen);
  EXPECT_EQ(game.At(1).curtain, kCurtainClosed);
  game.AddJoker();
  EXPECT_EQ(game.At(0).curtain, kCurtainOpen);
  Tap(0);
  EXPECT_EQ(game.At(1).curtain, kCurtainOpen);
  // The undo returns card 0 with the open curtain it had when tapped and leaves card 1's curtain
  // as the move set it.
  ASSERT_TRUE(game.Undo());
  EXPECT_EQ(game.At(0).curtain, kCurtainOpen);
  EXPECT_EQ(game.At(1).curtain, kCurtainOpen);
}

TEST_F(SolitaireTest, ABombThatRunsOutLosesAndPlayOnRestoresIt) {
  Solitaire& game = Make({{.face = {1, 1}, .x = 0, .bomb = 1}, {.face = {0, 2}, .x = 2}}, {0, 5});
  Tap(1);
  // The result is the id of the card whose bomb ran out, so 0 names card 0 and does not mean that
  // none went off.
  EXPECT_EQ(game.ExplodedBomb(), 0);
  EXPECT_EQ(game.Settle(), Outcome::Lost);
  EXPECT_EQ(game.LostBy(), FailMode::Bomb);
  EXPECT_TRUE(game.PlayOn(FailMode::Bomb).empty());
  EXPECT_EQ(game.At(0).bomb, 1);
  // The pile top is now {0, 2}, which card 0's {1, 1} does not match, and the pot is empty.
  EXPECT_EQ(game.Settle(), Outcome::Lost);
  EXPECT_EQ(game.LostBy(), FailMode::OutOfMoves);
}

TEST_F(SolitaireTest, TappingABombDefusesItAndUndoLetsAShuffledBombFireAgain) {
  Solitaire& game = Make({{.face = {0, 1}, .x = 0, .bomb = 1},
                          {.face = {2, 2}, .x = 2, .bomb = 3},
                          {.face = {1, 3}, .x = 4}},
                         {0, 5});
  Tap(0);
  EXPECT_FALSE(game.ExplodedBomb());
  EXPECT_EQ(game.At(1).bomb, 2);
  ASSERT_TRUE(game.Undo());
  EXPECT_EQ(game.At(1).bomb, 3);
  EXPECT_EQ(game.At(0).bomb, kNoBomb);
  // The shuffle brings the other bomb to the card that went back, which lets it go off.
  game.Shuffle();
  // Which place a card gets depends on the seed; the rest of the test needs card 0 to hold the 3,
  // so it stops here otherwise. Two plays leave 1 on the bomb, so the countdown has to go on
  // through the jokers.
  ASSERT_EQ(game.At(0).bomb, 3);
  game.Play(2);
  game.Play(1);
  game.AddJoker();
  game.AddJoker();
  EXPECT_EQ(game.ExplodedBomb(), 0);
}

TEST_F(SolitaireTest, DrawsFromThePotAndLosesWhenItIsEmpty) {
  // The first seed whose draw does not match.
  for (int seed = 0;; ++seed) {
    rng = Random(seed);
    Solitaire& game = Make({{.face = {2, 2}, .x = 0}}, {0, 5}, 1);
    EXPECT_EQ(game.Settle(), Outcome::Playing);
    const std::optional<int> drawn = game.DrawFromPot();
    ASSERT_TRUE(drawn);
    EXPECT_EQ(game.PileTop(), drawn);
    if (!game.IsPlayable(0)) break;
  }
  Solitaire& game = Current();
  EXPECT_EQ(game.Settle(), Outcome::Lost);
  EXPECT_FALSE(game.DrawFromPot());
  EXPECT_EQ(game.PlayOn(FailMode::OutOfMoves).size(), 5u);
  EXPECT_EQ(game.Settle(), Outcome::Playing);
}

TEST_F(SolitaireTest, AHelpfulDrawMatchesTheFirstFreeCardAndNeverShowsNine) {
  for (int seed = 0; seed < 40; ++seed) {
    rng = Random(seed);
    Solitaire& game = Make({{.face = {2, 9}, .x = 0}}, {0, 5}, 1);
    const int drawn = *game.DrawFromPot();
    // Draws of another colour are passed over; the ones in colour 2 match card 0 by colour and
    // must not copy its 9.
    if (game.At(drawn).face.color != 2) continue;
    EXPECT_LT(game.At(drawn).face.number, 9);
  }
}

TEST_F(SolitaireTest, AFullStreakAddsTwoPotCardsWithinTheMoveAndUndoTakesOneBack) {
  FakeStreak streak(1);
  Solitaire& game = Make({{.face = {0, 1}, .x = 0}, {.face = {2, 2}, .x = 2}}, {0, 5}, 0, &streak);
  game.streakActive = true;
  streak.onFill = [&] { game.AddStreakBonus(); };
  Tap(0);
  EXPECT_EQ(game.Pot().size(), 2u);
  // The bonus came before this check: with an empty pot the level would be lost, since {2, 2} does
  // not match {0, 1}.
  EXPECT_EQ(game.Settle(), Outcome::Playing);
  ASSERT_TRUE(game.DrawFromPot());
  ASSERT_TRUE(game.DrawFromPot());
  ASSERT_TRUE(game.Undo());
  ASSERT_TRUE(game.Undo());
  EXPECT_EQ(game.Pot().size(), 2u);
  // The third undo takes back the tap itself, and with it one of the two bonus cards, so 2 becomes
  // 1.
  ASSERT_TRUE(game.Undo());
  EXPECT_EQ(game.Pot().size(), 1u);
  EXPECT_EQ(streak.slots, 0);
}

TEST_F(SolitaireTest, TheBonusNeedsTwoCardsOnTheBoard) {
  FakeStreak streak(1);
  Solitaire& game = Make({{.face = {0, 1}, .x = 0}}, {0, 5}, 0, &streak);
  game.streakActive = true;
  streak.onFill = [&] { game.AddStreakBonus(); };
  // The bar fills here too, but the board held one card when it was tapped, against two in the
  // test above, so no card is added and the level is won.
  Tap(0);
  EXPECT_TRUE(game.Pot().empty());
  EXPECT_EQ(game.Settle(), Outcome::Won);
}

TEST_F(SolitaireTest, UndoPastAJokerAndAJokerOnAJoker) {
  Solitaire& game = Make({{.face = {0, 1}, .x = 0}, {.face = {1, 2}, .x = 2}}, {0, 5});
  game.AddJoker();
  game.AddJoker();
  EXPECT_FALSE(game.CanUndo());
  Tap(1);
  ASSERT_TRUE(game.Undo());
  // Undoing card 1 takes the two jokers off as well: the dealt top, id 2, shows again.
  EXPECT_EQ(game.PileTop(), 2);
  EXPECT_EQ(game.Board().size(), 2u);
}

TEST_F(SolitaireTest, ShuffleTradesPlacesAndLeavesCurtainsAndBombsThere) {
  Solitaire& game = Make(
      {{.face = {0, 1}, .x = 0, .curtain = kCurtainClosed}, {.face = {1, 2}, .x = 2, .bomb = 4}},
      {3, 5});
  const matching::Vec3 first = game.At(0).position;
  game.Shuffle();
  EXPECT_EQ(game.At(1).position, first);
  EXPECT_EQ(game.At(1).curtain, kCurtainClosed);
  EXPECT_EQ(game.At(0).bomb, 4);
  EXPECT_EQ(game.At(1).bomb, kNoBomb);
}

TEST_F(SolitaireTest, PotCardsAreInsertedInTheMiddle) {
  // From three cards up the new ones go in at (size - 1) / 2 in whole numbers, so 5 and 6 both
  // give 2. A pot of two gets them at its end.
  const std::vector<std::pair<int, int>> cases{{0, 0}, {2, 2}, {3, 1}, {4, 1}, {5, 2}, {6, 2}};
  for (const auto& [size, at] : cases) {
    Solitaire& game = Make({{.face = {0, 1}}}, {0, 5}, size);
    const std::vector<int> added = game.InsertPotCards(2);
    EXPECT_EQ(game.Pot()[at], added.front()) << "a pot of " << size;
  }
}

}  // namespace
}  // namespace mm::card_solitaire
