/*
 * Names the animations that the view defines and the controller plays.
 */
#pragma once

namespace mm::flood {

inline constexpr const char* kPortalIdle = "PortalIdle";
inline constexpr const char* kPortalUsed = "PortalUsed";
inline constexpr const char* kPortalOtherSide = "PortalOtherSide";

}  // namespace mm::flood
