#include "tests/engine/bare_app.h"

namespace mm {
namespace {

// Counts the copies made of it, in every copy.
struct Counted {
  Counted() = default;
  Counted(const Counted& other) : copies(other.copies) { ++*copies; }
  Counted(Counted&&) = default;
  Counted& operator=(const Counted&) = delete;
  Counted& operator=(Counted&&) = default;

  std::shared_ptr<int> copies = std::make_shared<int>(0);
};

struct Worker : Node {
  Task<> NoteAfter(Wait wait, std::string note) {
    co_await wait;
    journal.push_back(note);
  }
  Task<int> Answer(float seconds) {
    co_await WaitSeconds(seconds);
    co_return 42;
  }
  Task<int> Fail() {
    co_await WaitFrames();
    throw std::runtime_error("broken");
  }
  Task<> NoteResult(Task<int> task) { journal.push_back(std::to_string(co_await task)); }
  // Awaits one value twice, which only the first await gets.
  Task<> NoteTwice(Pending<std::string> pending) {
    journal.push_back(co_await pending);
    journal.push_back(co_await pending);
  }
  Task<Counted> Reply() {
    co_await WaitFrames();
    co_return Counted{};
  }
  // Awaits a reply as a temporary, then one kept, then the kept one moved while a copy of it is
  // kept, then that copy moved: only a task that no other handle shares hands its result over.
  Task<> NoteCopies(Task<Counted> kept) {
    copies.push_back(*(co_await Reply()).copies);
    copies.push_back(*(co_await kept).copies);
    Task<Counted> copy = kept;
    copies.push_back(*(co_await std::move(kept)).copies);
    copies.push_back(*(co_await std::move(copy)).copies);
  }
  Task<> Outer(Wait wait) {
    co_await NoteAfter(wait, "inner");
    journal.push_back("outer");
  }

  Journal journal;
  std::vector<int> copies;
};

class Tasks : public BareApp {
 protected:
  Worker& worker = stage.Add<Worker>();
};

TEST_F(Tasks, WaitsEndOnTheirFrameAndEqualOnesInOrder) {
  worker.NoteAfter(WaitSeconds(0.5f), "a");
  worker.NoteAfter(WaitMs(500), "b");
  worker.NoteAfter(WaitEndOfFrame(), "end");
  worker.NoteAfter(WaitFrames(), "frame");
  worker.NoteAfter(WaitUntil([] { return true; }), "now");
  Run(29 * kFrame);
  EXPECT_EQ(worker.journal, (Journal{"now", "frame", "end"}));
  Run();
  EXPECT_EQ(worker.journal, (Journal{"now", "frame", "end", "a", "b"}));
}

TEST_F(Tasks, OnlyRealTimeRunsInTheBackgroundAndOnlyScaledTimeStops) {
  app.Time().scale = 0;
  worker.NoteAfter(WaitSeconds(1), "scaled");
  worker.NoteAfter(WaitUnscaledSeconds(1), "unscaled");
  worker.NoteAfter(WaitRealSeconds(60), "real");
  app.EnterBackground();
  app.EnterForeground(100);
  Run(2);
  EXPECT_EQ(worker.journal, (Journal{"real", "unscaled"}));
}

TEST_F(Tasks, AWaiterGetsTheResultOrGoesOnWithoutWhenTheOtherOwnerDies) {
  Worker& other = stage.Add<Worker>();
  worker.NoteResult(other.Answer(0.1f));
  worker.NoteResult(other.Answer(100));
  Run(1);
  other.Destroy();
  Run();
  EXPECT_EQ(worker.journal, (Journal{"42", "0"}));
}

TEST_F(Tasks, AnErrorEndsItsTaskAndItsWaiterAndIsReportedOnce) {
  worker.NoteResult(worker.Fail());
  worker.NoteAfter(WaitFrames(2), "bystander");
  Run(1);
  EXPECT_EQ(worker.journal, Journal{"bystander"});
  expectedFaults = 1;
}

// A second await would otherwise go on with whatever the first one's move left behind.
TEST_F(Tasks, ASecondAwaitOfAPendingValueIsAnErrorRatherThanAnEmptyValue) {
  const Pending<std::string> reply;
  const Task<> task = worker.NoteTwice(reply);
  Run(1);
  reply.Resolve(std::string(64, 'r'));
  Run(1);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(worker.journal, Journal{std::string(64, 'r')});
  expectedFaults = 1;
}

// A reply such as a download's is handed up a chain of tasks without a copy.
TEST_F(Tasks, ATaskThatNoOtherHandleSharesHandsItsResultOver) {
  const Task<> task = worker.NoteCopies(worker.Reply());
  Run(3);
  EXPECT_FALSE(task.IsRunning());
  EXPECT_EQ(worker.copies, (std::vector<int>{0, 1, 2, 2}));
}

TEST_F(Tasks, CancellingEndsAChainOfWaitsQuietly) {
  CancellationSource source;
  const Task<> task = worker.Outer(WaitSeconds(1, source));
  source.Cancel();
  Run();
  EXPECT_FALSE(task.IsRunning());
  Run(2);
  EXPECT_TRUE(worker.journal.empty());
}

TEST_F(Tasks, StoppingRoutinesSparesTasksTweensAndDelayedCalls) {
  worker.StartRoutine(worker.Outer(WaitSeconds(0.1f)));
  worker.NoteAfter(WaitSeconds(0.1f), "task");
  worker.After(0.2f, [&] { worker.journal.push_back("call"); });
  worker.Animate(worker).FadeTo(0, 0.3f).OnComplete([&] { worker.journal.push_back("tween"); });
  worker.StopAllRoutines();
  Run(1);
  EXPECT_EQ(worker.journal, (Journal{"task", "call", "tween"}));
}

TEST_F(Tasks, RepeatedCallsDoNotDrift) {
  int calls = 0;
  worker.Every(0.025f, 0.025f, [&] { ++calls; });
  Run(10);
  EXPECT_EQ(calls, 400);
}

}  // namespace
}  // namespace mm
