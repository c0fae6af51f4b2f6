/*
 * Builds a heading from a dimmed band, a panel picture, a caption and an emblem on the left. Both
 * setters go through BuildPanel, which adds new nodes, and then fill the emblem's place, so one
 * setter is to be called once per heading.
 */
#include "meta/parties/badges/fans_rank_panel.h"

#include "home/widgets/ui_badge.h"
#include "kit/kit.h"

namespace mm {
namespace {

constexpr float RANK_PANEL_HEIGHT = 220;

}  // namespace

Node& FansRankPanel::BuildPanel(const Sprite& panel, const std::string& text) {
  SetSize({1080, RANK_PANEL_HEIGHT});
  // Reaches 400 past both edges of the 1080 wide panel.
  Add<ColorFill>(kit::kDimmer.WithAlpha(0), kit::kDimmer.WithAlpha(0.3f))
      .Stretch({.left = -400, .right = -400});
  kit::Picture(*this, panel, {.at = {30, -10}, .width = 940, .height = 150});
  kit::Label(*this, text, kit::TitleText(62), {.at = {96, -4}, .width = 720});
  return kit::Group(*this, {.at = {-400, -6}});
}

void FansRankPanel::SetNormalRank(int rank, const std::string& name, bool isOpen) {
  Node& emblem = BuildPanel(isOpen ? "fans/rank_panel_open" : "fans/rank_panel", name + " Parties");
  emblem.Add<UIBadge>().SetBadgeData(rank).SetMyPlayerProfilePic();
}

void FansRankPanel::SetVip(const std::string& name) {
  kit::Picture(BuildPanel("fans/rank_panel_vip", name), "fans/crown",
               {.at = {0, 16}, .height = 190});
}

}  // namespace mm
