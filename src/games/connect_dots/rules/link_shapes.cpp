/*
 * Describes the links through one dot as a shape and moves from shape to shape by table lookup.
 * The names are working data: HasLink splits them into sides, and IsSingleLink and WithOneLinkLess
 * build on its answers. No state is kept, so a caller has to store the shape that WithLink or
 * WithOneLinkLess returns. The order of the sides in a name matters: Left_Right and Right_Left are
 * different shapes with rows of their own.
 */
#include "games/connect_dots/rules/link_shapes.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/core/enum_names.h"

namespace mm::connect_dots {
namespace {

using enum ConnectedDirectionEnum;
using Change = std::pair<ConnectedDirectionEnum, ConnectedDirectionEnum>;

// The entries follow the numbers of the enum, from Left at 0 to Empty at 40. HasLink reads the
// sides out of these words, so a changed spelling changes its answers too.
constexpr EnumNames<ConnectedDirectionEnum, kLinkShapeCount + 1> kNames{{
    "Left",
    "Left_Right",
    "Right",
    "Right_Left",
    "Top",
    "Top_Right",
    "Top_Left",
    "Bottom",
    "Bottom_Top",
    "Bottom_Right",
    "Bottom_Left",
    "Left_Bottom",
    "Left_Top",
    "Right_Top",
    "Right_Bottom",
    "Bottom_Left_Right",
    "Bottom_Left_Top",
    "Bottom_Right_Left",
    "Bottom_Top_Left",
    "Bottom_Top_Right",
    "Bottom_Right_Top",
    "Right_Bottom_Left",
    "Right_Bottom_Top",
    "Right_Left_Top",
    "Right_Left_Bottom",
    "Right_Top_Bottom",
    "Right_Top_Left",
    "Left_Bottom_Right",
    "Left_Bottom_Top",
    "Left_Right_Bottom",
    "Left_Right_Top",
    "Left_Top_Bottom",
    "Left_Top_Right",
    "Top_Bottom_Left",
    "Top_Bottom_Right",
    "Top_Left_Bottom",
    "Top_Left_Right",
    "Top_Right_Bottom",
    "Top_Right_Left",
    "Top_Bottom",
    "Empty",
}};

// Indexed by the value of a LinkSide, so the order has to match that enum. The words have to be
// spelt as they are in kNames.
constexpr std::array<std::string_view, 4> kSideNames{"Left", "Right", "Top", "Bottom"};

// In this table and the three after it, the new side goes to the front of the name: Top_Right with
// a link on the left becomes Left_Top_Right. No row starts from a shape that already has the side,
// so adding the same link twice changes nothing.
constexpr Change kLinkOnLeft[] = {
    {Right, Left_Right},           {Top, Left_Top},
    {Top_Right, Left_Top_Right},   {Bottom, Left_Bottom},
    {Bottom_Top, Left_Bottom_Top}, {Bottom_Right, Left_Bottom_Right},
    {Right_Top, Left_Right_Top},   {Right_Bottom, Left_Right_Bottom},
    {Top_Bottom, Left_Top_Bottom}, {Empty, Left},
};

// Shapes with three links have no row in these four tables, as there is no shape with four links
// to go to.
constexpr Change kLinkOnRight[] = {
    {Left, Right_Left},
    {Top, Right_Top},
    {Top_Left, Right_Top_Left},
    {Bottom, Right_Bottom},
    {Bottom_Top, Right_Bottom_Top},
    {Bottom_Left, Right_Bottom_Left},
    {Left_Bottom, Right_Left_Bottom},
    {Left_Top, Right_Left_Top},
    {Top_Bottom, Right_Top_Bottom},
    {Empty, Right},
};

constexpr Change kLinkOnTop[] = {
    {Left, Top_Left},
    {Right, Top_Right},
    {Right_Left, Top_Right_Left},
    {Bottom, Top_Bottom},
    {Bottom_Right, Top_Bottom_Right},
    {Bottom_Left, Top_Bottom_Left},
    {Left_Bottom, Top_Left_Bottom},
    {Right_Bottom, Top_Right_Bottom},
    {Empty, Top},
};

// `Top` takes a link below it like every other single link: a loop that closes from below onto a
// dot entered from above must show, and count as, its second link.
constexpr Change kLinkOnBottom[] = {
    {Left, Bottom_Left},           {Right, Bottom_Right},       {Right_Left, Bottom_Right_Left},
    {Top_Right, Bottom_Top_Right}, {Top_Left, Bottom_Top_Left}, {Left_Top, Bottom_Left_Top},
    {Right_Top, Bottom_Right_Top}, {Top, Bottom_Top},           {Empty, Bottom},
};

// Every shape with two or three links needs a row here, because Look returns a shape without one
// unchanged and the link would stay. Of two links, the one named first goes: Left_Right becomes
// Right, the shape that WithLink had put Left in front of.
constexpr Change kOneLinkLess[] = {
    {Left_Right, Right},
    {Right_Left, Left},
    {Top_Right, Right},
    {Top_Left, Left},
    {Bottom_Top, Top},
    {Bottom_Right, Right},
    {Bottom_Left, Left},
    {Left_Bottom, Bottom},
    {Left_Top, Top},
    {Right_Top, Top},
    {Right_Bottom, Bottom},
    {Bottom_Left_Right, Bottom_Left},
    {Bottom_Left_Top, Bottom_Left},
    {Bottom_Right_Left, Bottom_Right},
    {Bottom_Top_Left, Bottom_Top},
    {Bottom_Top_Right, Bottom_Top},
    {Top_Left_Right, Top_Left},
    {Top_Right_Left, Top_Right},
    {Bottom_Right_Top, Bottom_Right},
    {Right_Bottom_Left, Right_Bottom},
    {Right_Bottom_Top, Right_Bottom},
    {Right_Left_Top, Right_Left},
    {Right_Left_Bottom, Right_Left},
    {Right_Top_Bottom, Right_Top},
    {Right_Top_Left, Right_Top},
    {Left_Bottom_Right, Left_Bottom},
    {Left_Bottom_Top, Left_Bottom},
    {Left_Right_Bottom, Left_Right},
    {Left_Right_Top, Left_Right},
    {Left_Top_Bottom, Left_Top},
    {Left_Top_Right, Left_Top},
    {Top_Bottom_Left, Top_Bottom},
    {Top_Bottom_Right, Top_Bottom},
    {Top_Left_Bottom, Top_Left},
    {Top_Right_Bottom, Top_Right},
    {Top_Bottom, Bottom},
};

// N is deduced from the argument, so tables of different lengths share this search. A missing row
// is a normal case and not an error.
template <std::size_t N>
ConnectedDirectionEnum Look(const Change (&table)[N], ConnectedDirectionEnum shape) {
  const auto found = std::ranges::find(table, shape, &Change::first);
  return found == std::end(table) ? shape : found->second;
}

}  // namespace

std::string_view NameOf(ConnectedDirectionEnum shape) { return kNames.Name(shape); }

bool HasLink(ConnectedDirectionEnum shape, LinkSide side) {
  std::string_view rest = NameOf(shape);
  const std::string_view wanted = kSideNames[static_cast<std::size_t>(side)];
  // Whole words between underscores are compared. For Left_Top and the top side, the first pass
  // reads Left and cuts five characters, and the second reads Top and matches. The word Empty
  // equals no side name, so that shape has no links.
  while (!rest.empty()) {
    // The last word has no underscore after it; find then gives npos, which min brings down to the
    // length that is left.
    const std::size_t end = std::min(rest.find('_'), rest.size());
    if (rest.substr(0, end) == wanted) return true;
    // After the last word, `end + 1` is more than the view holds, and remove_prefix must not be
    // given that much. The min empties the view instead, which ends the loop.
    rest.remove_prefix(std::min(end + 1, rest.size()));
  }
  return false;
}

bool IsSingleLink(ConnectedDirectionEnum shape) {
  return std::ranges::count_if(kLinkSides, [&](LinkSide side) { return HasLink(shape, side); }) <=
         1;
}

ConnectedDirectionEnum WithLink(ConnectedDirectionEnum shape, LinkSide side) {
  switch (side) {
    case LinkSide::Left:
      return Look(kLinkOnLeft, shape);
    case LinkSide::Right:
      return Look(kLinkOnRight, shape);
    case LinkSide::Top:
      return Look(kLinkOnTop, shape);
    case LinkSide::Bottom:
      return Look(kLinkOnBottom, shape);
  }
  // Reached only by a value that is none of the four sides.
  return shape;
}

ConnectedDirectionEnum WithOneLinkLess(ConnectedDirectionEnum shape) {
  // The four single links have no row in kOneLinkLess, so without this test Look would hand Left
  // back as Left and the last link could not be removed.
  return IsSingleLink(shape) ? Empty : Look(kOneLinkLess, shape);
}

}  // namespace mm::connect_dots
