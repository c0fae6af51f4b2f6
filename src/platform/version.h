#pragma once

namespace mm {

inline constexpr char kAppVersion[] = "1.0.0";

}  // namespace mm
