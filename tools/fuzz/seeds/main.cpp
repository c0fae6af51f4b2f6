// Plays the advanced save that the targets start from, and writes their first inputs beside it:
// real saves, the stand-in's real replies, and the shipped levels and bundles.

#include <fmt/format.h>

#include <iostream>
#include <sstream>

#include "games/game_registry.h"
#include "platform/files.h"
#include "platform/zip_archive.h"
#include "tools/drive/script.h"
#include "tools/fuzz/common/trial.h"

namespace mm::fuzz {
namespace {

constexpr char kBundlesFolder[] = "content/quarbles/assets/asset_bundle";
constexpr char kLayoutsFolder[] = "data/PartiesPrefabs/";
// Every seed costs a run of the app before the first mutation.
constexpr int kLevelsPerSeed = 8;

void WriteSeed(std::string_view target, std::string_view name, std::string_view bytes) {
  const auto file = AdvancedSave().parent_path() / "seeds" / target / name;
  if (!WriteFileAtomically(file, bytes)) throw std::runtime_error("cannot write " + file.string());
}

void WriteSaveSeed(Harness& game, std::string_view name, const std::string& commands) {
  std::istringstream lines(commands);
  Script(game, std::cout).Run(lines, std::string(name));
  Json save = Json::Object();
  for (const std::string& key : game.Prefs().Keys()) {
    std::visit([&](const auto& value) { save.Set(key, value); }, *game.Prefs().Find(key));
  }
  WriteSeed("stored_values", name, save.Dump());
}

void PlaySaves() {
  Harness game({.platform = {.dataDir = AdvancedSave()}});
  WriteSaveSeed(game, "new", "start\njourney 2");
  WriteSaveSeed(game, "with_fans", "journey 20");
  WriteSaveSeed(game, "advanced",
                fmt::format("reach-party {}\nskip-ahead 600\nrestart\njourney 2", kAdvancedParty));
}

void RecordReplies(Trial::Player player, std::string_view name) {
  Json replies = Json::Object().Set("reinstalled", player == Trial::Player::Reinstalled);
  Trial(player, [&](const HttpRequest& request, HttpResponse& response) {
    const bool isNews = response.contentType == "application/json" && !replies.Has(request.Path());
    if (response.Ok() && isNews) replies.Set(request.Path(), response.body);
  }).PlayOn();
  WriteSeed("server_replies", name, replies.Dump());
}

// Every few levels of the list, from its last; `prefix` names the seeds.
void WriteListSeeds(const AssetStore& assets, const LevelList& levels, const std::string& prefix) {
  // The host never asks for a level below 1, even of a list that begins at 000.json.
  const int last = levels.first + levels.Count(assets) - 1;
  for (int level = last; level > 0; level -= kLevelsPerSeed) {
    const std::string path = levels.PathOf(level);
    WriteSeed("level_files", fmt::format("{}_{}", prefix, level),
              Json::Object().Set(path, *assets.Read(path)).Dump());
  }
}

void WriteLevelSeeds(const AssetStore& assets) {
  for (const GameRecord& game : kGames) {
    if (game.levels.folder.empty()) continue;
    WriteListSeeds(assets, game.levels, std::to_string(game.id));
    if (!game.otherVersion.levels.folder.empty()) {
      WriteListSeeds(assets, game.otherVersion.levels, fmt::format("{}_other", game.id));
    }
    if (game.pool.folder.empty()) continue;
    for (int layout = 1; layout <= game.pool.Count(assets); ++layout) {
      const std::string path = game.pool.PathOf(layout);
      WriteSeed("level_files", fmt::format("{}_pool_{}", game.id, layout),
                Json::Object().Set(path, *assets.Read(path)).Dump());
    }
  }
}

// Each bundle poses as that of the advanced player's party.
void WriteBundleSeeds(const AssetStore& assets) {
  const std::string layout = fmt::format("{}Party_{}.json", kLayoutsFolder, kAdvancedParty);
  for (const std::string& name : assets.List(kBundlesFolder)) {
    const auto bundle = ReadZip(*assets.Read(fmt::format("{}/{}", kBundlesFolder, name)));
    if (!bundle) continue;
    FileMap files;
    for (const auto& [path, bytes] : *bundle) {
      files[path.starts_with(kLayoutsFolder) ? layout : path] = bytes;
    }
    WriteSeed("bundles", name + ".json", ToJson(files));
    if (bundle->contains(layout)) WriteSeed("bundles", name, WriteZip(files));
  }
}

}  // namespace
}  // namespace mm::fuzz

int main() {
  using namespace mm::fuzz;
  try {
    PlaySaves();
    RecordReplies(Trial::Player::Returning, "returning");
    RecordReplies(Trial::Player::Reinstalled, "reinstalled");
    const mm::AssetStore assets(mm::FindAssetsDir());
    WriteLevelSeeds(assets);
    WriteBundleSeeds(assets);
  } catch (const std::exception& error) {
    std::cerr << "fuzz_seeds: " << error.what() << '\n';
    return 1;
  }
}
