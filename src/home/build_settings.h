#pragma once

namespace mm {

// What differs from one build of the app to another.

inline constexpr const char* kCompanyName = "Wexa";
inline constexpr const char* kSupportAddress = "support@merrymaze.invalid";
// Whether players who update to this version are greeted with a gift.
inline constexpr bool kIsMajorUpdateActive = true;

}  // namespace mm
