/*
 * Deals a whole board: the cards on the table, the first card of the pile and the pot, with their
 * faces, positions and drawing order. The Dealer fills one Deal step by step, and a card's id is
 * its index in that deal's list of cards. Faces come from two sources: a pool shuffled by noise
 * that depends on the level number, and the random generator passed in with the colours collected
 * for the level. Both are used up in the order in which cards are made, so changing the order of
 * steps or loops changes the board that a given seed yields.
 */
#include "games/matching/card_solitaire/rules/board_build.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>

#include "games/matching/common/depth_order.h"
#include "games/matching/common/layered_layout.h"
#include "games/matching/common/place_shuffle.h"

namespace mm::card_solitaire {
namespace {

constexpr float kLevelFactor = 0.5f;
constexpr int kFirstSeed = 23;
constexpr int kPoolShufflePasses = 2;
// The face pool holds the first four colours.
constexpr int kPoolColors = 4;
// The tutorial's first board is all of one colour.
constexpr int kTutorialColor = 1;

// The spacings of the board.
constexpr Vec2 kTileSpacing{1.0f, 1.3f};
constexpr float kCardDistanceX = 1.5f;
constexpr float kCardDistanceZ = 2.0f;
constexpr float kReserveDistance = 3;

// Generated levels.
constexpr int kFewestGeneratedColors = 5;
constexpr int kMostGeneratedColors = 8;
constexpr int kLowestShare = 35;
constexpr int kHighestShare = 75;
constexpr int kMostRandomSpecials = 3;

// Both ends are included: Range leaves out its upper end, hence the added one.
int Between(Random& rng, int low, int high) { return rng.Range(low, high + 1); }

// The pot size of a generated level: the higher the playable share, the smaller the pot.
int GeneratedPot(Random& rng, int share) {
  // Shares run from 35 to 75: 55 gives 8 to 10 cards, 56 to 66 give 6 or 7, and from 67 on it is 3
  // to 6.
  if (share <= 55) return Between(rng, 8, 10);
  if (share <= 66) return Between(rng, 6, 7);
  return Between(rng, 3, 6);
}

void AddColor(std::vector<int>& pool, int color) {
  // Keeps the pool free of repeats, so each colour is equally likely in a draw however often it
  // was added.
  if (std::ranges::find(pool, color) == pool.end()) pool.push_back(color);
}

class Dealer {
 public:
  Dealer(const BuildInput& input, Random& rng) : _in(input), _rng(rng) {}

  // The order matters: the layout gathers the colours from which the first card is drawn, the
  // pot's faces carry on from the count of cards made, and the special tiles are compared with the
  // pile's top. The result is moved out, so a Dealer runs once.
  Deal Run() {
    // The board's own amount is a fallback, which ReadLayout may replace with the pot of the
    // level.
    _deal.potSize = _in.params.reserveCardAmount;
    MakeFacePool();
    // ReadLayout is called even for a level without a layout, because it also sets colours, share
    // and pot before it returns false.
    if (!ReadLayout()) BuildPyramid();
    CreateFirstCard();
    CreatePot();
    SetSortOrders();
    SetUnfavourableSpecialTiles();
    // Every card is face up now; as built it never counts as revealed.
    for (const int id : _deal.board) {
      _deal.cards[id].flipDone = true;
    }
    // Taken after the last use of the noise here, and handed on with the deal.
    _deal.noiseSeed = _noise.seed();
    return std::move(_deal);
  }

 private:
  const BoardContext& Context() const { return _in.context; }

  void MakeFacePool() {
    std::vector<int> numbers(kNumberCount);
    std::iota(numbers.begin(), numbers.end(), 0);
    if (_in.params.useCustomIndexes) numbers = _in.params.levelIndexes;
    // The full range gives 4 times 10, or 40 faces; a custom list of three numbers gives 12.
    for (int color = 0; color < kPoolColors; ++color) {
      for (const int number : numbers) {
        _pool.push_back({color, number});
      }
    }
    matching::ShufflePlaces(
        _pool, matching::ShuffleSwaps(static_cast<int>(_pool.size()), kPoolShufflePasses, _noise));
  }

  Face PoolFace() const {
    // The pool is reused from its start when the cards outnumber it: with 40 faces, card number 43
    // takes the face at 3.
    return _pool.empty() ? Face{} : _pool[_cardNumber % static_cast<int>(_pool.size())];
  }

  Face RandomFace() {
    // A level without colours of its own draws from the face pool's.
    const int color =
        _deal.colorPool.empty() ? _rng.Range(0, kPoolColors) : _rng.Pick(_deal.colorPool);
    return {color, _rng.Range(0, kNumberCount)};
  }

  // A new card from a source: a board card's index, -1 for the face pool, below that the first
  // board card.
  int NewCard(Place place, matching::Vec3 position, int source) {
    Card card{.place = place, .position = position};
    const auto& board = _deal.board;
    if (source >= 0 && !board.empty()) {
      // An index beyond the board is cut to its last card.
      card.face = _deal.cards[board[std::min<size_t>(source, board.size() - 1)]].face;
    } else if (source < -1 && !board.empty()) {
      card.face = _deal.cards[board.front()].face;
    } else {
      card.face = PoolFace();
    }
    if (Context().IsTutorialBoard(0)) card.face = {kTutorialColor, _rng.Range(0, kNumberCount)};
    // Adding a card can move the whole list in memory, so a reference to an earlier card must not
    // be kept across this call.
    _deal.cards.push_back(std::move(card));
    return static_cast<int>(_deal.cards.size()) - 1;
  }

  int NewBoardCard(matching::Vec3 position) {
    const int id = NewCard(Place::Board, position, -1);
    _deal.board.push_back(id);
    // Each board card moves the pool on by one, even if its face is replaced afterwards.
    ++_cardNumber;
    return id;
  }

  // The colours, the share and the pot of the board, and its layout; false without one.
  bool ReadLayout() {
    const CardLayout* layout = _in.layout;
    const bool generated = Context().Generated();
    // A generated level draws its colours, share and pot at random; otherwise they come from the
    // authored entry, if there is one.
    if (generated) {
      ChooseGeneratedColors();
      _deal.minimumPercentage = Between(_rng, kLowestShare, kHighestShare);
      _deal.potSize = GeneratedPot(_rng, _deal.minimumPercentage);
    } else if (_in.level) {
      ChooseAuthoredColors();
    }
    if (!layout) return false;
    const std::vector<const CardGrid*> grids = layout->Played();
    if (grids.empty()) return false;
    // The grids are listed from the top, so the loop deals the lowest layer first and the top
    // layer last. The layer number passed on is still the one counted from the top.
    for (int layer = static_cast<int>(grids.size()) - 1; layer >= 0; --layer) {
      ReadGrid(*grids[layer], layer, generated);
    }
    if (generated) DealRandomSpecials();
    return true;
  }

  void ChooseAuthoredColors() {
    const SolitaireLevel& level = *_in.level;
    // The config counts from level number 1 on. Below that the level's random colours and share
    // apply, and the pot stays at the board's own amount.
    const bool configured = Context().levelNumber >= 1 && level.config;
    const std::vector<int> colors = configured ? level.config->ColorIds() : level.randomColors;
    for (const int color : colors) {
      AddColor(_deal.colorPool, color);
    }
    _deal.minimumPercentage =
        configured ? level.config->playablePercentage : level.playablePercentage;
    if (Context().levelNumber >= 1) {
      _deal.potSize = configured ? level.config->tilesInPot : level.tilesInThePot;
    }
  }

  void ChooseGeneratedColors() {
    // Never more distinct colours than there are face sets, or the draw would not end.
    const int count =
        std::min(Between(_rng, kFewestGeneratedColors, kMostGeneratedColors), kFaceSetCount);
    // AddColor passes over a colour already in the pool, so the loop draws until enough different
    // ones are there.
    while (std::ssize(_deal.colorPool) < count) {
      AddColor(_deal.colorPool, _rng.Range(0, kFaceSetCount));
    }
  }

  void ReadGrid(const CardGrid& grid, int layer, bool randomOnly) {
    const matching::LayoutPitch pitch{.column = 1.5f * (kTileSpacing.x - 0.04f),
                                      .row = 1.5f * (kTileSpacing.y - 0.03f),
                                      .layer = -0.1f};
    const matching::LayoutGrid placed{
        .layer = layer,
        .offset = {(kTileSpacing.x - 0.04f) * (1.15f * grid.offsetX - 0.85f),
                   (kTileSpacing.y - 0.03f) * 1.2f * grid.offsetY}};
    const TileGrid<CardCell> cells = grid.layout.Board();
    const GLDFeatureLayer<CardCell> features = grid.layout.Features();
    // Row by row from the lowest, each from the left; the map's order is by column first.
    std::vector<Cell> order;
    for (const auto& [cell, tile] : cells) {
      order.push_back(cell);
    }
    std::ranges::sort(order,
                      [](Cell a, Cell b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); });
    // Each card takes its random draws in turn, so this order decides which cell gets which face.
    for (const Cell cell : order) {
      const int id = NewBoardCard(CellPosition(pitch, placed, cell.x, cell.y));
      ReadCell(_deal.cards[id], cells.at(cell), randomOnly);
      ReadFeatures(_deal.cards[id], features, cell);
    }
  }

  void ReadCell(Card& card, const CardCell& cell, bool randomOnly) {
    // On a generated level the painted faces and special tiles are dropped and only the shape
    // counts; curtains and bombs are still read from the features.
    if (!cell.HasFace() || randomOnly) {
      card.face = RandomFace();
      card.randomFace = true;
    } else {
      card.face = {cell.color, cell.number};
      // A painted colour joins the pool, so random cells read after this one can draw it too.
      AddColor(_deal.colorPool, cell.color);
    }
    if (!randomOnly) card.special = static_cast<SpecialTile>(cell.special);
  }

  static void ReadFeatures(Card& card, const GLDFeatureLayer<CardCell>& features, Cell cell) {
    for (const CardCell& feature : features.getDataAtPosition(cell)) {
      if (feature.hasCurtain) card.curtain = kCurtainClosed;
      if (feature.hasBomb) {
        // The remaining count and the starting count begin equal.
        const int amount = features.getBombAmountFromPosition(cell);
        if (amount > 0) card.bomb = card.startBomb = amount;
      }
    }
    card.bombAttached = true;
  }

  void DealRandomSpecials() {
    // A shuffled copy: its first cards are a random choice without repeats, while the board keeps
    // its order.
    std::vector<int> board = _deal.board;
    _rng.Shuffle(board);
    const int count =
        std::min(Between(_rng, 0, kMostRandomSpecials), static_cast<int>(board.size()));
    for (int i = 0; i < count; ++i) {
      // Draws 0, 1 or 2, that is Increase, Decrease or Random, and leaves None out.
      _deal.cards[board[i]].special = static_cast<SpecialTile>(_rng.Range(0, 3));
    }
  }

  void BuildPyramid() {
    const float layers = _in.params.maxSize;
    const int first = _in.params.startGenerationAt;
    // maxSize is the number of layers and first the size of the smallest: 3 layers from 0 hold 1,
    // 3 and 7 cards, 11 in all.
    for (int i = first; static_cast<float>(i) < layers + static_cast<float>(first); ++i) {
      for (int row = 0; row <= i; ++row) {
        // Row 0 is a single card in the middle. Any other row has twice its number, set evenly
        // about the centre: row 2 runs k from -2 to 1, and 2k + 1 gives -3, -1, 1 and 3.
        const int from = row == 0 ? 0 : -row;
        const int to = row == 0 ? 0 : row - 1;
        const float shift = row == 0 ? 0.f : 1.f;
        for (int k = from; k <= to; ++k) {
          NewBoardCard(
              {kTileSpacing.x * ((kCardDistanceZ * static_cast<float>(k) + shift) * 0.72f - 1),
               -0.4f * static_cast<float>(i) * kCardDistanceX,
               (0.5f * static_cast<float>(i) * kCardDistanceX -
                static_cast<float>(row) * kCardDistanceX - 1) *
                   1.1f * kTileSpacing.y});
        }
      }
    }
    // The layers were made from the smallest up, and the board lists them the other way round.
    // Only the list turns; the ids stay as they are.
    std::ranges::reverse(_deal.board);
  }

  void CreateFirstCard() {
    const int id = NewCard(Place::Pile, matching::Vec3(0), -1);
    Card& card = _deal.cards[id];
    // Outside the tutorial the first card uses the level's colours, if it has some; otherwise it
    // keeps its pool face.
    if (!Context().IsTutorialLevel() && !_deal.colorPool.empty()) card.face = RandomFace();
    ++_cardNumber;
    if (Context().IsTutorialBoard(1)) card.face = {kTutorialColor, 1};
    _deal.pileTop = id;
  }

  void CreatePot() {
    // The count of board cards plus the pile's first. That many pot cards take pool faces, and
    // later ones repeat the last board card's: with 3 on the board, pot cards 0 to 3 use the pool
    // and 4 onwards copy.
    const int firstPoolCard = _cardNumber;
    for (int i = 0; i < _deal.potSize; ++i) {
      const float d = _in.params.maxSize - static_cast<float>(_deal.pot.size());
      const int id = NewCard(Place::Pot, {kReserveDistance + 0.5f * d, d / 1.2f, 0},
                             i < firstPoolCard ? -1 : i);
      _deal.cards[id].faceUp = false;
      _deal.cards[id].active = true;
      _deal.pot.push_back(id);
      ++_cardNumber;
    }
  }

  void SetSortOrders() {
    std::vector<matching::Vec3> positions;
    for (const int id : _deal.board) {
      positions.push_back(_deal.cards[id].position);
    }
    // The orders come back in the order of the positions, which is that of the board, so index i
    // means the same card in both lists.
    const std::vector<int> orders = SortOrders(positions);
    for (size_t i = 0; i < orders.size(); ++i) {
      _deal.cards[_deal.board[i]].sortOrder = orders[i];
    }
  }

  // On levels past the authored list no special tile matches the first pile card.
  void SetUnfavourableSpecialTiles() {
    if (Context().platformLevel < Context().authoredCount) return;
    const Face top = _deal.cards[_deal.pileTop].face;
    std::vector<int> others;
    for (const int color : _deal.colorPool) {
      if (color != top.color) others.push_back(color);
    }
    // A pool of the top's colour alone has no other colour to give.
    if (others.empty()) return;
    for (const int id : _deal.board) {
      Card& card = _deal.cards[id];
      if (card.special == SpecialTile::None) continue;
      // Draws from one number fewer and steps over the top's own: with a 4 on top, 0 to 3 stay and
      // 4 to 8 become 5 to 9. A top without a number shifts nothing.
      int number = _rng.Range(0, kNumberCount - 1);
      if (number >= top.number && top.number >= 0) ++number;
      card.face = {_rng.Pick(others), number};
    }
  }

  const BuildInput& _in;
  Random& _rng;
  Deal _deal;
  std::vector<Face> _pool;
  // Initialised from _in, which therefore has to stay declared above it.
  matching::NoiseDraw _noise = LevelNoise(_in.context.levelNumber, kFirstSeed);
  int _cardNumber = 0;
};

}  // namespace

std::string BoardContext::Name() const { return fmt::format("{}_{}", levelNumber, boardNumber); }

matching::NoiseDraw LevelNoise(int levelNumber, int seed) {
  return {levelNumber, kLevelFactor, seed};
}

std::vector<int> SortOrders(const std::vector<matching::Vec3>& positions) {
  const std::vector<int> order = matching::DepthOrder(positions);
  std::vector<int> sortOrders(positions.size());
  for (size_t rank = 0; rank < order.size(); ++rank) {
    // Turns the list round, from which card has a rank to which rank a card has: an order of {2,
    // 0, 1} gives {1, 2, 0}.
    sortOrders[order[rank]] = static_cast<int>(rank);
  }
  return sortOrders;
}

// The Dealer keeps references to both arguments, which is fine as it lasts no longer than this
// call.
Deal DealBoard(const BuildInput& input, Random& rng) { return Dealer(input, rng).Run(); }

}  // namespace mm::card_solitaire
