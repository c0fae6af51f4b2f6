#pragma once

namespace mm::server {

class Backend;

// Links accounts to Facebook and Apple identities and gives them back on other devices. There is
// no provider to verify an identity with: whoever presents one is taken to own it.
void AddLinkingRoutes(Backend& backend);

}  // namespace mm::server
