/*
 * Checks the shipped settings' read-ahead, which gives up its result once and only while the file
 * is unchanged, and the reader's errors for a missing and an unparsable file. Either failure comes
 * back as empty settings with an error text.
 */
#include "core/settings/shipped_settings.h"

#include <gtest/gtest.h>

#include "platform/asset_store.h"
#include "platform/platform.h"

namespace mm {
namespace {

TEST(ShippedSettingsReadAhead, IsTakenOnceAndOnlyWhileTheFileReadsAsItDid) {
  AssetStore assets(FindAssetsDir());
  const auto readAhead = [&] {
    return ShippedSettingsReadAhead(kShippedSettingsFile,
                                    ReadShippedSettings(assets, kShippedSettingsFile));
  };

  ShippedSettingsReadAhead unchanged = readAhead();
  const std::optional<ShippedSettings> taken = unchanged.Take(assets, kShippedSettingsFile);
  ASSERT_TRUE(taken && taken->settings) << (taken ? taken->error : "not taken");
  EXPECT_TRUE(taken->settings->IsComplete());
  EXPECT_FALSE(unchanged.Take(assets, kShippedSettingsFile)) << "taken twice";
  // A fresh read is needed here, since the one above is already taken and would be refused for any
  // path.
  EXPECT_FALSE(readAhead().Take(assets, "data/sdk_settings.json")) << "taken for another file";

  // A bundle that brings its own file is read as it stands.
  ShippedSettingsReadAhead stale = readAhead();
  // The mounted "{}" replaces the text that was read, so the earlier result no longer matches.
  assets.Mount("party", {{kShippedSettingsFile, "{}"}});
  EXPECT_FALSE(stale.Take(assets, kShippedSettingsFile));
}

TEST(ShippedSettings, SayWhyTheyCannotBeRead) {
  AssetStore assets(FindAssetsDir());
  assets.Mount("party", {{"data/rubbish.json", "{rubbish"}});
  for (const char* path : {"data/missing.json", "data/rubbish.json"}) {
    const ShippedSettings read = ReadShippedSettings(assets, path);
    EXPECT_FALSE(read.settings) << path;
    EXPECT_FALSE(read.error.empty()) << path;
  }
  // Only the missing file's wording is fixed; a parse error just has to say something.
  EXPECT_EQ(ReadShippedSettings(assets, "data/missing.json").error, "the file is missing");
}

}  // namespace
}  // namespace mm
