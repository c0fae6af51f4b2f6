#include "core/content/content_service.h"

#include "core/audio/global_sounds_id.h"
#include "tests/core/core_test.h"

namespace mm {
namespace {

class Content : public CoreTest {
 protected:
  Content() { StartHub(); }

  ContentService& Service() { return Get<ContentService>(); }
};

// The catalogue is read whole at the start, so a load holds up nobody who waits on it: the splash
// looks at the start-up in its first frame, and a clip plays in the frame it is asked for.
TEST_F(Content, ALoadAnswersInTheFrameItIsAskedIn) {
  const auto first = Service().LoadAsync<std::string>(GlobalSoundsId::GenericTap);
  const auto second = Service().LoadAsync<std::string>(GlobalSoundsId::GenericTap);
  ASSERT_TRUE(first.await_ready());
  ASSERT_TRUE(second.await_ready());
  EXPECT_TRUE(Service().IsLoaded(GlobalSoundsId::GenericTap));
  EXPECT_FALSE(Service().IsLoading(GlobalSoundsId::GenericTap));
  EXPECT_EQ(first.await_resume()->Value, "ui/generic_tap");

  first.await_resume()->Dispose();
  first.await_resume()->Dispose();
  EXPECT_TRUE(Service().IsLoaded(GlobalSoundsId::GenericTap));
  second.await_resume()->Dispose();
  EXPECT_FALSE(Service().IsLoaded(GlobalSoundsId::GenericTap));
  EXPECT_EQ(Service().PercentComplete(), 0);
}

TEST_F(Content, AMissingOrMistypedEntryFailsAtOnce) {
  const auto missing = Service().LoadAsync<std::string>("NoSuchClip");
  const auto mistyped = Service().LoadAsync<int>(GlobalSoundsId::GenericTap);
  ASSERT_TRUE(missing.await_ready());
  ASSERT_TRUE(mistyped.await_ready());
  EXPECT_THROW(missing.await_resume(), std::runtime_error);
  EXPECT_THROW(mistyped.await_resume(), std::runtime_error);
  EXPECT_FALSE(Service().IsLoading("NoSuchClip"));
}

}  // namespace
}  // namespace mm
