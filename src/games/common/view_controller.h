#pragma once

#include "engine/core/ref.h"
#include "engine/scene/node.h"
#include "games/common/view.h"

namespace mm {

// The logic of one of a game's services, kept apart from the view that shows it. The controller
// finds its view among its own nodes once the scene is built, and hides it until it is ready:
//
//   class BoardViewController : public ViewController<BoardViewController, BoardView> { ... };
template <class Controller, class ViewType>
class ViewController : public Node {
 public:
  ViewType* GetView() const { return _view.Get(); }
  void SetView(ViewType* view) { _view = view; }

  // Shows or hides the view, and says so to the controller.
  void SetViewVisible(bool value) {
    if (!_view) return;
    _view->SetActive(value);
    if (value) {
      OnViewActivated();
    } else {
      OnViewDeactivated();
    }
  }

 protected:
  // Controllers that add to it run this first.
  void OnCreate() override {
    const std::vector<ViewType*> views = FindAll<ViewType>();
    if (views.empty()) return;
    _view = views.front();
    _view->SetActive(false);
  }
  virtual void OnViewActivated() {}
  virtual void OnViewDeactivated() {}

 private:
  Ref<ViewType> _view;
};

}  // namespace mm
