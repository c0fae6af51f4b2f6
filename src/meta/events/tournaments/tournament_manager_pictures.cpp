// Downloading an event's pictures. It neither shows nor scores until all of them are here.

#include <algorithm>
#include "core/content/asset_downloader.h"
#include "meta/events/tournaments/tournament_manager.h"

namespace mm {
namespace {

// In the order of downloading.
std::vector<std::string> PictureAddresses(const Tournament& tournament) {
  const TournamentAsset& assets = tournament.assets;
  std::vector addresses = {assets.HomeIcon,  assets.GoalIcon,   assets.SmallPoster,
                           assets.BigPoster, assets.PackBanner, assets.IntroPoster};
  if (tournament.type != TOURNAMENT_TYPE::TEAMS) return addresses;

  // A team event may come without team pictures; the default object then lets the list be built
  // without reading an absent value.
  const TeamAssets team = assets.TeamAssets.value_or(TeamAssets());
  addresses.insert(addresses.end(),
                   {team.pickTeamPoster, team.eventNameLogo, team.background, team.foreground});
  for (const auto* perTeam : {&team.banners, &team.buttons, &team.logos, &team.glows, &team.bars}) {
    addresses.insert(addresses.end(), perTeam->begin(), perTeam->end());
  }
  return addresses;
}

}  // namespace

// Remembers success in the event itself, so the addresses are checked until all pictures are here
// and not again. A failure is not final: the next call looks once more, which is how a finished
// download gets noticed.
bool TournamentManager::CheckTournamentAssets(const TournamentPtr& tournament) const {
  if (!tournament) return false;
  if (!tournament->readyForHome) {
    const auto isHere = [this](const std::string& url) {
      return Get<AssetDownloader>().CheckForAsset(url);
    };
    tournament->readyForHome = std::ranges::all_of(PictureAddresses(*tournament), isHere);
  }
  return tournament->readyForHome;
}

// Clears the flag first, so an earlier success cannot vouch for the pictures now being fetched.
// They load one after another, and the flag stays false until CheckTournamentAssets next finds
// them all. The pointer is taken by value because a reference could dangle across the waits.
Task<> TournamentManager::DownloadTournamentAssets(TournamentPtr tournament) {
  tournament->readyForHome = false;
  for (const std::string& url : PictureAddresses(*tournament)) {
    co_await Get<AssetDownloader>().DownloadResource(url);
  }
}

}  // namespace mm
