#pragma once

namespace mm::server {

class Backend;

// The live events, with their scores, teams and purchases.
void AddTournamentRoutes(Backend& backend);
// The offers and piggy banks of data/server/promotions.json, the same for every player.
void AddPromotionRoutes(Backend& backend);
// The world, country and friends rankings by disco balls.
void AddLeaderboardRoutes(Backend& backend);

}  // namespace mm::server
