#include "server/features.h"

#include "server/accounts/account_routes.h"
#include "server/settings_routes.h"

namespace mm::server {

void AddFeatures(Backend& backend) {
  AddAccountRoutes(backend);
  AddSettingsRoutes(backend);
}

}  // namespace mm::server
