#pragma once

#include <array>
#include <string>

#include "engine/scene/node.h"

namespace mm {

class Text;
struct CustomDeck;

// Says whether the previewed deck is in use, free to pick, or locked and how it opens.
class DecksBannerManager : public Node {
 public:
  // Returns whether it is the deck in use.
  bool SetRibbonByType(const CustomDeck& deck);
  void FacebookButtonPressed();

 protected:
  void Build() override;

 private:
  // A locked deck shows the ribbon whose index is its DECK_TYPE.
  enum Ribbon { kCurrent, kFansRank, kParty, kLevel, kFacebook, kAvailable, kRibbonCount };

  Node& AddRibbon(Ribbon ribbon);
  Text& AddCondition(Ribbon ribbon, const std::string& icon, const std::string& lead);
  void SetCorrectRibbon(int index);
  void SetText(const CustomDeck& deck);

  std::array<Ref<Node>, kRibbonCount> _ribbons;
  Ref<Text> _rankName, _partyName, _levelName, _levelNumber;
};

}  // namespace mm
