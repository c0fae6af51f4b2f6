#include "home/popups/unsaved_game_popup.h"

#include <optional>

#include "tests/home/home_fixture.h"
#include "tests/support/eventually.h"
#include "tests/support/full_disk.h"

namespace mm {
namespace {

class UnsavedGame : public HomeFixture {
 protected:
  // A change that the end of the frame tries to store.
  void ChangeTheSave() { game.Prefs().SetInt("unsaved_game_probe", ++_changes); }
  // The disk's refusal comes back from the thread that writes, in its own time, which a busy
  // machine stretches beyond any count of frames on the stepped clock.
  bool Told() {
    return Eventually([&] { return IsLoaded(UnsavedGamePopup::kSceneName); }, [&] { game.Step(); });
  }

 private:
  int _changes = 0;
};

TEST_F(UnsavedGame, AFailedSaveIsToldOnceUntilSavingWorksAgain) {
  Start();
  std::optional<FullDisk> full(std::in_place);
  ChangeTheSave();
  ASSERT_TRUE(Told());
  game.Tap(std::string(UnsavedGamePopup::kSceneName) + "/\"OK\"");
  game.Wait(1);
  ChangeTheSave();
  game.Wait(1);
  EXPECT_FALSE(IsLoaded(UnsavedGamePopup::kSceneName)) << "told twice";

  full.reset();
  game.Wait(1);
  EXPECT_TRUE(game.Prefs().CommitError().empty());
  full.emplace();
  ChangeTheSave();
  EXPECT_TRUE(Told());
}

}  // namespace
}  // namespace mm
