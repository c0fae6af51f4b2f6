/*
 * Runs nodes, scenes, events and callbacks frame by frame and checks what still happens around an
 * object's destruction. Some nodes destroy themselves from a chosen callback and count whatever
 * reaches them afterwards; others write their steps into a shared journal, whose order the tests
 * compare. Destruction has two stages: after Destroy, lookups and callbacks pass over the object
 * at once, but a Ref still reaches it until the next Run frees it.
 */
#include "tests/engine/bare_app.h"

namespace mm {
namespace {

// Keeps every kind of thing running that an object can own, and counts what runs.
class Busy : public Node {
 public:
  enum class Cue { Task, Tween, ClipEvent, Event, Update };
  Busy(Cue fatal, Event<>& event, int& runsAfterDeath)
      : _fatal(fatal), _event(event), _runsAfterDeath(runsAfterDeath) {}

 private:
  void OnCreate() override {
    // Two tasks, two tweens and two subscriptions fall due together, so when the first destroys
    // the node, the second is there to be counted if it still runs.
    for (int twice = 0; twice < 2; ++twice) {
      Loop();
      Animate(*this).MoveTo({10, 0}, 0.1f).OnComplete([this] { Hear(Cue::Tween); });
      _event.Subscribe(*this, [this] { Hear(Cue::Event); });
    }
    // Both events sit at the clip's very end, so the first can destroy the node while the second
    // is still due.
    const auto hear = [this] { Hear(Cue::ClipEvent); };
    Make<Animator>().Define("beat", Clip(0.1f).At(0.1f, hear).At(0.1f, hear).Loop()).Play("beat");
  }
  void Update() override { Hear(Cue::Update); }
  Task<> Loop() {
    // Lives in the coroutine's frame across the waits, so its heap memory is freed only if the
    // frame is destroyed with the task; a leak checker would show one left behind.
    const std::string heapOwned(100, 'x');
    while (true) {
      co_await WaitSeconds(0.1f);
      Hear(Cue::Task);
    }
  }
  void Hear(Cue cue) {
    // Counted before Destroy, so the call that ends the node isn't itself taken for a late one.
    if (!IsAlive()) ++_runsAfterDeath;
    if (cue == _fatal) Destroy();
  }

  Cue _fatal;
  Event<>& _event;
  int& _runsAfterDeath;
};

// Takes the pointer and a drag, and counts what reaches it after it has destroyed itself.
class Grabber : public Node {
 public:
  enum class Cue { Down, Move, DragBegin, Drag, Up };
  Grabber(Cue fatal, int& runsAfterDeath) : _fatal(fatal), _runsAfterDeath(runsAfterDeath) {
    SetTouchable(true);
    SetSize({400, 400});
  }

 private:
  void OnPointerDown(const PointerEvent&) override { Hear(Cue::Down); }
  void OnPointerMove(const PointerEvent&) override { Hear(Cue::Move); }
  void OnPointerUp(const PointerEvent&) override { Hear(Cue::Up); }
  void OnPointerCancel() override { Hear(std::nullopt); }
  bool AcceptsDrag(Vec2) const override { return true; }
  void OnDragBegin(const PointerEvent&) override { Hear(Cue::DragBegin); }
  void OnDrag(const PointerEvent&) override { Hear(Cue::Drag); }
  void OnDragEnd(const PointerEvent&) override { Hear(std::nullopt); }
  // An empty cue marks a call that is counted when it comes late but never destroys the node,
  // since an empty optional equals no Cue.
  void Hear(std::optional<Cue> cue) {
    if (!IsAlive()) ++_runsAfterDeath;
    if (cue == _fatal) Destroy();
  }

  Cue _fatal;
  int& _runsAfterDeath;
};

class Witness : public Node {
 public:
  Witness(std::string name, Journal& journal) : _journal(journal) { SetName(std::move(name)); }

 private:
  void Note(const char* what) { _journal.push_back(Name() + " " + what); }
  void OnCreate() override { Note("create"); }
  void OnEnable() override { Note("enable"); }
  void OnStart() override { Note("start"); }
  void OnDisable() override { Note("disable"); }
  void OnDestroy() override { Note("destroy"); }

  Journal& _journal;
};

struct Diary : Object {
  Journal journal;
};

class Pair : public Scene {
  void Build() override {
    Journal& journal = Get<Diary>().journal;
    Add<Witness>("a", journal);
    Add<Witness>("b", journal);
    // Its place before "a create" in the journal shows that adding a node here does not yet run
    // its OnCreate.
    journal.push_back("built");
  }
};

class Lifetime : public BareApp {
 protected:
  Lifetime() : BareApp(List()) {}
  static SceneList List() {
    SceneList scenes;
    // Loaded later as "Pair", the last part of this path, and unloaded either by that name or by
    // the index 0.
    scenes.Add<Pair>("Assets/Pair", 0);
    return scenes;
  }
  // Refers to the same Diary that Pair::Build gets, so emptying it here also clears what the scene
  // has written.
  Journal& journal = stage.Get<Diary>().journal;
};

TEST_F(Lifetime, AnObjectCanDestroyItselfFromAnythingThatItRuns) {
  using enum Busy::Cue;
  for (Busy::Cue cue : {Task, Tween, ClipEvent, Event, Update}) {
    // Qualified because the using enum above brings in Cue::Event, which hides the class of that
    // name.
    mm::Event<> event;
    int runsAfterDeath = 0;
    const Ref<Busy> busy = stage.Add<Busy>(cue, event, runsAfterDeath);
    for (int frame = 0; frame < 30; ++frame) {
      event.Raise();
      Run();
    }
    EXPECT_FALSE(busy) << static_cast<int>(cue);
    EXPECT_EQ(runsAfterDeath, 0) << static_cast<int>(cue);
  }
}

// The whole gesture comes within one frame, as several events of one poll do.
TEST_F(Lifetime, AnObjectCanDestroyItselfFromThePointerThatItIsHandling) {
  using enum Grabber::Cue;
  for (Grabber::Cue cue : {Down, Move, DragBegin, Drag, Up}) {
    int runsAfterDeath = 0;
    const Ref<Grabber> grabber = stage.Add<Grabber>(cue, runsAfterDeath);
    app.Input().Press({0, 0});
    // The moves go on after the drag can have begun, so a node that destroys itself early in the
    // gesture still has later events that must not reach it.
    for (float x : {10, 100, 150}) {
      app.Input().Move({x, 0});
    }
    app.Input().Release({150, 0});
    Run();
    EXPECT_FALSE(grabber) << static_cast<int>(cue);
    EXPECT_EQ(runsAfterDeath, 0) << static_cast<int>(cue);
  }
}

TEST_F(Lifetime, ASceneIsBuiltThenCreatedThenReportedThenStarted) {
  stage.Scenes().Load("Pair", {&stage, [&] { journal.push_back("loaded"); }});
  // Load only asks for the scene; the next Run builds it.
  EXPECT_FALSE(stage.Scenes().IsLoaded("Pair"));
  Run();
  // Taking the journal empties it, so the second comparison sees the unloading alone.
  EXPECT_EQ(std::exchange(journal, {}), (Journal{"built", "a create", "a enable", "b create",
                                                 "b enable", "loaded", "a start", "b start"}));

  // Disables b at once, so the unload that follows disables only a, yet destroys both.
  stage.FindByName("b")->SetActive(false);
  stage.Scenes().Unload(0, {&stage, [&] { journal.push_back("unloaded"); }});
  Run();
  EXPECT_EQ(journal, (Journal{"b disable", "a disable", "a destroy", "b destroy", "unloaded"}));
  EXPECT_FALSE(stage.Find<Pair>());
}

class Marker : public Node {};

// Destroyed and freed ones drop out from the middle and from either end of the class's list, with
// other classes made in between.
TEST_F(Lifetime, FindReachesTheNewestLivingObjectOfItsClass) {
  // Plain pointers, unlike a Ref, don't notice when their node is freed, so a marker must not be
  // used after the Run that follows its Destroy.
  Node* markers[3];
  for (Node*& marker : markers) {
    marker = &stage.Add<Marker>();
    stage.Add<Node>();
  }
  EXPECT_EQ(stage.Find<Marker>().Get(), markers[2]);
  markers[1]->Destroy();
  Run();
  EXPECT_EQ(stage.Find<Marker>().Get(), markers[2]);
  markers[2]->Destroy();
  // Asked before the Run that frees the newest marker, so Find has to skip one that is destroyed
  // but still in the list.
  EXPECT_EQ(stage.Find<Marker>().Get(), markers[0]);
  Run();
  Node& later = stage.Add<Marker>();
  EXPECT_EQ(stage.Find<Marker>().Get(), &later);
  markers[0]->Destroy();
  Run();
  EXPECT_EQ(stage.Find<Marker>().Get(), &later);
  later.Destroy();
  Run();
  EXPECT_FALSE(stage.Find<Marker>());
  EXPECT_TRUE(stage.Find<Node>());
}

TEST_F(Lifetime, AReparentedNodeKeepsItsPlaceAndOutlivesItsScene) {
  stage.Scenes().Load("Pair");
  Run();
  const Ref<Node> node = stage.FindByName("a");
  node->Place({.anchor = Anchor::TopLeft, .at = {40, -60}});
  Node& world = Placed(stage.Add<Camera>(), {.at = {7, 9}, .scale = 100, .rotation = 30});
  // Has to come before the unload, which destroys the nodes still in the scene.
  node->SetParent(world);
  stage.Scenes().Unload("Pair");
  Run();
  ASSERT_TRUE(node);
  // The stage's top left corner is at (-540, 960), so 40 right and 60 down gives (-500, 900). The
  // camera's offset, scale and rotation must not shift that.
  EXPECT_NEAR(glm::distance(node->GlobalPosition(), Vec2(-500, 900)), 0, 0.01f);
}

TEST_F(Lifetime, HandlersRunInOrderAndMayChangeTheEventUnderWay) {
  auto event = std::make_unique<Event<>>();
  Node& leaver = stage.Add();
  // Removes a handler yet to run, adds another, then destroys the event itself, which comes last
  // because the other calls go through its pointer. Raise must still reach "last", while "left"
  // and "late" stay silent.
  event->Subscribe(stage, [&] {
    journal.push_back("first");
    event->Unsubscribe(leaver);
    event->Subscribe(stage, [&] { journal.push_back("late"); });
    event.reset();
  });
  event->Subscribe(leaver, [&] { journal.push_back("left"); });
  event->Subscribe(stage, [&] { journal.push_back("last"); });
  event->Raise();
  EXPECT_EQ(journal, (Journal{"first", "last"}));
}

TEST_F(Lifetime, ACallbackAndAHandleGoQuietWithTheirObject) {
  const Ref<Node> owner = stage.Add();
  const Callback<> callback{owner.Get(), [&] { journal.push_back("called"); }};
  owner->Destroy();
  // No Run has freed the owner yet, so the callback must go by whether it is alive, not by whether
  // it still exists.
  callback();
  EXPECT_TRUE(journal.empty());
  EXPECT_TRUE(owner);
  Run();
  EXPECT_THROW(owner->Name(), std::logic_error);
}

}  // namespace
}  // namespace mm
