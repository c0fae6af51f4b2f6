#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"
#include "meta/parties/view/party_layout.h"

namespace mm {

class PartyTaskView;

// What a view of a party shows. A live view can show and build any look of any task, which start
// out hidden. A still one, such as a miniature of the party, shows its tasks as they stand once it
// is built, and builds the props of those looks only.
enum class PartyShown { Live, AllTasks, BuiltTasks, NoTasks };

// The view of one party, centred on the canvas: its backdrop and the props of its tasks.
class Party : public Node {
 public:
  explicit Party(int partyId, PartyShown shown = PartyShown::Live)
      : _partyId(partyId), _shown(shown) {}

  int Id() const { return _partyId; }

  // What other screens borrow.
  const std::string& TasksPopupHeadline() const { return _layout->headline; }
  const Sprite& PartyTitleHeadline() const { return _layout->title; }
  const Sprite& PartyGamesPortBg() const { return _layout->backdrop; }
  const Sprite& PartyEnvelopeBg() const { return _layout->backdrop; }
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
  // The look of each task that a still view shows, by task order.
  std::map<int, int> StillLooks() const;
  // The look of each task that the player has built, by task order.
  std::map<int, int> BuiltLooks() const;
  PartyTaskView* TaskAt(int taskOrder) const;
  int ChosenLook(int taskOrder) const;
  void PlayBuildSound(const PartyTaskView& task) const;

  int _partyId;
  PartyShown _shown;
  // Shared with the other views of the party.
  std::shared_ptr<const PartyLayout> _layout = std::make_shared<const PartyLayout>();
  std::vector<Ref<PartyTaskView>> tasksList;
  Option customTaskData;
};

// The name under which the picture of a finished party is kept among the downloaded files.
std::string PartyScreenshotName(int partyId);

}  // namespace mm
