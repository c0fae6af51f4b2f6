#pragma once

#include "engine/draw/picture_library.h"
#include "engine/scene/scene.h"

namespace mm {

class StartPartyPanel;

// "StartPartyScene": the invitation shown when the player comes back to the parties.
class StartPartySceneManager : public Scene {
 public:
  // Unloads the scene when it is over.
  Task<> ShowStartParty(Sprite banner, Sprite bg);

 private:
  void Build() override;

  Ref<StartPartyPanel> _panel;
};

}  // namespace mm
