#pragma once

#include <optional>
#include <string>
#include <vector>

#include "core/settings/board_system_dto.h"

namespace mm {

inline constexpr int kRollLookAhead = 6;
inline constexpr int kDashLookAhead = 10;

// Whether landing on that type of spot can pay that type of reward.
bool LandingPays(SPOT_TYPES spot, REWARD_TYPE reward);

// The first thing that makes the list unplayable, if anything does.
std::optional<std::string> FindBoardListProblem(const std::vector<BoardSystemDto>& boards);

}  // namespace mm
