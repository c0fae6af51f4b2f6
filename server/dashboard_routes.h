#pragma once

namespace mm::server {

class Backend;

// The development dashboard: shortcuts for testers, such as ageing an account.
void AddDashboardRoutes(Backend& backend);

}  // namespace mm::server
