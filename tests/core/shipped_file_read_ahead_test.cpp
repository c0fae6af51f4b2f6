/*
 * Checks that a file read ahead of its use is handed over once, and only for the same path and
 * unchanged contents. Mounting bundles on the asset store changes what a path reads as, which is
 * how the tests make a read go stale. The second test covers the reader's own errors.
 */
#include "core/content/shipped_file_read_ahead.h"

#include <gtest/gtest.h>

#include "core/settings/shipped_settings.h"
#include "platform/platform.h"

namespace mm {
namespace {

TEST(ShippedFileReadAhead, IsTakenOnceAndOnlyWhileTheFileReadsAsItDid) {
  AssetStore assets(FindAssetsDir());
  const auto readAhead = [&] {
    return ShippedSettingsReadAhead(kShippedSettingsFile, ReadShippedSettings(assets));
  };

  ShippedSettingsReadAhead unchanged = readAhead();
  // A refusal for another path does not use up the read: the next Take still succeeds.
  EXPECT_FALSE(unchanged.Take(assets, "data/sdk_settings.json")) << "taken for another file";
  const auto taken = unchanged.Take(assets, kShippedSettingsFile);
  ASSERT_TRUE(taken && taken->value) << (taken ? taken->error : "not taken");
  EXPECT_TRUE(taken->value->IsComplete());
  EXPECT_FALSE(unchanged.Take(assets, kShippedSettingsFile)) << "taken twice";

  // A bundle of other files leaves the file as it was read.
  ShippedSettingsReadAhead held = readAhead();
  assets.Mount("pictures", {{"pictures/hat.png", "hat"}});
  EXPECT_TRUE(held.Take(assets, kShippedSettingsFile));

  // A bundle that brings its own file is read as it stands.
  ShippedSettingsReadAhead stale = readAhead();
  assets.Mount("party", {{kShippedSettingsFile, "{}"}});
  EXPECT_FALSE(stale.Take(assets, kShippedSettingsFile));
}

TEST(ShippedFile, SaysWhyItCannotBeRead) {
  AssetStore assets(FindAssetsDir());
  assets.Mount("party", {{"data/rubbish.json", "{rubbish"}});
  const auto missing = ReadShippedFile<PlatformSettings>(assets, "data/missing.json");
  EXPECT_FALSE(missing.value);
  EXPECT_EQ(missing.error, "the file is missing");
  const auto rubbish = ReadShippedFile<PlatformSettings>(assets, "data/rubbish.json");
  // The text is kept although it does not parse, so value alone tells whether the read succeeded.
  EXPECT_EQ(rubbish.text, "{rubbish");
  EXPECT_FALSE(rubbish.value);
  EXPECT_FALSE(rubbish.error.empty());
}

}  // namespace
}  // namespace mm
