/*
 * Drives the interface widgets with simulated pointer, wheel and key input and checks clicks,
 * offsets, values and positions. Input goes in through the app and frames are run in between, so
 * that scrolling and crossings can take effect. Positions are measured from the centre of the
 * stage with y upwards, which the expected numbers rely on. Button clicks are collected by name in
 * one journal, whose order shows which widget got the pointer.
 */
#include "engine/ui/slider.h"
#include "engine/ui/text_field.h"
#include "engine/ui/trigger_zone.h"
#include "tests/engine/bare_app.h"

namespace mm {
namespace {

class Widgets : public BareApp {
 protected:
  Button& AddButton(Node& parent, std::string name) {
    return Placed(parent.Add<Button>(), {.width = 300, .height = 300}).OnClick([this, name] {
      clicks.push_back(name);
    });
  }
  void Drag(Vec2 from, Vec2 to) {
    app.Input().Press(from);
    // Ten moves with a frame after each, so that widgets see a gradual drag. A tap runs the same
    // steps without changing the point.
    for (float step = 1; step <= 10; ++step) {
      app.Input().Move(Lerp(from, to, step / 10));
      Run();
    }
    app.Input().Release(to);
  }
  void Tap(Vec2 point) { Drag(point, point); }

  Journal clicks;
};

TEST_F(Widgets, ThePointerFollowsTheDrawingOrderAndTheClips) {
  Button& below = AddButton(stage, "below");
  Node& window = Placed(stage.Add(), {.width = 100, .height = 100});
  // With a corner radius of 50 the 100 wide window is clipped to a circle. The point (45, 45) lies
  // in its square but about 64 from the centre, so that tap falls through to "below".
  window.ClipChildren(50);
  AddButton(window, "above");
  Tap({0, 0});
  Tap({45, 45});
  // The layer counts before the order within it: -5 in the front layer still comes out above the
  // window.
  below.SetSortOrder(-5, SortingLayer::Front);
  Tap({0, 0});
  Drag({0, 0}, {500, 0});
  EXPECT_EQ(clicks, (Journal{"above", "below", "below"}));
}

TEST_F(Widgets, ADragGoesToTheScrollViewOfItsAxisAndCancelsTheClick) {
  ScrollView& pager =
      Placed(stage.Add<ScrollView>(ScrollAxis::Horizontal), {.width = 600, .height = 600});
  ScrollView& list =
      Placed(pager.SetContent<Row>().Add<ScrollView>(), {.width = 600, .height = 600});
  // A second page of 600 gives the pager something to scroll to; with one page its offset could
  // not change.
  pager.Content().Add().SetSize({600, 600});
  Column& rows = list.SetContent<Column>();
  for (int i = 0; i < 6; ++i)
    AddButton(rows, std::to_string(i));

  Drag({0, -100}, {0, 100});
  const float released = list.Offset();
  Run(5);
  // The list glides on after the release, but not past its end.
  EXPECT_GT(list.Offset(), released);
  EXPECT_LE(list.Offset(), list.MaxOffset());
  EXPECT_EQ(pager.Offset(), 0);

  Drag({100, 0}, {-100, 0});
  EXPECT_GT(pager.Offset(), 100);
  EXPECT_TRUE(clicks.empty());
}

TEST_F(Widgets, TheBackKeyStopsAtAScreenThatHasNoUseForIt) {
  Node& screen = stage.Add<Scene>();
  screen.SetBackAction([&] { clicks.push_back("back"); });
  screen.Add<TouchArea>().Stretch();
  app.Input().PressKey(Key::Escape);
  // This area covers the screen and has no back action. The second key press stops at it instead
  // of reaching the screen below, so "back" is noted once.
  stage.Add<TouchArea>().Stretch();
  app.Input().PressKey(Key::Escape);
  EXPECT_EQ(clicks, Journal{"back"});
}

TEST_F(Widgets, NestedLayoutsFollowTheirContentAtOnce) {
  Column& column = stage.Add<Column>(LayoutOptions{.spacing = 10, .padding = Insets::All(5)});
  Row& row = column.Add<Row>(LayoutOptions{.spacing = 20});
  Node& left = Placed(row.Add(), {.width = 100, .height = 40});
  Node& right = Placed(row.Add(), {.width = 60, .height = 80});
  Node& footer = Placed(column.Add(), {.width = 50, .height = 30});
  // Width is 5 + 100 + 20 + 60 + 5 = 190; height is 5 + 80 + 10 + 30 + 5 = 130.
  EXPECT_EQ(column.Size(), Vec2(190, 130));
  EXPECT_EQ(left.GlobalPosition(), Vec2(-40, 20));
  right.SetActive(false);
  // Without the hidden item the row is 40 high and the column 90. The footer's centre is then 5 +
  // 15 above the bottom edge at -45, with no frame run in between.
  EXPECT_EQ(footer.GlobalPosition(), Vec2(0, -25));
}

TEST_F(Widgets, ASliderAndATextFieldTakeTheirInput) {
  Slider& slider = Placed(stage.Add<Slider>(), {.at = {0, 500}, .width = 400, .height = 100});
  TextField& field =
      Placed(stage.Add<TextField>(TextStyle{}, "Name", 3), {.width = 400, .height = 100});
  Drag({0, 500}, {100, 480});
  // The slider spans -200 to 200, so x = 100 gives 300 / 400. The drift in y has no effect.
  EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
  // The field has no focus before the tap, so this letter is lost. Of "Zoëy" the limit of 3 keeps
  // "Zoë", and Backspace takes the whole two-byte letter.
  app.Input().Type("x");
  Tap({0, 0});
  app.Input().Type("Zoëy");
  app.Input().PressKey(Key::Backspace);
  EXPECT_EQ(field.Value(), "Zo");
}

TEST_F(Widgets, TheCanvasGrowsWithTheWindowsShape) {
  // All three come out at two canvas units a pixel. The wide window keeps the canvas of the 720 by
  // 960 one, which then stands in its middle, so the top centre still maps to x = 0.
  const std::pair<Vec2i, Vec2> kShapes[] = {
      {{540, 1200}, {1080, 2400}}, {{720, 960}, {1440, 1920}}, {{1920, 960}, {1440, 1920}}};
  for (const auto& [window, canvas] : kShapes) {
    app.Display().SetWindowSize(window);
    EXPECT_EQ(stage.Size(), canvas);
    EXPECT_EQ(app.Display().ScreenToCanvas({window.x / 2, 0}), Vec2(0, canvas.y / 2));
  }
}

TEST_F(Widgets, AButtonThatIsCoveredOrLockedWhileHeldDoesNotClick) {
  Node& screen = stage.Add();
  AddButton(screen, "held");
  const auto holdWhile = [&](const std::function<void()>& change) {
    // Ten units inside the button's edge at 150. Scaled to 0.8 the edge moves in to 120, which
    // leaves the pointer outside, yet that click must count.
    app.Input().Press({140, 140});
    change();
    app.Input().Release({140, 140});
  };
  Node& dimmer = Placed(stage.Add<TouchArea>(), {.active = false});
  dimmer.Stretch();
  holdWhile([&] { dimmer.SetActive(true); });
  dimmer.SetActive(false);
  holdWhile([&] { screen.SetIgnoresInput(true); });
  screen.SetIgnoresInput(false);
  EXPECT_TRUE(clicks.empty());

  holdWhile([&] { screen.SetScale(0.8f); });
  EXPECT_EQ(clicks, Journal{"held"}) << "shrinking from under the finger is no cover";
}

TEST_F(Widgets, QuickTurnsOfTheWheelAddUp) {
  ScrollView& list = Placed(stage.Add<ScrollView>(), {.width = 600, .height = 600});
  list.SetContent().SetSize({600, 9000});
  app.Input().Wheel({0, -1});
  Run(1);
  const float notch = list.Offset();
  // These turns come a frame apart, while the list is still moving. They have to add to where it
  // is heading rather than to where it is, or the total falls short of four notches.
  for (int turn = 0; turn < 3; ++turn) {
    app.Input().Wheel({0, -1});
    Run();
  }
  Run(1);
  EXPECT_FLOAT_EQ(list.Offset(), 4 * notch);
}

TEST_F(Widgets, AnItemPlacedAfterItsLayoutWasMeasuredStaysInLine) {
  Column& column = stage.Add<Column>();
  column.Add().SetSize({100, 100});
  Node& second = Placed(column.Add(), {.width = 100, .height = 100});
  const Vec2 inLine = second.GlobalPosition();
  // Names no position, so taking the default one literally would pull the item out of the column.
  second.Place({.name = "Second"});
  EXPECT_EQ(second.GlobalPosition(), inLine);
}

TEST_F(Widgets, AStretchedLayoutFollowsItsParentsSize) {
  Node& page = Placed(stage.Add(), {.width = 1000, .height = 1000});
  Column& column = page.Add<Column>();
  column.StretchWidth();
  Text& words =
      column.Add<Text>("one two three four five six", TextStyle{.size = 50, .wrap = true});
  words.StretchWidth();
  const float oneLine = column.Size().y;
  page.SetWidth(300);
  EXPECT_GT(words.Size().y, oneLine);
  EXPECT_EQ(column.Size().y, words.Size().y);
}

TEST_F(Widgets, ATriggerZoneReportsEachCrossingOfItsEdgeOnce) {
  TriggerZone& zone =
      Placed(stage.Add<TriggerZone>(), {.at = {0, 500}, .width = 600, .height = 400});
  Node& body = Placed(stage.Add(), {.width = 200, .height = 200});
  Journal reports;
  zone.Entered.Subscribe(stage, [&reports](Node&) { reports.push_back("in"); });
  zone.Left.Subscribe(stage, [&reports](Node&) { reports.push_back("out"); });
  zone.Watch(body);
  // Watching a body twice must not double its reports.
  zone.Watch(body);
  Run();
  // Its top touches the zone's bottom edge, which is not yet inside.
  body.SetY(200);
  Run();
  EXPECT_FALSE(zone.Holds(body));
  // The body's top is now at 310, past the zone's bottom edge at 500 - 200 = 300.
  body.SetY(210);
  Run(0.5f);
  EXPECT_TRUE(zone.Holds(body));
  // Hiding a body inside the zone counts as leaving and showing it as entering again, which gives
  // the second pair of reports.
  body.SetActive(false);
  Run();
  body.SetActive(true);
  Run();
  body.SetY(-100);
  Run();
  EXPECT_EQ(reports, (Journal{"in", "out", "in", "out"}));

  body.SetY(500);
  Run();
  body.Destroy();
  Run(0.5f);
  // The fifth report is the entry at 500; destroying the body inside the zone adds no "out".
  EXPECT_EQ(reports.size(), 5u);
}

}  // namespace
}  // namespace mm
