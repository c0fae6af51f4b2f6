#include <fmt/ranges.h>

#include "engine/scene/display.h"
#include "engine/text/text.h"
#include "home/balances/cash_balance_manager.h"
#include "home/screen/home_manager.h"
#include "kit/widgets.h"
#include "meta/parties/tasks/tasks_popup_manager.h"
#include "platform/strings.h"
#include "tests/support/party_game.h"

namespace mm {
namespace {

constexpr int kCashAtStart = 500;

// The amounts that the cash panels on screen show, in the order they change. Two panels that show
// different amounts at once are both kept, so that a player's second look counts too.
class ShownCash {
 public:
  explicit ShownCash(Harness& game) : _game(game) {
    game.WrapFrames([this](const std::function<void()>& frame) {
      frame();
      Look();
    });
  }
  ~ShownCash() { _game.WrapFrames(nullptr); }

  const std::vector<int>& Seen() const { return _seen; }
  int Rises() const { return Sum(+1); }
  int Falls() const { return Sum(-1); }

 private:
  void Look() {
    const Rect screen = _game.Stage().Display().CanvasRect();
    for (CashBalanceManager* panel : _game.Stage().FindAll<CashBalanceManager>()) {
      if (!panel->IsVisible() || !panel->GlobalBounds().Overlaps(screen)) continue;
      const std::string text = panel->FindAll<kit::BalancePill>().at(0)->Amount().GetText();
      const std::optional<int> amount = ParseInt(text);
      if (amount && (_seen.empty() || *amount != _seen.back())) _seen.push_back(*amount);
    }
  }
  int Sum(int sign) const {
    int sum = 0;
    for (size_t i = 1; i < _seen.size(); ++i)
      sum += std::max(0, sign * (_seen[i] - _seen[i - 1]));
    return sum;
  }

  Harness& _game;
  std::vector<int> _seen;
};

struct Choice {
  int taskOrder;
  // Empty for a task that offers no looks.
  std::string variant;
  int price;
};

void PrintTo(const Choice& choice, std::ostream* out) {
  *out << "task " << choice.taskOrder << " " << choice.variant;
}

class TaskCash : public testing::TestWithParam<Choice> {
 protected:
  PartyGame game;
};

// A built task pays its cash once, by coins that count up to the stored balance; only a look that
// is bought takes cash off, and by its price alone.
TEST_P(TaskCash, TheBalanceOnScreenCountsATasksCashOnceAndEndsOnTheStoredOne) {
  const Choice choice = GetParam();
  game.StartInParty(1);
  game.Hub().setCash(kCashAtStart);
  game.Find<HomeManager>()->RefreshAllBalances();
  const int reward = game.Rules().getSceneById(1)->FindTask(choice.taskOrder)->cashReward;
  {
    ShownCash shown(game);
    game.BuyTask(choice.taskOrder);
    if (!choice.variant.empty()) {
      game.Until("ConfirmButton");
      game.Wait(1);
      game.Tap(choice.variant);
      game.Tap("ConfirmButton");
    }
    ASSERT_TRUE(UntilHomeIsFree(game));
    game.Wait(1);
    const std::string seen = fmt::format("{}", shown.Seen());
    EXPECT_EQ(shown.Seen().front(), kCashAtStart) << seen;
    EXPECT_EQ(shown.Rises(), reward) << seen;
    EXPECT_EQ(shown.Falls(), choice.price) << seen;
    EXPECT_EQ(shown.Seen().back(), game.User().cash) << seen;
  }
  EXPECT_EQ(game.User().cash, kCashAtStart + reward - choice.price);
}

INSTANTIATE_TEST_SUITE_P(Parties, TaskCash,
                         testing::Values(Choice{1, "", 0}, Choice{2, "Variant0", 0},
                                         Choice{2, "Variant1", 100}),
                         [](const testing::TestParamInfo<Choice>& info) {
                           const Choice& choice = info.param;
                           return fmt::format("Task{}{}", choice.taskOrder, choice.variant);
                         });

// The first task is built during its lesson, which redraws the balances at once.
TEST(TaskCashOnboarding, TheFirstTaskCountsItsCashOnce) {
  PartyGame game;
  game.Prefs().SetInt("onboarding_state", TasksPopupManager::kFirstTaskOnboardingState);
  game.Start();
  game.Until("TasksButton/Hand");
  game.Hub().setStars(1);
  game.Hub().setCash(kCashAtStart);
  game.Find<HomeManager>()->RefreshAllBalances();
  game.Wait(1);
  ShownCash shown(game);
  game.Tap("TasksButton");
  game.Tap("Build1");
  game.Until("HomePlayManager/Hand");
  game.Wait(2);
  const std::string seen = fmt::format("{}", shown.Seen());
  EXPECT_EQ(shown.Rises(), game.Rules().getSceneById(1)->FindTask(1)->cashReward) << seen;
  EXPECT_EQ(shown.Falls(), 0) << seen;
  EXPECT_EQ(shown.Seen().back(), game.User().cash) << seen;
}

}  // namespace
}  // namespace mm
