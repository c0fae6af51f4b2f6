#pragma once

namespace mm::server {

class Backend;

// Adds the tables and routes of every feature.
void AddFeatures(Backend& backend);

}  // namespace mm::server
