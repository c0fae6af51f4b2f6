#pragma once

#include <algorithm>
#include <optional>
#include <vector>

#include "games/common/view_controller.h"
#include "games/flood/common/feature_context.h"
#include "games/flood/rules/flood_feature.h"
#include "games/flood/scene/feature_view_controller.h"

namespace mm::flood {

// A feature of the board: the rules that the turn calls, and the views that show them. It is
// bound to the level before the starting shape is built, and makes its views afterwards, so a
// feature tile that starts in the shape is spent without a view.
template <class Controller, class ViewType>
class FeatureViewBase : public ViewController<Controller, ViewType>,
                        public FeatureViewController,
                        public FloodFeature {
 public:
  FloodFeature& Feature() override { return *this; }

  // The feature's view moves under the level's feature parent, in the board's space.
  void Bind(const FeatureContext& context) {
    _context.emplace(context);
    if (ViewType* view = this->GetView()) {
      view->SetParent(context.featureParent, false);
      view->SetPosition({0, 0});
    }
    OnBound();
  }
  bool IsBound() const { return _context.has_value(); }

 protected:
  // The feature makes its rules here.
  virtual void OnBound() {}
  // Makes the feature's view, hidden until the level is ready. The view is known at once, so the
  // feature can be bound while the scene is still being built.
  void Build() override {
    ViewType& view = this->template Add<ViewType>();
    view.SetActive(false);
    this->SetView(&view);
  }

  const FeatureContext& Context() const { return *_context; }
  LevelRules& Rules() const { return _context->rules; }
  Node& FeatureParent() const { return _context->featureParent; }
  Vec2 TileLocalPosition(Cell position) const {
    return _context->geometry.GetTileLocalPosition(position);
  }
  Vec2 TileLocalPosition(Vec2 position) const {
    return _context->geometry.GetTileLocalPosition(position);
  }
  Vec2 TileLocalScale() const { return _context->geometry.GetTileLocalScale(); }
  // A tile in world units, as the level file gives it; pieces are drawn in it.
  Vec2 TileSize() const { return _context->geometry.GetTileSize(); }

  static bool Listed(const std::vector<Cell>* onlyForTiles, Cell position) {
    return !onlyForTiles || std::ranges::find(*onlyForTiles, position) != onlyForTiles->end();
  }

 private:
  std::optional<FeatureContext> _context;
};

}  // namespace mm::flood
