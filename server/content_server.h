#pragma once

#include <string>
#include <string_view>

#include "platform/asset_store.h"
#include "platform/http.h"
#include "platform/sqlite.h"

namespace mm::server {

// The full address of a file of the content server, from its path ("/quarbles/assets/...").
std::string ContentUrl(std::string_view path);

// Serves the shipped "content" folder and the players' uploaded pictures.
class ContentServer {
 public:
  ContentServer(const AssetStore& assets, Database& db);

  HttpResponse Serve(const std::string& path) const;
  // Replaces the player's picture and returns its new address.
  std::string StoreAvatar(int playerId, std::string_view bytes);

 private:
  std::optional<std::string> Read(const std::string& path) const;

  const AssetStore& _assets;
  Database& _db;
};

}  // namespace mm::server
