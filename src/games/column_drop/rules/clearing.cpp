/*
 * Works out everything that a drop sets off, changing the grid at once and recording what happened
 * as phases to be shown later. A check collects combos from matching groups and touching specials;
 * RunRoutines then fires the specials in waves, cracks glass, splits linked pieces and lets blocks
 * fall. RunChecks and RunRoutines call each other for chains until no combo is found or nothing
 * has moved or been freed. Each phase ends in Close, which stores the board as it stands.
 * check_combo_again, cur_matching_combo and force_activiate_specials carry state between the steps
 * of a check.
 */
#include "games/column_drop/rules/clearing.h"

#include <algorithm>
#include <array>
#include <cstdlib>

#include "platform/lists.h"

namespace mm::column_drop {
namespace {

// Above, below, left and right: the order in which every search visits neighbours.
constexpr std::array<Cell, 4> kSides{{{0, -1}, {0, 1}, {-1, 0}, {1, 0}}};
// Then the corners, for a bomb.
constexpr std::array<Cell, 8> kAround{
    {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, -1}, {1, 1}, {-1, -1}, {-1, 1}}};

int Distance(Cell a, Cell b) { return std::abs(a.x - b.x) + std::abs(a.y - b.y); }

}  // namespace

std::vector<Phase> Clearing::checkCombos(std::optional<Cell> lastShot) {
  _lastShot = lastShot;
  std::vector<Phase> phases;
  RunChecks(phases);
  return phases;
}

// Starts from cells that the caller has picked instead of searching for groups, then goes the same
// way, chains included.
std::vector<Phase> Clearing::comboFound(std::vector<Cell> cells) {
  std::vector<Phase> phases;
  Phase clear;
  std::vector<Combo> combos{StartCombo(std::move(cells), clear)};
  Close(clear, phases);
  RunRoutines(std::move(combos), phases);
  return phases;
}

void Clearing::RunChecks(std::vector<Phase>& phases) {
  check_combo_again = !_grid.boardIsEmpty();
  Phase clear;
  std::vector<Combo> combos = RunPasses(clear);
  if (combos.empty()) return;
  Close(clear, phases);
  RunRoutines(std::move(combos), phases);
}

std::vector<Clearing::Combo> Clearing::RunPasses(Phase& phase) {
  std::vector<Combo> combos;
  // Passes repeat without anything falling between them, and their combos share one clear phase.
  // StartCombo sets check_combo_again and empties the cells it takes, so each new pass searches
  // what is left.
  while (check_combo_again) {
    check_combo_again = false;
    for (int x = 0; x < _grid.grid_size_x; ++x) {
      for (int y = 0; y < _grid.Rows(); ++y) {
        const Block& block = _grid.At({x, y});
        if (block.IsEmpty() || block.state == STATE::BLOCKED || block.checked_match) continue;
        checkNeighborsMatch({x, y}, combos, phase);
      }
    }
    if (_grid.boardIsEmpty()) break;
    // Touching specials wait for a pass in which no group was found. A group may have taken some
    // of them by then, which is why the list is filtered for cells that are still filled.
    if (check_combo_again) continue;
    std::vector<Cell> forced;
    for (const Cell cell : std::exchange(force_activiate_specials, {})) {
      const Block& block = _grid.At(cell);
      if (block.mode != MODE::SINGLE && !block.IsEmpty()) forced.push_back(cell);
    }
    if (!forced.empty()) combos.push_back(StartCombo(std::move(forced), phase));
  }
  return combos;
}

void Clearing::checkNeighborsMatch(Cell start, std::vector<Combo>& combos, Phase& phase) {
  Block& block = _grid.At(start);
  // A joker has no colour to search for, and a block under glass cannot match until its last layer
  // is gone.
  if (block.mode == MODE::JOKER || block.HasGlass()) return;
  if (block.mode == MODE::CLEAR_HORIZONTAL) {
    combos.push_back(StartCombo({start}, phase));
    return;
  }
  block.checked_match = true;
  std::vector<Cell> group{start};
  for (const Cell side : kSides) {
    spreadCheckingMatch(start + side, block.state, group);
  }
  // Asked before the size test, since two specials side by side fire even when neither belongs to
  // a full group.
  if (IsSpecial(block.mode)) checkSpecialAround(start);
  // The marks are for one search. Left set, they would keep a joker out of a group of another
  // colour and make the scan pass over these cells.
  for (const Cell cell : group) {
    _grid.At(cell).checked_match = false;
  }
  if (std::ssize(group) < kSmallestGroup) return;

  // Glass is marked here and loses its layer later, in GlassAndLinkPass. Several groups beside one
  // cell set the same mark and so take one layer between them.
  for (const Cell cell : group) {
    for (const Cell side : kSides) {
      if (_grid.Contains(cell + side)) _grid.setGlassChange(cell + side, true);
    }
  }
  _matched = true;
  ++phase.groups;
  // StartCombo reads this size for the trail and sets it back to 0, so it must be stored before
  // that call.
  cur_matching_combo = std::max(cur_matching_combo, static_cast<int>(group.size()));
  combos.push_back(StartCombo(std::move(group), phase));
}

// A joker joins whatever colour the search started from, and so also bridges two parts of it.
void Clearing::spreadCheckingMatch(Cell cell, int state, std::vector<Cell>& group) {
  Block* block = _grid.getBlock(cell);
  if (!block || block->checked_match || block->HasGlass()) return;
  // With colour 5 as the start, a row of 5, joker, 5 gives a group of three.
  if (block->state != state && block->mode != MODE::JOKER) return;
  if (block->IsEmpty()) return;
  block->checked_match = true;
  group.push_back(cell);
  for (const Cell side : kSides) {
    spreadCheckingMatch(cell + side, state, group);
  }
}

// Specials that touch fire together at the end of the pass, whatever their colours.
void Clearing::checkSpecialAround(Cell cell) {
  std::vector<Cell> specials;
  for (const Cell side : kSides) {
    const Block* block = _grid.getBlock(cell + side);
    if (block && !block->IsEmpty() && IsSpecial(block->mode)) specials.push_back(cell + side);
  }
  if (specials.empty()) return;
  specials.push_back(cell);
  for (const Cell special : specials) {
    AddOnce(force_activiate_specials, special);
  }
}

Clearing::Combo Clearing::StartCombo(std::vector<Cell> cells, Phase& phase) {
  check_combo_again = true;
  Combo combo;
  // Forced specials arrive with a size of 0 and leave no trail. A large group sends its trail from
  // the cell just shot if that is one of its own, and otherwise from its first cell.
  if (cur_matching_combo > kSmallestGroup) {
    const bool hasLastShot = _lastShot && Has(cells, *_lastShot);
    phase.trails.push_back({hasLastShot ? *_lastShot : cells.front(), cur_matching_combo});
  }
  all_matching_combo = std::max(all_matching_combo, cur_matching_combo);
  cur_matching_combo = 0;
  combo.removedAny = std::ranges::any_of(_grid.columnGaps, [](int gap) { return gap > 0; });
  std::ranges::fill(_grid.columnGaps, 0);

  combo.combo_blocks = std::move(cells);
  std::vector<Cell>& list = combo.combo_blocks;
  // Index 2 for a group of five; that cell flashes unless it holds a special.
  const size_t middle = list.size() / 2;
  // The loop goes by index because the list can grow inside it. Cell and block are copies, because
  // growing may move the list and clearing empties the cell.
  for (size_t i = 0; i < list.size(); ++i) {
    const Cell cell = list[i];
    const Block block = _grid.At(cell);
    if (block.IsEmpty()) continue;
    if (IsSpecial(block.mode)) {
      // A special fires in its wave; it leaves its cell at once, like a cleared block.
      combo.wave.push_back({cell, block.state, block.mode});
      _grid.Empty(cell);
    } else {
      ClearCell(combo, cell, Hit::Kind::Match, phase);
      if (i == middle) phase.hits.back().flash = true;
    }
    combo.removedAny = true;
    if (block.state != STATE::BLOCKED) getBlockedBlocksAround(combo, cell, phase);
    if (block.mode == MODE::SINGLE) continue;
    const Cell below{cell.x, _grid.grid_cur_y[cell.x] + 1};
    const Block* next = _grid.getBlock(below);
    if (next && next->mode != MODE::SINGLE && !Has(list, below) &&
        std::ranges::all_of(list, [&](Cell member) {
          const Block& other = _grid.At(member);
          return other.mode == MODE::JOKER ||
                 (other.mode == next->mode && other.state == next->state);
        })) {
      list.push_back(below);
    }
  }
  combo.currentList = list;
  return combo;
}

void Clearing::ClearCell(Combo& combo, Cell cell, Hit::Kind kind, Phase& phase, float delay) {
  const Block& block = _grid.At(cell);
  phase.hits.push_back(
      {.cell = cell, .kind = kind, .state = block.state, .mode = block.mode, .delay = delay});
  _grid.Empty(cell);
  combo.removedAny = true;
}

// A single obstacle next to a cleared block breaks; a linked one only splits from its piece.
void Clearing::getBlockedBlocksAround(Combo& combo, Cell cell, Phase& phase) {
  for (const Cell side : kSides) {
    Block* block = _grid.getBlock(cell + side);
    if (!block || block->state != STATE::BLOCKED) continue;
    if (block->isLinked()) {
      block->linkSplit = true;
    } else {
      ClearCell(combo, cell + side, Hit::Kind::Obstacle, phase);
      combo.blockDeleted = true;
    }
  }
}

void Clearing::RunRoutines(std::vector<Combo> combos, std::vector<Phase>& phases) {
  bool anotherWave = std::ranges::any_of(combos, [](const Combo& c) { return !c.wave.empty(); });
  bool firstWave = true;
  while (anotherWave) {
    Phase wave{.kind = Phase::Kind::Wave};
    anotherWave = false;
    for (Combo& combo : combos) {
      if (!firstWave) {
        combo.wave.clear();
        // Specials hit in the last wave fire in this one. They stay on the grid until now, and one
        // whose cell has been emptied in the meantime is skipped.
        combo.currentList = std::exchange(combo.selfActivateList, {});
        for (const Cell cell : combo.currentList) {
          const Block& block = _grid.At(cell);
          if (block.IsEmpty()) continue;
          combo.wave.push_back({cell, block.state, block.mode});
          _grid.Empty(cell);
        }
      }
      // FireWave must run for every combo; |= does that, where || would stop calling it after the
      // first true.
      anotherWave |= FireWave(combo, wave);
    }
    firstWave = false;
    if (anotherWave) wave.seconds += kWaveGap;
    Close(wave, phases);
  }

  Phase glass{.kind = Phase::Kind::GlassAndLinks, .seconds = kGlassPassWait};
  for (Combo& combo : combos) {
    GlassAndLinkPass(combo, glass);
  }
  Close(glass, phases);

  Phase fall{.kind = Phase::Kind::Fall};
  Gravity gravity(_grid);
  const bool fellAny = gravity.Run();
  fall.falls = gravity.Falls();
  // Another check needs a combo that removed something, and then marked glass or a fallen block.
  // Clearing the top of a column with nothing above it moves nothing, so the chain ends there.
  const bool chain = std::ranges::any_of(
      combos, [&](const Combo& c) { return c.removedAny && (c.glassHappened || fellAny); });
  fall.seconds = kChainWait;
  Close(fall, phases);
  if (chain) RunChecks(phases);
}

bool Clearing::FireWave(Combo& combo, Phase& phase) {
  // Lines do not advance this time, so two lines in a row start together, while a line behind one
  // bomb starts kBombDelay later. The phase lasts until its latest hit.
  float time = 0;
  for (const Fired& special : combo.wave) {
    phase.hits.push_back({.cell = special.cell,
                          .kind = Hit::Kind::Fire,
                          .state = special.state,
                          .mode = special.mode,
                          .delay = time});
    float end = time;
    switch (special.mode) {
      case MODE::HORIZONTAL:
      case MODE::CLEAR_HORIZONTAL:
        end = FireLine(combo, special, true, phase, time);
        break;
      case MODE::VERTICAL:
        end = FireLine(combo, special, false, phase, time);
        break;
      case MODE::ALL_DIR:
        end = std::max(FireLine(combo, special, true, phase, time),
                       FireLine(combo, special, false, phase, time));
        break;
      case MODE::BOMB:
        // The routine waits for the blast before the next special of the wave fires.
        time = FireBomb(combo, special, phase, time);
        end = time;
        break;
      default:
        break;
    }
    phase.seconds = std::max(phase.seconds, end);
  }
  return !combo.selfActivateList.empty();
}

float Clearing::FireLine(Combo& combo, const Fired& special, bool isRow, Phase& phase,
                         float start) {
  std::vector<Cell> plain, glasses;
  const int length = isRow ? _grid.grid_size_x : _grid.Rows();
  for (int i = 0; i < length; ++i) {
    const Cell cell = isRow ? Cell{i, special.cell.y} : Cell{special.cell.x, i};
    const Block& block = _grid.At(cell);
    if (block.IsEmpty()) continue;
    (block.HasGlass() ? glasses : plain).push_back(cell);
  }
  std::erase_if(plain, [&](Cell cell) { return Has(combo.currentList, cell); });

  std::vector<Cell> hit;
  for (const Cell cell : plain) {
    // Leaves out specials already due in the next wave and cells that an earlier line of this
    // combo has claimed.
    if (!Has(combo.selfActivateList, cell) && !Has(combo.firecrackerBlocks, cell)) {
      hit.push_back(cell);
    }
  }
  std::vector<Cell> targets;
  for (const Cell cell : plain) {
    if (IsSpecial(_grid.At(cell).mode)) {
      // A special in the way is not cleared but saved for the next wave, where it fires from its
      // own cell.
      AddOnce(combo.selfActivateList, cell);
      std::erase(hit, cell);
      combo.removedAny = true;
    } else if (!Has(combo.firecrackerBlocks, cell)) {
      targets.push_back(cell);
      combo.removedAny = true;
    }
  }
  for (const Cell cell : glasses) {
    if (_grid.getReducePredictionGlass(cell) != 0) continue;
    targets.push_back(cell);
    combo.removedAny = true;
  }
  combo.firecrackerBlocks.insert(combo.firecrackerBlocks.end(), targets.begin(), targets.end());

  // Glass is not held back by firecrackerBlocks, so each line that crosses it takes a layer: two
  // lines over three layers leave one.
  std::vector<Cell> detection = hit;
  detection.insert(detection.end(), glasses.begin(), glasses.end());
  // The flight reaches the nearest cells first.
  std::ranges::stable_sort(detection, {}, [&](Cell cell) { return Distance(cell, special.cell); });
  float end = start;
  std::vector<Cell> remaining = detection;
  for (const Cell cell : detection) {
    // A line fired from column 4 reaches column 7 three steps of kLineStep after it starts.
    const float delay = start + static_cast<float>(Distance(cell, special.cell)) * kLineStep;
    HitByLine(combo, cell, remaining, phase, delay);
    end = std::max(end, delay);
  }
  return end;
}

// Each target takes the hit of a passing flight: glass loses a layer, a linked piece splits and
// stays, and anything else clears. A flight that never arrives would give the same hits.
void Clearing::HitByLine(Combo& combo, Cell target, std::vector<Cell>& remaining, Phase& phase,
                         float delay) {
  if (!Has(remaining, target)) return;
  std::erase(remaining, target);
  Block& block = _grid.At(target);
  if (block.IsEmpty()) return;
  if (block.HasGlass()) {
    const int before = _grid.reduceGlass(target, true);
    phase.hits.push_back({.cell = target,
                          .kind = Hit::Kind::GlassCrack,
                          .state = block.state,
                          .mode = block.mode,
                          .glassBefore = before,
                          .delay = delay});
    return;
  }
  if (!block.isLinked()) {
    const Hit::Kind kind = block.state == STATE::BLOCKED ? Hit::Kind::Obstacle : Hit::Kind::Match;
    ClearCell(combo, target, kind, phase, delay);
    return;
  }
  // The whole piece leaves the list before it is split. Otherwise the same flight would find its
  // cells as single obstacles and clear them too.
  for (const Cell member : block.linkedBlocks) {
    std::erase(remaining, member);
  }
  block.linkSplit = true;
  for (const Cell cell : _grid.splitLinks(target)) {
    phase.hits.push_back(
        {.cell = cell, .kind = Hit::Kind::LinkSplit, .state = STATE::BLOCKED, .delay = delay});
  }
}

float Clearing::FireBomb(Combo& combo, const Fired& special, Phase& phase, float start) {
  const float blast = start + kBombDelay;
  for (const Cell side : kAround) {
    const Cell cell = special.cell + side;
    Block* block = _grid.getBlock(cell);
    if (!block || block->IsEmpty()) continue;
    // Linked pieces and glass are just marked here and wait for GlassAndLinkPass. Two bombs beside
    // the same glass in one round therefore take one layer, unlike two lines.
    if (block->isLinked()) {
      block->linkSplit = true;
    } else if (block->HasGlass()) {
      _grid.setGlassChange(cell, true);
    } else if (IsSpecial(block->mode)) {
      AddOnce(combo.selfActivateList, cell);
    } else {
      ClearCell(combo, cell,
                block->state == STATE::BLOCKED ? Hit::Kind::Obstacle : Hit::Kind::Match, phase,
                blast);
    }
  }
  return blast;
}

void Clearing::GlassAndLinkPass(Combo& combo, Phase& phase) {
  for (int x = 0; x < _grid.grid_size_x; ++x) {
    for (int y = 0; y < _grid.Rows(); ++y) {
      const Cell cell{x, y};
      Block& block = _grid.At(cell);
      // The mark is taken off at once, so that the passes for the other combos do not crack the
      // same cell again.
      if (block.glassChanged) {
        const int before = _grid.reduceGlass(cell, false);
        _grid.setGlassChange(cell, false);
        combo.glassHappened = true;
        if (before > 0) {
          phase.hits.push_back({.cell = cell,
                                .kind = Hit::Kind::GlassCrack,
                                .state = block.state,
                                .mode = block.mode,
                                .glassBefore = before});
        }
      }
      if (!block.linkSplit) continue;
      for (const Cell member : _grid.splitLinks(cell)) {
        phase.hits.push_back(
            {.cell = member, .kind = Hit::Kind::LinkSplit, .state = STATE::BLOCKED});
      }
    }
  }
  phase.obstacleDestroyed |= combo.blockDeleted;
}

void Clearing::Close(Phase& phase, std::vector<Phase>& phases) {
  // A copy of the whole grid, so a phase keeps its own board while the grid goes on. Changes that
  // belong to the next phase must wait until this has run, and the caller's phase is moved away
  // and must not be filled further.
  phase.after = _grid;
  phases.push_back(std::move(phase));
}

}  // namespace mm::column_drop
