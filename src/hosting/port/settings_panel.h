#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/draw/picture_library.h"
#include "engine/scene/node.h"

namespace mm {

class GamesPortManager;

namespace kit {
class PushButton;
struct Hue;
}  // namespace kit

// The buttons that fly in above the gear: music, sound, how to play, and leave.
class SettingsPanel : public Node {
 public:
  explicit SettingsPanel(GamesPortManager& port) : _port(port) {}

  void AnimateSettingsPanelVisibility(bool toShow);
  bool IsMoving() const { return _movingButtons > 0; }
  void ShowToggles(bool musicOn, bool sfxOn);

 private:
  void Build() override;
  void BuildButtons();
  kit::PushButton& AddEntry(Node& column, const std::string& name, const std::string& caption,
                            const Sprite& icon, const kit::Hue& hue);
  void TweenSettingsButton(float duration, Node& button, bool toShow);

  GamesPortManager& _port;
  // In the order in which they fly in.
  std::vector<Ref<Node>> settingsBtns;
  Ref<kit::PushButton> _musicButton, _sfxButton;
  int _movingButtons = 0;
  bool _isShown = false;
  // What the toggles show, kept for their buttons until these are made.
  bool _isMusicOn = true, _isSfxOn = true;
};

}  // namespace mm
