#pragma once

#include <vector>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "meta/parties/view/party_layout.h"

namespace mm {

class PartyTaskView;

// The view of one party, centred on the canvas: its backdrop and the props of its tasks, which
// start out hidden.
class Party : public Node {
 public:
  explicit Party(int partyId) : _partyId(partyId) {}

  int Id() const { return _partyId; }

  // What other screens borrow.
  const std::string& TasksPopupHeadline() const { return _layout.headline; }
  const Sprite& PartyTitleHeadline() const { return _layout.title; }
  const Sprite& PartyGamesPortBg() const { return _layout.backdrop; }
  const Sprite& PartyEnvelopeBg() const { return _layout.backdrop; }
  // Empty for a task that the layout lacks.
  Sprite GetVariantTask(int taskOrder, int variantId) const;
  bool OffersCustomization(int taskOrder) const;

  // Shows the tasks that the player has built.
  void AdjustPartyTasks();
  // Shows every task, built or not, in one look or else in those that the player chose.
  void ActivateAllTasks(std::optional<int> look = {});
  // Plays the build of one task.
  Task<> BuildTask(int taskOrder);
  // Plays the build of every task in turn.
  Task<> BuildAllTasks();
  void TakePartyScreenShot();

  // The preview of a task's variants.
  void ShowTaskAsOption(int parentTaskOrder, int id);
  void HideTaskAsOption(int parentTaskOrder);
  // Keeps the variant on show, and buys it unless it is the default.
  void OnVariantSelected(bool isFree);

 private:
  struct Option {
    int taskOrder = -1;
    int variantId = -1;
  };

  void Build() override;
  void OnDestroy() override;
  void AddProps();
  PartyTaskView* TaskAt(int taskOrder) const;
  int ChosenLook(int taskOrder) const;
  void PlayBuildSound(const PartyTaskView& task) const;

  int _partyId;
  PartyLayout _layout;
  std::vector<Ref<PartyTaskView>> tasksList;
  Option customTaskData;
};

// The name under which the picture of a finished party is kept among the downloaded files.
std::string PartyScreenshotName(int partyId);

}  // namespace mm
