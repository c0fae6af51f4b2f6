/*
 * Runs tweens, sequences and clip animators over known stretches of time, then checks where one
 * node stands and which callbacks fired. Note makes a callback that appends its word to the
 * journal, so the journal's order is the order of firing. The node and the journal are members of
 * the fixture, so each test starts with fresh ones.
 */
#include "tests/engine/bare_app.h"

namespace mm {
namespace {

class Motion : public BareApp {
 protected:
  std::function<void()> Note(std::string note) {
    return [this, note] { journal.push_back(note); };
  }

  Node& node = stage.Add();
  Journal journal;
};

TEST_F(Motion, LoopsRepeatReturnOrAddUp) {
  const std::pair<Looping, float> kAfterOnePassAndAQuarter[] = {
      {Looping::FromStart, 25}, {Looping::BackAndForth, 75}, {Looping::Onward, 125}};
  for (const auto& [type, x] : kAfterOnePassAndAQuarter) {
    node.SetX(0);
    node.Animate(node)
        .MoveXTo(100, 1)
        .SetEase(Ease::Linear)
        .SetDelay(0.5f)
        .SetLoops(kForever, type);
    // The delay counts once, which leaves 1.25 passes of a move from 0 to 100: a quarter into the
    // second pass is 25 from the start, 75 on the way back, or 100 + 25 added up.
    Run(1.75f);
    EXPECT_NEAR(node.Position().x, x, 0.1f);
    node.KillTweens();
    EXPECT_FALSE(node.IsTweening());
  }
}

TEST_F(Motion, ASequenceKeepsItsOrderWhenCompletedAtOnce) {
  const Sequence sequence =
      node.NewSequence()
          .Append(node.Animate(node).MoveBy({10, 0}, 1).OnComplete(Note("first")))
          .AppendInterval(1)
          .AppendCallback(Note("between"))
          .Append(node.Animate(node).MoveBy({5, 5}, 1))
          .InsertCallback(1.5f, Note("inserted"));
  sequence.OnComplete(Note("done"));
  Run(0.5f);
  // Half a second in, nothing has fired yet. Completing must play the rest by time, not in the
  // order of adding: the first move ends at 1, the inserted callback stands at 1.5 and the other
  // at 2. The run that follows shows that nothing fires twice.
  sequence.Complete();
  Run(5);
  EXPECT_EQ(journal, (Journal{"first", "inserted", "between", "done"}));
  EXPECT_EQ(node.Position(), Vec2(15, 5));
}

TEST_F(Motion, PathsPassTheirPointsAndEndOnTheLast) {
  node.Animate(node)
      .FollowGlobalPath({{100, 100}, {200, 0}}, 1, PathType::CatmullRom)
      .SetEase(Ease::Linear);
  Run(0.5f);
  EXPECT_NEAR(glm::distance(node.Position(), Vec2(100, 100)), 0, 0.1f);
  Run(0.5f);
  EXPECT_NEAR(glm::distance(node.Position(), Vec2(200, 0)), 0, 0.1f);
}

TEST_F(Motion, OneLongFrameFiresEveryEventThroughToTheNextState) {
  Animator& animator = node.Make<Animator>();
  animator.Define("hit", Clip(0.1f).At(0.1f, Note("end")).At(0, Note("begin")).Then("idle"));
  animator.Define("idle", Clip(0.08f).At(0.04f, Note("breathe")).Loop());
  animator.SetTrigger("hit");
  // The hit uses up 0.1 of the 0.25, so idle gets 0.15: its loop of 0.08 breathes at 0.04 and
  // 0.12, and would next at 0.20.
  app.Step(0.25f);
  EXPECT_EQ(journal, (Journal{"begin", "end", "breathe", "breathe"}));
  EXPECT_TRUE(animator.IsPlaying("idle"));
}

TEST_F(Motion, ScrubbingPosesWithoutEventsAndAnInactiveNodeRests) {
  Animator& animator = node.Make<Animator>();
  animator.Define("slide",
                  Clip(1).X(node, {{0, 0}, {1, 100, Ease::Linear}}).At(0.2f, Note("event")));
  animator.Scrub("slide", 0.5f);
  Run(1);
  EXPECT_FLOAT_EQ(node.Position().x, 50);
  animator.Play("slide");
  node.SetActive(false);
  Run(1);
  EXPECT_TRUE(journal.empty());
  node.SetActive(true);
  Run(1);
  EXPECT_EQ(journal, Journal{"event"});
}

TEST_F(Motion, AKilledStepStaysDeadWhenItsSequenceLoops) {
  stage.NewSequence().Append(stage.Animate(node).MoveXTo(100, 1)).SetLoops(kForever);
  Run(0.5f);
  // The sequence belongs to the stage, yet the node's kill must reach the step inside it, or the
  // next loop would move the node off -7.
  node.KillTweens();
  node.SetX(-7);
  Run(2);
  EXPECT_EQ(node.Position().x, -7);
  EXPECT_FALSE(node.IsTweening());
}

TEST_F(Motion, TheStepsOfAKilledSequenceAreOverForThoseWhoWait) {
  const Tween step = node.Animate(node).MoveXTo(100, 1);
  node.NewSequence().Append(step).Kill();
  EXPECT_FALSE(step.IsActive());
}

TEST_F(Motion, ATweenCanCompleteItselfFromItsOwnUpdate) {
  const Tween tween = node.Animate(node).MoveXTo(100, 1).OnComplete(Note("done"));
  tween.OnUpdate([&] {
    if (node.Position().x > 50) tween.Complete();
  });
  Run(0.5f);
  EXPECT_EQ(node.Position().x, 100);
  EXPECT_EQ(journal, Journal{"done"});
}

}  // namespace
}  // namespace mm
