#pragma once

#include <string>

#include "engine/draw/picture_library.h"
#include "engine/scene/scene.h"

namespace mm {

// A popup scene of a title, a picture, one sentence and a button, which closes it.
class NoticePopup : public Scene {
 public:
  struct Content {
    std::string title;
    Sprite picture;
    // The character who presents the picture.
    Sprite host = "characters/jordan_win";
    std::string text;
    std::string button = "OK";
    bool vip = false;
  };

  Task<> OnCloseButtonPressed();

 protected:
  explicit NoticePopup(Content content) : _content(std::move(content)) {}

  void Build() override;
  // What stands above the sentence.
  virtual void BuildPicture(Node& body);
  // A lit window for an illustration; what is added to it is cut to its rounded edge.
  Node& AddShowcase(Node& body, float height) const;
  // Unloads the scene once the window has shrunk away. The base takes it for a home popup.
  virtual void Hide();

 private:
  Content _content;
  bool _isClosing = false;
};

}  // namespace mm
