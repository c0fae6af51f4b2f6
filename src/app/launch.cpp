/*
 * Puts the app together and does early the work that its first frames would otherwise wait for.
 * MakeApp creates the App and then registers, type by type, the implementations that the lower
 * layers ask for. Of the functions that work ahead, some start the app's own picture, glyph, font
 * and audio parts, while others read stored or shipped data and leave the result on the stage
 * under a type of its own. ShowInWindow then connects the screen and sound, and Boot sets the game
 * going.
 */
#include "app/launch.h"

#include "app/scene_catalog.h"
#include "app/stand_ins/stand_in_sdks.h"
#include "app/start_up/records_read_at_start_up.h"
#include "app/start_up/services_start_up.h"
#include "app/wiring/account_partners.h"
#include "app/wiring/features_at_level_end.h"
#include "app/wiring/features_at_purchase.h"
#include "app/wiring/home_under_level.h"
#include "app/wiring/live_events_of_modes.h"
#include "app/wiring/tournament_games.h"
#include "core/analytics/preference_snapshot.h"
#include "core/boot/entry.h"
#include "core/content/cache_counted_ahead.h"
#include "core/data/stored_documents_read_ahead.h"
#include "core/settings/cached_settings.h"
#include "core/settings/shipped_settings.h"
#include "core/settings/user_scene.h"
#include "debug/debug_corner.h"
#include "engine/audio/audio_mixer.h"
#include "engine/draw/picture_library.h"
#include "engine/draw/renderer.h"
#include "engine/pictures/image_library.h"
#include "engine/scene/display.h"
#include "engine/text/font_library.h"
#include "engine/text/fonts.h"
#include "engine/text/glyph_library.h"
#include "engine/window/window.h"
#include "games/connect_dots/debug_level_options.h"
#include "games/flood/debug_level_options.h"
#include "home/audio/music_manager.h"
#include "hosting/records/hosted_games.h"
#include "kit/options/debug_option.h"
#include "meta/daily_challenge/views/daily_challenge_level_views.h"
#include "meta/parties/view/party_layouts.h"
#include "platform/download_cache.h"
#include "platform/platform.h"
#include "platform/zip_library.h"
#include "shop/popups/shop_over_level.h"

namespace mm {
namespace {

// Both games' debug options go into the one registry of the stage; another game's options would be
// added here in the same way.
void AddTestersTools(App& app) {
  Node& stage = app.Stage();
  stage.Add<DebugCorner>();
  stage.Get<OptionsRegistry>().Add(stage.Get<connect_dots::DebugLevelOptions>());
  stage.Get<OptionsRegistry>().Add(stage.Get<flood::DebugLevelOptions>());
}

// What the layers under the games know of each game of the build.
std::shared_ptr<HostedGames> HostedGamesOf(GameRecords games) {
  // Copies just the id and the revive setting, so that the lower layers need not know GameRecord.
  // A field they come to need must be added to HostedGame and filled here.
  std::vector<HostedGame> hosted;
  for (const GameRecord& game : games) {
    hosted.push_back({.id = game.id, .spaceRevive = game.spaceRevive});
  }
  return std::make_shared<HostedGames>(std::move(hosted));
}

}  // namespace

// The App has to exist first, because most of the parts provided below are built with its stage.
// The same list of games feeds the scenes and HostedGames, so the two agree on which games there
// are.
std::unique_ptr<App> MakeApp(Platform& platform, Vec2i windowSize, GameRecords games) {
  auto app = std::make_unique<App>(platform, AllScenes(platform.assets, games), windowSize);
  ProvideStandInSdks(*app);
  app->Provide<HostedGames>(HostedGamesOf(games));
  // From here on each part is registered under the interface that its users ask for, not under its
  // own class: whoever wants LogicServices gets ServicesStartUp without including it.
  app->Provide<LogicServices>(std::make_shared<ServicesStartUp>(app->Stage()));
  app->Provide<OutsideServices>(std::make_shared<AccountPartners>(app->Stage()));
  app->Provide<PurchaseListener>(std::make_shared<FeaturesAtPurchase>(app->Stage()));
  app->Provide<ModeLiveEvents>(std::make_shared<LiveEventsOfModes>(app->Stage()));
  app->Provide<TournamentListeners>(std::make_shared<TournamentGames>(app->Stage()));
  app->Provide<LevelEndListener>(std::make_shared<FeaturesAtLevelEnd>(app->Stage()));
  app->Provide<LevelHome>(std::make_shared<HomeUnderLevel>(app->Stage()));
  app->Provide<LevelViews>(std::make_shared<DailyChallengeLevelViews>());
  app->Provide<LevelShop>(std::make_shared<ShopOverLevel>(app->Stage()));
  if (platform.options.debug) AddTestersTools(*app);
  return app;
}

// The libraries are opened in turn, so an exception from one leaves those after it unopened.
void OpenLibrariesAhead() {
  OpenedOnce<ImageLibrary>();
  OpenedOnce<FontLibrary>();
  OpenedOnce<ZipLibrary>();
}

void ReadAheadShippedFiles(Platform& platform) {
  platform.assets.ReadAhead("pictures");
  platform.assets.ReadAhead("data");
}

void OpenFontsAhead(App& app) { app.Typefaces().OpenAhead(); }

void PrepareFirstFrameAhead(App& app) {
  app.Pictures().StartAhead();
  app.Glyphs().OpenFontsAhead();
  // The characters are drawn for the display's present scale, so that scale must be settled before
  // this call.
  app.Glyphs().StartAhead(app.System().assets, app.Display().PixelsPerUnit());
}

void ReadSettingsAhead(App& app) {
  app.Stage().Make<CachedSettingsReadAhead>(ReadCachedSettings(app.System().prefs));
}

void ReadNewPlayersFilesAhead(App& app) {
  const Platform& platform = app.System();
  // The return also skips the party layout below: a player with cached settings gets neither of
  // the two read ahead.
  if (HoldsSettingsCache(platform.prefs)) return;
  app.Stage().Make<ShippedSettingsReadAhead>(kShippedSettingsFile,
                                             ReadShippedSettings(platform.assets));
  // The path is stored beside the layout read from it, as the settings file's name is above.
  const std::string party = PartyLayoutPath(kFirstPartyId);
  app.Stage().Make<PartyLayoutReadAhead>(party,
                                         ReadShippedFile<PartyLayout>(platform.assets, party));
}

void DescribeMusicAhead(App& app) { app.Audio().DescribeAhead(MusicManager::Loops()); }

void ReadyDownloadFoldersAhead(App& app) {
  // The downloader did so as it was made, at its first use in the frame of the decks' answer, where
  // making the art's folder beside the saved game's first writes took up to 1.4 ms and clearing
  // the others 40 to 70 µs.
  const std::filesystem::path& dataDir = app.System().options.dataDir;
  ReadyDownloadFolders(dataDir);
  // Counted only after the folders are readied, so the figures leave out what that step clears
  // away. C++ does not fix which of the two arguments is worked out first, so neither may depend
  // on the other.
  app.Stage().Make<CacheCountedAhead>(CacheCountedAhead::Count(dataDir),
                                      CacheCountedAhead::ArtNames(dataDir));
}

void ReadStoredRecordsAhead(App& app) {
  const Preferences& prefs = app.System().prefs;
  // Which records are read is decided by RecordsReadAtStartUp; the snapshot below is a separate
  // pass over the same preferences.
  app.Stage().Make<StoredDocumentsReadAhead>(
      StoredDocumentsReadAhead::Read(prefs, RecordsReadAtStartUp()));
  app.Stage().Make<PreferenceSnapshotReadAhead>(PreferenceSnapshotReadAhead::Read(prefs));
}

// The window and the room stay the caller's; the renderer is only given access to them.
void ShowInWindow(App& app, Window& window, HeapRoom& firstTexturesRoom) {
  app.Display().SetRefreshRate(window.RefreshRate());
  app.Drawing().Attach(window, &firstTexturesRoom);
  app.Audio().OpenDevice();
}

void Boot(App& app) { app.Stage().Get<Entry>(); }

}  // namespace mm
