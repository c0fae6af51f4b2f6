#pragma once

namespace mm::server {

class Backend;

// The experiments and the party metadata, both served from the shipped settings.
void AddSettingsRoutes(Backend& backend);

}  // namespace mm::server
