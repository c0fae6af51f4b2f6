#pragma once

namespace mm::server {

class Backend;

// The ad rules, which are the same for every player.
void AddAdRoutes(Backend& backend);

}  // namespace mm::server
