/*
 * Checks the pairing of a controller with its view, the animator state a view sets, and a node
 * that keeps clear of screen insets. A controller builds its nodes when the app runs, finds the
 * view among them and hides it until asked to show it.
 */
#include <gtest/gtest.h>

#include "engine/scene/display.h"
#include "games/common/safe_area_fitter.h"
#include "games/common/view_controller.h"
#include "tests/engine/bare_app.h"

namespace mm {
namespace {

class BoardLook : public View {};

class BoardLogic : public ViewController<BoardLogic, BoardLook> {
 public:
  int activations = 0;
  int deactivations = 0;

 protected:
  // The view sits on a child of a child, so the search has to go deeper than one level; this is
  // also why its depth is two more than the controller's.
  void Build() override { Add<Node>().Add<BoardLook>(); }
  void OnViewActivated() override { ++activations; }
  void OnViewDeactivated() override { ++deactivations; }
};

class ViewFramework : public BareApp {};

TEST_F(ViewFramework, AControllerFindsItsViewAmongItsNodesAndHidesItUntilAsked) {
  BoardLogic& logic = stage.Add<BoardLogic>();
  Run();
  ASSERT_NE(logic.GetView(), nullptr);
  EXPECT_FALSE(logic.GetView()->IsActiveSelf());
  EXPECT_EQ(GetDepth(logic.GetView()), GetDepth(&logic) + 2);
  EXPECT_EQ(GetDepth(nullptr), -1);

  logic.SetViewVisible(true);
  EXPECT_TRUE(logic.GetView()->IsActiveSelf());
  logic.SetViewVisible(false);
  EXPECT_EQ(logic.activations, 1);
  // Hiding the view at the start is not reported: the one deactivation comes from the call above.
  EXPECT_EQ(logic.deactivations, 1);
}

TEST_F(ViewFramework, AViewsStateFollowsItsAnimatorWhenItHasOne) {
  BoardLook& look = stage.Add<BoardLook>();
  // Showing a view must also work before it has an animator.
  look.Show();
  Animator& animator = look.Make<Animator>();
  look.SetAnimator(&animator);
  look.Show();
  EXPECT_EQ(animator.GetInt(View::kAnimatorState), 1);
  look.Hide();
  EXPECT_EQ(animator.GetInt(View::kAnimatorState), 0);
}

TEST_F(ViewFramework, ASafeAreaFitterCoversWhatTheNotchLeaves) {
  app.Display().SetSafeInsets({.top = 60, .bottom = 40});
  Node& screen = stage.Add<Node>();
  screen.Stretch();
  SafeAreaFitter& fitter = screen.Add<SafeAreaFitter>();
  Run();
  const Rect canvas = app.Display().CanvasRect();
  // Y grows upward, so the top inset comes off the maximum and the bottom inset is added to the
  // minimum.
  EXPECT_FLOAT_EQ(fitter.GlobalBounds().max.y, canvas.max.y - 60);
  EXPECT_FLOAT_EQ(fitter.GlobalBounds().min.y, canvas.min.y + 40);
  EXPECT_FLOAT_EQ(fitter.GlobalBounds().min.x, canvas.min.x);
}

}  // namespace
}  // namespace mm
