/*
 * Drives the settings, the profile editor and the account links through taps on named widgets,
 * then checks what reached the preferences, the image folder and the running services. The fixture
 * owns a game that is not yet started, so a test can write preferences before it calls
 * StartOnHome; the helpers that open screens need the home to be showing. Tests that care about
 * persistence restart the game and look again. The last test uses no fixture, since it needs two
 * games on one server.
 */
#include <gtest/gtest.h>

#include "account/profile/change_name_and_picture_popup.h"
#include "cards/level_badge/ui_badge_with_progress.h"
#include "core/content/asset_downloader.h"
#include "core/data/data_manager.h"
#include "core/settings/gift_box.h"
#include "engine/audio/audio_mixer.h"
#include "engine/audio/audio_source.h"
#include "engine/core/app.h"
#include "engine/draw/image.h"
#include "home/audio/music_manager.h"
#include "home/screen/home_manager.h"
#include "home/widgets/ui_badge.h"
#include "platform/files.h"
#include "platform/sdk/haptics_sdk.h"
#include "tests/support/home_player.h"
#include "tests/support/server_process.h"
#include "tests/support/temp_folder.h"

namespace mm {
namespace {

// Stands in for the device's vibration and counts its pulses, so that a test can show that none
// came.
struct CountingHaptics : HapticsSdk {
  void Pulse(HapticStrength) override { ++pulses; }
  int pulses = 0;
};

class SettingsScreens : public testing::Test {
 protected:
  void OpenSettings() {
    game.Tap("SettingsButton");
    game.Wait(1.5f);
  }
  // The way to the editor from the home itself; the photo test takes the other one, through the
  // settings.
  void OpenEditorFromTheBadge() {
    game.Tap("AvatarButton");
    game.Tap("ChangeName");
    game.Wait(1);
  }
  void TypeName(const std::string& name) {
    game.Tap("NameField");
    // Twenty presses empty the field of a name of up to twenty characters; what is left of a
    // longer one would be mixed with the new name.
    for (int typed = 0; typed < 20; ++typed)
      game.PressKey(Key::Backspace);
    game.Type(name);
  }
  // Brings the lower buttons of the settings into reach, the account links and the deletion among
  // them. They have to be tapped after this.
  void ScrollDown() { game.Drag({{0, -600}, {0, 300}, {0, 400}}); }
  DataManager& Data() { return game.Get<DataManager>(); }
  std::filesystem::path Images() { return game.System().options.dataDir / "images"; }

  Harness game;
};

TEST_F(SettingsScreens, EachOptionIsStoredAndActsAtOnce) {
  StartOnHome(game);
  const auto device = std::make_shared<CountingHaptics>();
  // Provided before the first tap, so that the settings' pulses go to the counter.
  game.Application().Provide<HapticsSdk>(device);
  OpenSettings();
  for (const char* option :
       {"MusicButton", "SoundButton", "VibrationButton", "NotificationsToggle"})
    game.Tap(option);
  EXPECT_EQ(game.Prefs().GetString("settings"), "[0,0,0,0]");
  EXPECT_TRUE(game.Get<MusicManager>().platfromAudioSource->IsMuted());
  EXPECT_TRUE(game.Stage().Audio().IsMuted(AudioGroup::Effects));
  // Taps made before vibration went off may have pulsed, so the count starts again here and covers
  // the music tap alone.
  device->pulses = 0;
  game.Tap("MusicButton");
  EXPECT_EQ(device->pulses, 0) << "vibration is off";
  EXPECT_FALSE(game.Get<MusicManager>().platfromAudioSource->IsMuted());

  // The second half runs on what was stored: the flags have to come back from the preferences for
  // the last check to hold.
  game.Restart();
  ASSERT_TRUE(UntilHomeIsFree(game));
  OpenSettings();
  game.Tap("NotificationsToggle");
  // The flags are not in the order of the taps above. From [0,0,0,0], the music tap set the first
  // to 1 before the restart, and the notifications tap sets the second now; sound and vibration
  // stay 0 in the last two.
  EXPECT_EQ(game.Prefs().GetString("settings"), "[1,1,0,0]");
}

TEST_F(SettingsScreens, TheBadgesEditorRefusesABadNameAndStoresAGoodOne) {
  StartOnHome(game);
  const std::string before = Data().UserData().name;
  OpenEditorFromTheBadge();
  TypeName("A-");
  game.Tap("DoneButton");
  EXPECT_TRUE(game.Sees("NameError"));
  EXPECT_EQ(game.Prefs().GetString("name"), before);
  // The error leaves by itself, with no tap, and the popup stays open for the next name.
  game.Wait(2.2f);
  EXPECT_FALSE(game.Sees("NameError"));

  // Letters, a capital inside the name, a space, an underscore and a digit are all accepted.
  TypeName("Jo Ann_2");
  game.Tap("DoneButton");
  game.Wait(1);
  EXPECT_FALSE(game.Sees("ChangeNamePopup"));
  EXPECT_EQ(game.Prefs().GetString("name"), "Jo Ann_2");
  EXPECT_EQ(game.Prefs().GetInt("updated_name"), 1);
}

TEST_F(SettingsScreens, APickedPhotoIsCutSquareSentAndShownOnTheBadges) {
  StartOnHome(game);
  OpenSettings();
  game.Tap("EditProfileButton");
  game.Tap("ChangePicture");
  game.Tap("TestPhoto1");
  game.Wait(2);
  // The upload went before Done, and its answer was fetched into the cache.
  ASSERT_EQ(std::distance(std::filesystem::directory_iterator(Images()), {}), 1);
  game.Tap("DoneButton");
  game.Wait(1);

  const std::string avatar = game.Prefs().GetString("avatar_url");
  EXPECT_TRUE(avatar.starts_with("avatar_image_") && avatar.ends_with(".png")) << avatar;
  const auto path = game.Get<AssetDownloader>().GetImagePath(avatar);
  const Bitmap stored = Bitmap::Decode(ReadFile(path).value_or(""));
  // The scale is 1024 / 1600 = 0.64, which makes 1200 rows 768; the square then drops 256 of the
  // 1024 columns.
  EXPECT_EQ(stored.size, Vec2i(768)) << "1600 x 1200 fits in 1024 x 768, then loses its sides";
  const auto& home = *game.Find<HomeManager>();
  game.Wait(1);
  // The cast is unchecked: it relies on the first badge's first child being its picture. A change
  // to the badge's tree has to be followed here.
  EXPECT_EQ(static_cast<const Image&>(*home.badgeManager->Children().front()->Children().front())
                .GetSprite(),
            path.string());
}

TEST_F(SettingsScreens, AnUnreadableOrRefusedPhotoKeepsThePicture) {
  StartOnHome(game);
  OpenEditorFromTheBadge();
  game.Tap("ChangePicture");
  game.Tap("TestFail");
  game.Wait(1);
  game.Tap("DoneButton");
  game.Wait(1);
  EXPECT_FALSE(game.Prefs().HasKey("avatar_url") && game.Prefs().HasKey("updated_avatar"));
}

TEST_F(SettingsScreens, TheConnectionGiftIsCreditedOnceAndClosesTheSettings) {
  StartOnHome(game);
  // Gift and balance are read before the link, because the credit comes with the gift's showing
  // and not with the claim.
  const GiftBox gift = Data().getGiftBoxById(Data().GetConnectionGiftId());
  const int cash = Data().UserData().cash;
  OpenSettings();
  ScrollDown();
  game.Tap("FacebookConnectButton");
  game.Tap("TestSignInAlex");
  game.Until("FbGiftButton");
  EXPECT_EQ(Data().UserData().cash, cash + gift.cash) << "credited as soon as it is shown";
  game.Tap("FbGiftButton");
  game.WaitFor([&] { return !game.Sees("SettingsPopupScene"); });
  game.Tap("ClaimGiftButton");
  game.Wait(6);
  EXPECT_FALSE(game.Sees("FbPopupScene"));
  // The same sum as before the claim: opening and claiming the gift must not add its cash a second
  // time.
  EXPECT_EQ(Data().UserData().cash, cash + gift.cash);
  EXPECT_TRUE(UntilHomeIsFree(game));
}

TEST_F(SettingsScreens, AnAppleLinkLeavesTheFacebookButtonsOnTheFacebookLink) {
  StartOnHome(game);
  OpenSettings();
  ScrollDown();
  game.Tap("AppleConnectButton");
  game.Tap("TestSignInSam");
  // Once linked, the button has another name, and tapping it brings up the way to disconnect.
  game.Tap("AppleConnectedButton");
  game.Wait(1);
  EXPECT_TRUE(game.Sees("AppleDisconnectButton"));
  EXPECT_TRUE(game.Sees("FacebookConnectButton"));
  EXPECT_FALSE(game.Sees("FacebookDisconnectButton"));
}

TEST_F(SettingsScreens, ABadgeIdWithoutArtShowsThePlainRing) {
  // Set before the start, so that the home and the editor are both built with an id that has no
  // picture.
  game.Prefs().SetInt("badge_id", 99);
  StartOnHome(game);
  OpenEditorFromTheBadge();
  const auto editor = game.Find<ChangeNameAndPicturePopup>();
  // Stops the test here if the editor did not open, as the next line reads through the pointer.
  ASSERT_TRUE(editor && game.Sees("ChangeNamePopup"));
  EXPECT_EQ(editor->badge->GetSprite(), "Badges/badge_no_progress_1");
}

TEST_F(SettingsScreens, OnlyWebAddressesAreFetchedAndTheirFilesAreNamedByDigest) {
  StartOnHome(game);
  auto& downloader = game.Get<AssetDownloader>();
  downloader.requestImage("file:///etc/hostname", {}, true);
  game.Wait(1);
  // The folder may not have been made at all, and a directory iterator throws on a missing one, so
  // existence is asked first.
  EXPECT_FALSE(std::filesystem::exists(Images()) &&
               std::distance(std::filesystem::directory_iterator(Images()), {}) > 0);
  // The address climbs with "../", yet the file's place must stay directly in the images folder.
  EXPECT_EQ(downloader.GetImagePath("https://x.invalid/../../../evil.png").parent_path(), Images());
}

TEST_F(SettingsScreens, DeletingTheAccountClearsThePreferencesAndKeepsTheFiles) {
  StartOnHome(game);
  const auto keep = game.System().options.dataDir / "images" / "kept.png";
  ASSERT_TRUE(WriteFileAtomically(keep, "x"));
  OpenSettings();
  ScrollDown();
  game.Tap("DeleteAccountButton");
  game.Tap("DeleteUserPopupAction");
  game.Wait(0.5f);
  EXPECT_TRUE(game.Application().IsQuitting());
  // The app has asked to quit; starting it again on the same folder shows what the deletion left
  // behind.
  game.Stop();
  game.Start();
  EXPECT_FALSE(game.Prefs().HasKey("user_id") && game.Prefs().GetInt("onboarding_state") == 5);
  EXPECT_TRUE(FileExists(keep));
}

// Two phones on one server: the second one, from an empty folder, gets the first one's game back.
TEST(SettingsRestore, AnAccountLinkedInOneFolderIsRestoredInAnEmptyOneThroughTheScreens) {
  const TempFolder folder;
  // Declared after the folder and before the phones, so it is destroyed after both phones and
  // before the folder that holds its data.
  const ServerProcess server((folder / "server").string());
  ASSERT_FALSE(server.url.empty());
  // Makes a phone without starting it, so that its preferences can still be set. Each name gets
  // its own data folder, and both phones talk to the one server.
  const auto phone = [&](const std::string& name) {
    HarnessOptions options;
    options.platform.dataDir = folder / name;
    options.platform.apiUrl = options.platform.contentUrl = server.url;
    return std::make_unique<Harness>(options);
  };
  const auto link = [](Harness& game) {
    game.Tap("SettingsButton");
    game.Wait(1.5f);
    game.Drag({{0, -600}, {0, 300}, {0, 400}});
    game.Tap("FacebookConnectButton");
    game.Tap("TestSignInAlex");
  };

  auto first = phone("first");
  // An amount set before the start, to be recognised on the second phone at the end.
  first->Prefs().SetInt("cash", 4321);
  StartOnHome(*first);
  link(*first);
  first->Until("FbGiftButton");
  // Read while the first game still runs; it is the id that the second phone must end with.
  const std::string userId = first->Prefs().GetString("user_id");
  first->Stop();

  auto second = phone("second");
  StartOnHome(*second);
  // The second phone starts as a player of its own. Without this, the equal ids at the end would
  // prove nothing.
  ASSERT_NE(second->Prefs().GetString("user_id"), userId);
  link(*second);
  // The same sign-in now leads to the restore popup, where the first phone got its gift.
  second->Until("FbRestored");
  second->Wait(1);
  EXPECT_TRUE(second->Sees("FbRestored/\"Close app\""));
  EXPECT_FALSE(second->Sees("FbRestored/CloseButton")) << "stale services must not write on";
  second->Tap("FbRestoredAction");
  second->Wait(0.5f);
  EXPECT_TRUE(second->Application().IsQuitting());
  second->Stop();
  // The restored id and cash are checked on the launch after the forced close, when the game has
  // started from them.
  second->Start();
  EXPECT_EQ(second->Prefs().GetString("user_id"), userId);
  EXPECT_EQ(second->Prefs().GetInt("cash"), 4321) << "the cash that the account had when linked";
}

}  // namespace
}  // namespace mm
