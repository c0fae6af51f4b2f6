/*
 * Builds and fills two panels of the team event scene: the team picker and the board of rising
 * columns. Each Build creates a fixed set of three buttons or columns once; the later data calls
 * set their pictures and hide those beyond the event's team count. Taps are passed up to the
 * TeamEventManager ancestor, which decides what opens next. A column needs SetColumnData before
 * SetAnimationData, since the second works from the id and height that the first stores.
 */
#include "meta/events/teams/team_event_boards.h"

#include "core/content/asset_downloader.h"
#include "home/audio/sfx_manager.h"
#include "home/timers/timer_remainning_time.h"
#include "kit/kit.h"
#include "meta/events/teams/team_event_manager.h"
#include "platform/strings.h"

namespace mm {
namespace {

// The canvas height at which the picker's buttons stand at their designed place; OpenPickTeam
// shifts them for other heights.
constexpr float kCanvasHeight = 1920;
constexpr float kCanvasShift = -0.25f;
constexpr float kRiseSeconds = 2;
constexpr float kRiseShare = 0.4f;
// Centres three items around the middle: ids 0, 1 and 2 stand at -330, 0 and 330.
constexpr float kColumnPitch = 330;
// Buttons and columns are built up to this number, so a further team in the event would get
// neither.
constexpr int kMaxTeams = 3;

Sprite Art(const Object& context, const std::string& url) {
  return context.Get<AssetDownloader>().GetAssetFromResources(url, true);
}

// The address for that team, or none.
std::string TeamArt(const std::vector<std::string>& list, int id) {
  // Callers pass -1 for a team without an id, and the art lists may be shorter than the team list;
  // both end in an empty address.
  return id >= 0 && id < static_cast<int>(list.size()) ? list[id] : std::string();
}

}  // namespace

void TeamEventPickTeam::Build() {
  Stretch();
  mediumPoster = kit::Picture(*this, Sprite(), {.at = {0, 420}, .width = 860, .height = 660});
  teamButtonsObject = kit::Group(*this, {.at = {0, -420}});
  for (int id = 0; id < kMaxTeams; ++id) {
    auto& button = Placed(teamButtonsObject->Add<kit::Pressable>(),
                          {.name = "PickTeam" + std::to_string(id),
                           .at = {(static_cast<float>(id) - 1) * kColumnPitch, 0},
                           .width = 300,
                           .height = 300});
    // This picture must stay the first child of the face, because OpenPickTeam finds it there by
    // position. Likewise the group may hold only these buttons, since its children are cast
    // without a check.
    kit::Picture(button.Face(), Sprite(), {.width = 300, .height = 300});
    button.OnClick([this, &button, id] {
      // Blocks a second tap on this button while the choice is sent; EnableButtons undoes it if
      // the choice fails.
      button.SetInteractable(false);
      FindAncestor<TeamEventManager>()->TeamPicked(id);
    });
  }
  kit::Label(*this, "Pick your crew!", kit::TitleText(64), {.at = {0, -160}});
}

void TeamEventPickTeam::OpenPickTeam(const TournamentPtr& tournament, float canvasHeight) {
  SetActive(true);
  // A canvas of 2320 is 400 taller than the reference, so the buttons move down by 100, from -420
  // to -520.
  teamButtonsObject->SetY(-420 + (canvasHeight - kCanvasHeight) * kCanvasShift);
  const TeamAssets art = tournament->assets.TeamAssets.value_or(TeamAssets());
  mediumPoster->SetSprite(Art(*this, art.pickTeamPoster));
  // The conditional yields a temporary list, which the reference keeps alive to the end of the
  // method. An event without team data gives an empty list, and every button is hidden.
  const std::vector<TeamObject>& teams =
      tournament->teams ? tournament->teams->allTeams : std::vector<TeamObject>();
  const std::vector<Node*>& buttons = teamButtonsObject->Children();
  for (size_t index = 0; index < buttons.size(); ++index) {
    const bool shown = index < teams.size();
    buttons[index]->SetActive(shown);
    if (!shown) continue;
    auto& button = static_cast<kit::Pressable&>(*buttons[index]);
    // An earlier pick may have left the button disabled.
    button.SetInteractable(true);
    static_cast<Image&>(*button.Face().Children().front())
        .SetSprite(Art(*this, TeamArt(art.buttons, teams[index].teamId.value_or(-1))));
  }
  kit::PopIn(*teamButtonsObject);
}

void TeamEventPickTeam::EnableButtons() {
  for (Node* button : teamButtonsObject->Children())
    static_cast<Button&>(*button).SetInteractable(true);
}

void TeamEventLeaderboardColumn::Build() {
  SetSize({300, 900});
  // Everything visible hangs under this one node, so moving it carries the bar, logo, crown and
  // scores together.
  objectToAnimate = kit::Group(
      *this, {.anchor = Anchor::Bottom, .width = 300, .height = 900, .pivot = Anchor::Bottom});
  glowImage = kit::Picture(*objectToAnimate, Sprite(),
                           {.anchor = Anchor::Top, .at = {0, -120}, .width = 340, .active = false});
  columnImage = kit::Picture(
      *objectToAnimate, Sprite(),
      {.anchor = Anchor::Top, .at = {0, -180}, .width = 220, .height = 900, .pivot = Anchor::Top});
  teamImage = kit::Picture(*objectToAnimate, Sprite(),
                           {.anchor = Anchor::Top, .at = {0, -110}, .width = 200, .height = 200});
  crown = kit::Picture(*teamImage, "leaderboard/crown",
                       {.at = {0, 120}, .width = 120, .active = false});
  Node& score = kit::Panel(*objectToAnimate, kit::Surface::Dark,
                           {.anchor = Anchor::Top, .at = {0, -250}, .width = 240, .height = 70});
  collectableItem = kit::Picture(
      score, Sprite(), {.anchor = Anchor::Left, .at = {34, 0}, .width = 56, .height = 56});
  teamScore = kit::Label(score, "", kit::TitleText(40), {.at = {30, 0}, .width = 160});
  playerScore = kit::Label(*objectToAnimate, "", kit::TitleText(40),
                           {.anchor = Anchor::Top, .at = {0, -330}, .width = 260, .active = false});
  auto& tap = objectToAnimate->Add<Button>();
  tap.Stretch();
  tap.OnClick([this] {
    Get<SFXManager>().PlayGenericTap();
    // The id is read when the tap happens, so it is the one last given to SetColumnData.
    FindAncestor<TeamEventManager>()->OpenTeamLeaderboard(_id);
  });
}

void TeamEventLeaderboardColumn::SetColumnData(const Tournament& tournament, int id,
                                               float maxAnimPos) {
  const TeamObject* team = TeamOf(tournament, id);
  // An id outside the team list leaves the column as it was.
  if (!team) return;
  maxPosForAnimation = maxAnimPos;
  _id = id;
  const TeamAssets art = tournament.assets.TeamAssets.value_or(TeamAssets());
  collectableItem->SetSprite(Art(*this, tournament.assets.GoalIcon));
  glowImage->SetSprite(Art(*this, TeamArt(art.glows, id)));
  columnImage->SetSprite(Art(*this, TeamArt(art.bars, id)));
  teamImage->SetSprite(Art(*this, TeamArt(art.logos, id)));
  teamScore->SetText(WithThousands(team->teamScore.value_or(0)));
  // An event without a chosen team compares unequal to every id, so no column gets the player's
  // line.
  if (tournament.teams->selectedTeam == id) {
    playerScore->SetRichText("You <size=50>" + std::to_string(tournament.score.value_or(0)) +
                             "</size>");
    playerScore->SetActive(true);
  }
  // A team without a rank does not count as leading.
  const bool leads = team->rank == 1;
  crown->SetActive(leads);
  glowImage->SetActive(leads);
}

void TeamEventLeaderboardColumn::SetAnimationData(const Tournament& tournament) {
  const TeamObject* team = TeamOf(tournament, _id);
  if (!team) return;
  const auto leader =
      std::ranges::find(tournament.teams->allTeams, std::optional(1), &TeamObject::rank);
  // Without a team of rank 1 the leading score counts as 0, and the other columns then do not
  // rise.
  const int leading =
      leader == tournament.teams->allTeams.end() ? 0 : leader->teamScore.value_or(0);
  float rise = maxPosForAnimation;
  if (team->rank != 1) {
    // The zero check prevents a division by zero. With a full rise of 360 and a leader at 2000, a
    // team with 500 rises by 90.
    rise = leading == 0
               ? 0
               : maxPosForAnimation * static_cast<float>(team->teamScore.value_or(0)) / leading;
  }
  const Vec2 start = objectToAnimate->Position();
  // The column drops by the full rise first and then climbs by its share. The leader returns to
  // its start, while the team with 500 from the example stops 270 below it.
  objectToAnimate->SetY(start.y - maxPosForAnimation);
  Animate(*objectToAnimate)
      .MoveTo({start.x, start.y - maxPosForAnimation + rise}, kRiseSeconds)
      .SetEase(Ease::OutCubic);
}

void TeamEventMainLeaderboard::Build() {
  Stretch();
  bgArt = kit::Picture(*this, Sprite(), {});
  bgArt->Stretch();
  bgArt->SetFit(ImageFit::Cover);
  eventArt = kit::Picture(*this, Sprite(),
                          {.anchor = Anchor::Top, .at = {0, -330}, .width = 1000, .height = 444});
  // An unseen button covers the whole picture, so a tap anywhere on the art opens the large
  // poster.
  auto& poster = Placed(eventArt->Add<Button>(), {.name = "TeamEventPoster"});
  poster.Stretch();
  poster.OnClick([this] { FindAncestor<TeamEventManager>()->OpenBigPoster(); });
  timer = Placed(eventArt->Add<TimerRemainningTime>(TimerLook{.clock = true, .fontSize = 40}),
                 {.anchor = Anchor::Bottom, .at = {0, -20}, .width = 300, .height = 70});
  columnsContainer = kit::Group(*this, {.anchor = Anchor::Bottom,
                                        .at = {0, 200},
                                        .width = 1080,
                                        .height = 900,
                                        .pivot = Anchor::Bottom});
  for (int id = 0; id < kMaxTeams; ++id) {
    // The position in this list is the team id, which SetMainLeaderboardData relies on when it
    // fills the columns.
    teamsColumns.push_back(Placed(columnsContainer->Add<TeamEventLeaderboardColumn>(),
                                  {.anchor = Anchor::Bottom,
                                   .at = {(static_cast<float>(id) - 1) * kColumnPitch, 0},
                                   .pivot = Anchor::Bottom}));
  }
  // The crowd runs from edge to edge on a wide screen too.
  bottomArt = kit::Picture(
      *this, Sprite(),
      {.anchor = Anchor::Bottom, .width = 1080, .height = 380, .pivot = Anchor::Bottom});
  bottomArt->StretchWidth();
  bottomArt->SetFit(ImageFit::Cover);
}

void TeamEventMainLeaderboard::SetMainLeaderboardData(const TournamentPtr& tournament) {
  const TeamAssets art = tournament->assets.TeamAssets.value_or(TeamAssets());
  eventArt->SetSprite(Art(*this, tournament->assets.SmallPoster));
  bottomArt->SetSprite(Art(*this, art.foreground));
  bgArt->SetSprite(Art(*this, art.background));
  // The container is 900 high, so the leading column rises by 360.
  const float max = kRiseShare * columnsContainer->Size().y;
  const size_t teams = tournament->teams ? tournament->teams->allTeams.size() : 0;
  for (size_t id = 0; id < teamsColumns.size(); ++id) {
    // With two teams the third column is hidden and gets no data; without team data all are
    // hidden.
    teamsColumns[id]->SetActive(id < teams);
    if (id >= teams) continue;
    teamsColumns[id]->SetColumnData(*tournament, static_cast<int>(id), max);
    // Reads the id and full rise that the line before has just stored.
    teamsColumns[id]->SetAnimationData(*tournament);
  }
  timer->StartTimer(tournament->duration_left);
}

}  // namespace mm
