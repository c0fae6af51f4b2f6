#pragma once

namespace mm::server {

class Backend;

// The one endpoint of the friends zone: it takes queued actions and answers with the whole view.
void AddSocialRoutes(Backend& backend);

}  // namespace mm::server
