#pragma once

namespace mm::server {

class Backend;

// The analytics events (whose first makes the account), the account check and the avatar upload.
void AddAccountRoutes(Backend& backend);

}  // namespace mm::server
