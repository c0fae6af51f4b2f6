/*
 * Gathers the sections of the settings in one struct and ties each to its name in the file and the
 * key of its cached copy. VisitSections holds that list, and both the JSON mapping in Fields and
 * outside callers of ForEachSection walk it, so they agree on which sections exist. IsComplete
 * then tells whether a loaded set is enough to play with.
 */
#pragma once

#include <algorithm>
#include <vector>

#include "core/settings/badge.h"
#include "core/settings/board_system_dto.h"
#include "core/settings/card.h"
#include "core/settings/card_progression.h"
#include "core/settings/card_tier.h"
#include "core/settings/custom_deck.h"
#include "core/settings/daily_challenge_reward.h"
#include "core/settings/experiment_dto.h"
#include "core/settings/game.h"
#include "core/settings/game_booster.h"
#include "core/settings/gift_box.h"
#include "core/settings/pack.h"
#include "core/settings/party_bundle.h"
#include "core/settings/progression_level.h"
#include "core/settings/reward_item.h"
#include "core/settings/social_settings.h"
#include "core/settings/store_item.h"
#include "core/settings/user_scene.h"
#include "core/settings/user_settings.h"

namespace mm {

// The whole of "settings.json".
struct PlatformSettings {
  // A section takes part in JSON and in the walks only through its line in VisitSections, so a new
  // member needs a line there too.
  UserSettings user_settings;
  std::vector<UserScene> user_scenes;
  std::vector<Game> games;
  std::vector<GameBooster> game_boosters;
  std::vector<CardDto> card_settings;
  std::vector<Pack> pack_settings;
  std::vector<GiftBox> gift_boxes;
  std::vector<StoreItem> store_settings;
  std::vector<StoreKey> StoreKeys;
  // The game ids in each rung must have rows in `games`, or IsComplete fails.
  std::vector<CardProgression> cards_progression;
  std::vector<RewardItem> reward_settings;
  std::vector<Badge> badge_settings;
  std::vector<PartyBundle> party_bundles;
  std::vector<DailyChallengeReward> dailyRewardsSettings;
  ProgressionSystemDto progressionSystemSettings;
  UserDecksDto decksSettings;
  SocialSettings socialSettings;
  std::vector<BoardSystemDto> boardSettings;
  std::vector<ExperimentDto> experimentsSettings;

  // Whether the sections are there without which no game can be played.
  bool IsComplete() const {
    // The progression is tested for emptiness separately because all_of is true for an empty list.
    // The card settings must hold at least one card of the regular tier.
    return user_settings.default_pack > 0 && !user_scenes.empty() && !games.empty() &&
           !game_boosters.empty() && !cards_progression.empty() &&
           std::ranges::count(card_settings, kRegularTier, &CardDto::type) > 0 &&
           std::ranges::all_of(cards_progression, [this](auto& rung) { return HasGamesOf(rung); });
  }

  // A rung with games 1 and 4 fails when `games` has a row for 1 only. A rung that lists no games
  // passes.
  bool HasGamesOf(const CardProgression& rung) const {
    return std::ranges::all_of(
        rung.games, [this](int id) { return std::ranges::count(games, id, &Game::game_id) > 0; });
  }

  // Calls visit(name in the file, preference key of its cached copy, section).
  template <typename Visitor>
  void ForEachSection(Visitor visit) {
    // The visitor is this call's own copy and is passed on by reference, so its state lasts
    // through one walk. It must accept every section type, which is why callers use a generic
    // parameter.
    VisitSections(*this, visit);
  }
  template <typename Visitor>
  void ForEachSection(Visitor visit) const {
    // Self is deduced as const here, so the visitor receives const sections.
    VisitSections(*this, visit);
  }

  void Fields(JsonFields& f) {
    // The cache key is ignored, as only the file's name matters in JSON. The section is taken by
    // reference so that reading fills the member itself.
    ForEachSection([&f](const char* name, const char*, auto& section) { f(name, section); });
  }

 private:
  // The one list of the sections, for the settings const or not.
  template <typename Self, typename Visitor>
  static void VisitSections(Self& self, Visitor& visit) {
    visit("user_settings", "user_settings", self.user_settings);
    visit("user_scenes", "user_scenes", self.user_scenes);
    // The key of the cached copy differs from the name in the file here, and again for the decks,
    // so the two arguments cannot be swapped or merged.
    visit("games", "user_games", self.games);
    visit("game_boosters", "game_boosters", self.game_boosters);
    visit("card_settings", "card_settings", self.card_settings);
    visit("pack_settings", "pack_settings", self.pack_settings);
    visit("gift_boxes", "gift_boxes", self.gift_boxes);
    visit("store_settings", "store_settings", self.store_settings);
    visit("store_keys", "store_keys", self.StoreKeys);
    visit("cards_progression", "cards_progression", self.cards_progression);
    visit("reward_settings", "reward_settings", self.reward_settings);
    visit("badge_settings", "badge_settings", self.badge_settings);
    visit("party_bundles", "party_bundles", self.party_bundles);
    visit("daily_rewards_settings", "daily_rewards_settings", self.dailyRewardsSettings);
    visit("progression_system_settings", "progression_system_settings",
          self.progressionSystemSettings);
    visit("decks_settings", "deck_settings", self.decksSettings);
    visit("social_settings", "social_settings", self.socialSettings);
    visit("board_settings", "board_settings", self.boardSettings);
    visit("experiments_settings", "experiments_settings", self.experimentsSettings);
  }
};

}  // namespace mm
