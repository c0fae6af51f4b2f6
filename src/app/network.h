#pragma once

#include <memory>

#include "platform/http.h"

namespace mm {

class Platform;

inline constexpr char kOfflineNotice[] = "Playing offline: the game sends no requests";

// The way out that the platform's options ask for: none when offline, else the real network, with
// the stand-in backend answering in-process for whichever server was not given an address.
std::unique_ptr<Transport> MakeTransport(Platform& platform);

}  // namespace mm
