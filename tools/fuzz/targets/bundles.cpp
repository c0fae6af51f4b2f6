// The input is the bundle of the player's party: the archive itself or, to get past its checksums,
// an object of its files' texts by path.

#include "core/settings/party_bundle.h"
#include "engine/draw/renderer.h"
#include "meta/parties/view/party.h"
#include "platform/files.h"
#include "platform/zip_archive.h"
#include "tools/drive/journey.h"
#include "tools/fuzz/common/trial.h"

namespace mm::fuzz {
namespace {

constexpr int kLooks = 3;
constexpr float kBuildSeconds = 5;

std::string ArchiveOf(std::string_view input) {
  FileMap files = FromJson<FileMap>(input).value_or(FileMap());
  std::erase_if(files, [](const auto& file) { return !IsPlainRelativePath(file.first); });
  return files.empty() ? std::string(input) : WriteZip(files);
}

void DrawEveryLook(Harness& game) {
  game.EnableDrawing();
  auto& party = game.Stage().Add<Party>(kAdvancedParty);
  party.BuildTask(1);
  game.Wait(kBuildSeconds);
  for (int look = 0; look < kLooks; ++look) {
    party.ActivateAllTasks(look);
    game.Step();
    game.Application().Drawing().DrawFrame();
  }
}

}  // namespace

void TryInput(std::string_view input) {
  const std::string archive = ArchiveOf(input);
  // Most damaged archives end here, at a thousandth of the cost of a start.
  if (!ReadZip(archive)) return;
  Trial trial;
  WriteFileAtomically(trial.Folder() / "Bundles" / PartyBundleName(kAdvancedParty), archive);
  trial.Game().Start();
  PlayJourney(trial.Game(), 0);
  DrawEveryLook(trial.Game());
}

}  // namespace mm::fuzz
