#pragma once

#include <string_view>

namespace mm::connect_dots {

// The shape of the chain's links through a dot. Each name lists the sides that hold a link.
enum class ConnectedDirectionEnum {
  Left = 0,
  Left_Right = 1,
  Right = 2,
  Right_Left = 3,
  Top = 4,
  Top_Right = 5,
  Top_Left = 6,
  Bottom = 7,
  Bottom_Top = 8,
  Bottom_Right = 9,
  Bottom_Left = 10,
  Left_Bottom = 11,
  Left_Top = 12,
  Right_Top = 13,
  Right_Bottom = 14,
  Bottom_Left_Right = 15,
  Bottom_Left_Top = 16,
  Bottom_Right_Left = 17,
  Bottom_Top_Left = 18,
  Bottom_Top_Right = 19,
  Bottom_Right_Top = 20,
  Right_Bottom_Left = 21,
  Right_Bottom_Top = 22,
  Right_Left_Top = 23,
  Right_Left_Bottom = 24,
  Right_Top_Bottom = 25,
  Right_Top_Left = 26,
  Left_Bottom_Right = 27,
  Left_Bottom_Top = 28,
  Left_Right_Bottom = 29,
  Left_Right_Top = 30,
  Left_Top_Bottom = 31,
  Left_Top_Right = 32,
  Top_Bottom_Left = 33,
  Top_Bottom_Right = 34,
  Top_Left_Bottom = 35,
  Top_Left_Right = 36,
  Top_Right_Bottom = 37,
  Top_Right_Left = 38,
  Top_Bottom = 39,
  Empty = 40,
};

// Every shape but `Empty`.
inline constexpr int kLinkShapeCount = 40;

enum class LinkSide { Left, Right, Top, Bottom };

inline constexpr LinkSide kLinkSides[] = {LinkSide::Left, LinkSide::Right, LinkSide::Top,
                                          LinkSide::Bottom};

// As it is spelt above; a dot's view has a state of this name for each shape but `Empty`.
std::string_view NameOf(ConnectedDirectionEnum shape);
bool HasLink(ConnectedDirectionEnum shape, LinkSide side);
// No link, or one.
bool IsSingleLink(ConnectedDirectionEnum shape);

// The shape with a link added on that side. A shape that the side cannot take stays as it is.
ConnectedDirectionEnum WithLink(ConnectedDirectionEnum shape, LinkSide side);
// The shape with the link taken off that the chain gave last; one link or none leaves `Empty`.
ConnectedDirectionEnum WithOneLinkLess(ConnectedDirectionEnum shape);

}  // namespace mm::connect_dots
