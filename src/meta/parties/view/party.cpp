/*
 * Draws one party from its shared layout and plays the builds, previews and choices of its tasks.
 * Build reads the layout, and AddProps then creates a view for each task and for each prop that
 * the chosen display mode needs. Task orders count from 1 while tasksList counts from 0, and
 * TaskAt makes that step and the range check for the other methods. What is built and which look
 * was chosen come from DataManager, so a view can be brought up to date at any time with
 * AdjustPartyTasks.
 */
#include "meta/parties/view/party.h"

#include <algorithm>

#include "core/data/data_manager.h"
#include "engine/scene/display.h"
#include "home/audio/music_manager.h"
#include "home/audio/sfx_manager.h"
#include "home/modes/platform_mode_manager.h"
#include "hosting/flow/wexa_main.h"
#include "kit/basics.h"
#include "meta/parties/scenes/scene_data_manager.h"
#include "meta/parties/view/party_layouts.h"
#include "meta/parties/view/party_prop_view.h"
#include "meta/parties/view/party_task_view.h"

namespace mm {
namespace {

constexpr float kBuildDelay = 0.2f;
constexpr float kBuildSeconds = 4.5f;
constexpr float kReplayStepSeconds = 2;
constexpr float kReplayEndPause = 1;
constexpr float kMusicVolumeUnderBuild = 0.65f;
constexpr float kMusicFadeSeconds = 1;
constexpr float kMusicReturnSeconds = 3;
// How far a prop keeps from the side of the screen.
constexpr float kPropMargin = 12;

}  // namespace

std::string PartyScreenshotName(int partyId) { return std::to_string(partyId) + "_full_party_sc"; }

void Party::Build() {
  _layout = Get<PartyLayouts>().Of(_partyId);
  SetSize({kBackdropWidth, kBackdropHeight});
  // A canvas higher than the art is still covered.
  SetScale(std::max(1.f, Display().CanvasSize().y / kBackdropHeight));
  // A party whose layout names no backdrop, such as the empty layout of one whose files are not
  // there, gets the night sky instead.
  if (_layout->backdrop.empty()) kit::NightBackdrop(*this).SetTouchable(false);
  kit::Picture(*this, _layout->backdrop, {.width = kBackdropWidth, .height = kBackdropHeight});
  AddProps();
  if (_shown == PartyShown::AllTasks) ActivateAllTasks();
  if (_shown == PartyShown::BuiltTasks) AdjustPartyTasks();
}

void Party::AddProps() {
  struct Entry {
    const PartyProp* prop;
    PartyTaskView* task = nullptr;
    size_t look = 0;
    PartyPropView* view = nullptr;
  };
  std::vector<Entry> entries;
  for (const PartyProp& prop : _layout->scenery)
    entries.push_back({&prop});
  // Empty for a live view and for one without tasks; the test below tells these two apart by
  // _shown.
  const std::map<int, int> stillLooks = StillLooks();
  for (const TaskLayout& layout : _layout->tasks) {
    auto& task = Make<PartyTaskView>(layout);
    tasksList.emplace_back(task);
    // The task has just been appended, so the size of the list is its order: the first one looks
    // up order 1.
    const auto still = stillLooks.find(std::ssize(tasksList));
    for (size_t look = 0; look < layout.looks.size(); ++look) {
      // A live view creates the props of all looks, since any may be asked for later; a still one
      // skips all but the look it stands in.
      const bool isShown = _shown == PartyShown::Live ||
                           (still != stillLooks.end() && task.LookIndex(still->second) == look);
      if (!isShown) continue;
      for (const PartyProp& prop : layout.looks[look].props)
        entries.push_back({&prop, &task, look});
    }
  }
  // Props enter in the order of the file, but are drawn by depth.
  for (Entry& entry : entries) {
    entry.view = &Add<PartyPropView>(*entry.prop);
    if (entry.task) {
      entry.task->AddProp(entry.look, *entry.view);
    } else {
      entry.view->PlayIdle();
    }
  }
  // Equal depths keep the order of the file, with scenery before tasks. A prop at y 900 without a
  // depth of its own comes after one at y 700, but before one at y 700 whose depth is 950.
  std::ranges::stable_sort(entries, {}, [](const Entry& entry) { return entry.prop->Depth(); });
  // The backdrop is wider than a phone shows, and its sides are scenery: the props keep inside.
  const float shown = std::min(kBackdropWidth, Display().CanvasSize().x / Scale().x);
  for (const Entry& entry : entries) {
    // Going from far to near, each prop is put over those before it, so the nearest ends on top.
    entry.view->BringToFront();
    // The limit is counted from the centre in the party's own units: a canvas 1080 wide at scale 1
    // gives 1080 / 2 - 12 = 528.
    entry.view->KeepWithin(shown / 2 - kPropMargin);
  }
}

void Party::OnDestroy() {
  const auto modes = Find<PlatformModeManager>();
  const auto sfx = Find<SFXManager>();
  // The managers may already be gone when the scene is torn down, hence Find and the null checks.
  // In VIP mode the focused effect is left to play on.
  if (modes && sfx && modes->CurrentMode() != PlatformMode::VIP) sfx->StopCurrentFocusedEffect();
}

PartyTaskView* Party::TaskAt(int taskOrder) const {
  const bool exists = taskOrder >= 1 && taskOrder <= std::ssize(tasksList);
  // Orders outside 1 to the number of tasks give null, which also covers the -1 of an Option that
  // holds no preview.
  return exists ? tasksList[taskOrder - 1].Get() : nullptr;
}

int Party::ChosenLook(int taskOrder) const {
  return Get<DataManager>().GetTaskConfigById(_partyId, taskOrder);
}

Sprite Party::GetVariantTask(int taskOrder, int variantId) const {
  const PartyTaskView* task = TaskAt(taskOrder);
  return task ? task->Icon(variantId) : Sprite();
}

bool Party::OffersCustomization(int taskOrder) const {
  const PartyTaskView* task = TaskAt(taskOrder);
  return task && task->IsCustomizable();
}

std::map<int, int> Party::StillLooks() const {
  std::map<int, int> looks;
  if (_shown == PartyShown::AllTasks) {
    for (int order = 1; order <= std::ssize(_layout->tasks); ++order)
      looks[order] = ChosenLook(order);
  }
  if (_shown == PartyShown::BuiltTasks) looks = BuiltLooks();
  return looks;
}

std::map<int, int> Party::BuiltLooks() const {
  std::map<int, int> looks;
  for (const PartyTask& record : Get<DataManager>().getTasksBySceneId(_partyId)) {
    // Tasks not yet built get no entry at all. A built one that cannot be upgraded is entered with
    // look 0, without asking for a choice.
    if (record.IsBuilt())
      looks[record.task_order] = record.upgradeable ? ChosenLook(record.task_order) : 0;
  }
  return looks;
}

void Party::AdjustPartyTasks() {
  for (const auto& [order, look] : BuiltLooks()) {
    PartyTaskView* task = TaskAt(order);
    // A refresh during a build must not put the finished look on show while the animation still
    // runs.
    if (task && !task->isBuildAnimRunning) task->ActivateTask(look);
  }
}

void Party::ActivateAllTasks(std::optional<int> look) {
  for (int order = 1; order <= std::ssize(tasksList); ++order) {
    TaskAt(order)->ActivateTask(look ? *look : ChosenLook(order));
  }
}

Task<> Party::BuildTask(int taskOrder) {
  PartyTaskView* task = TaskAt(taskOrder);
  // Raised before the first wait, so that an AdjustPartyTasks during the delay already leaves this
  // task alone. It stays up for 0.2 + 4.5 = 4.7 seconds.
  if (task) task->isBuildAnimRunning = true;
  co_await WaitSeconds(kBuildDelay);
  // An unknown order still takes the short delay, then ends without a build.
  if (!task) co_return;
  task->BuildTask(ChosenLook(taskOrder));
  PlayBuildSound(*task);
  co_await WaitSeconds(kBuildSeconds);
  task->isBuildAnimRunning = false;
}

// Replays the builds two seconds apart without waiting for each to end. Five tasks take 5 * 2 + 1
// = 11 seconds, after which the music rises again.
Task<> Party::BuildAllTasks() {
  auto& music = Get<MusicManager>();
  if (!tasksList.empty()) music.InterpulateVolume(0, kMusicFadeSeconds, false);
  for (int order = 1; order <= std::ssize(tasksList); ++order) {
    PartyTaskView& task = *TaskAt(order);
    // A chosen variant fades in as it is; the default look, and any task without variants, plays
    // its build with look 0.
    if (const int look = ChosenLook(order); look > 0 && task.IsCustomizable()) {
      task.FadeIn(look);
    } else {
      task.BuildTask(0);
    }
    PlayBuildSound(task);
    co_await WaitSeconds(kReplayStepSeconds);
  }
  co_await WaitSeconds(kReplayEndPause);
  music.InterpulateVolume(1, kMusicReturnSeconds, false);
}

void Party::PlayBuildSound(const PartyTaskView& task) const {
  Get<SFXManager>().PlayFocusedEffect(task.BuildSound(), kMusicVolumeUnderBuild, kMusicFadeSeconds);
}

void Party::TakePartyScreenShot() {
  const int offset =
      Get<DataManager>().getSceneById(_partyId).value_or(UserScene()).screenshotOffset;
  Get<WexaMain>().TakeScreenshot(PartyScreenshotName(_partyId), static_cast<float>(offset));
}

void Party::ShowTaskAsOption(int parentTaskOrder, int id) {
  PartyTaskView* task = TaskAt(parentTaskOrder);
  if (!task) return;
  // Remembered for OnVariantSelected, which takes no task or variant itself. A further preview
  // replaces it, so the last one shown is the one that counts.
  customTaskData = {parentTaskOrder, id};
  task->ActivateTask(id);
  task->LoopColor();
}

void Party::HideTaskAsOption(int parentTaskOrder) {
  PartyTaskView* task = TaskAt(parentTaskOrder);
  if (!task) return;
  task->ResetSprites();
  task->HideTask();
}

void Party::OnVariantSelected(bool isFree) {
  // Taking the option out also resets it, so a second call finds order -1 and returns before it
  // can buy again.
  const Option chosen = std::exchange(customTaskData, {});
  PartyTaskView* task = TaskAt(chosen.taskOrder);
  if (!task) return;
  // Variant 0 is the default look, which needs no upgrade.
  if (chosen.variantId != 0) {
    Get<SceneDataManager>().UpgradeTask(_partyId, chosen.taskOrder, chosen.variantId, isFree);
  }
  task->ResetSprites();
}

}  // namespace mm
