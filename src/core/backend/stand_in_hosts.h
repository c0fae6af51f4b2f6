#pragma once

namespace mm {

// The fixed addresses under which the stand-in backend and content server answer inside the app.
// Data files spell content addresses with kStandInContentHost; ".invalid" never resolves.
inline constexpr char kStandInApiHost[] = "https://api.merrymaze.invalid";
inline constexpr char kStandInContentHost[] = "https://content.merrymaze.invalid";

}  // namespace mm
