/*
 * Answers content paths with bytes from the shipped assets or, failing that, from the avatars
 * table. StoreAvatar writes a row under a path it makes up and returns the full address, and a
 * later Serve of that path finds it through Read.
 */
#include "server/content_server.h"

#include <fmt/core.h>

#include "core/backend/stand_in_hosts.h"
#include "platform/digest.h"
#include "platform/files.h"
#include "server/call.h"

namespace mm::server {
namespace {

const char* ContentTypeOf(std::string_view path) {
  if (path.ends_with(".json")) return "application/json";
  if (path.ends_with(".png")) return "image/png";
  return "application/octet-stream";
}

}  // namespace

std::string ContentUrl(std::string_view path) { return kStandInContentHost + std::string(path); }

ContentServer::ContentServer(const AssetStore& assets, Database& db) : _assets(assets), _db(db) {
  _db.Execute(R"(CREATE TABLE IF NOT EXISTS avatars (
    player_id INTEGER PRIMARY KEY, path TEXT NOT NULL UNIQUE, bytes BLOB NOT NULL))");
}

HttpResponse ContentServer::Serve(const std::string& path) const {
  // The slash is cut off before the check, since that expects a relative path; Read puts "content"
  // in front of the path with its slash.
  if (!path.starts_with('/') || !IsPlainRelativePath(path.substr(1))) {
    throw HttpError::BadRequest("not a content path");
  }
  std::optional<std::string> bytes = Read(path);
  if (!bytes) throw HttpError::NotFound();
  return {.status = 200, .body = std::move(*bytes), .contentType = ContentTypeOf(path)};
}

std::optional<std::string> ContentServer::Read(const std::string& path) const {
  // Shipped files win over uploads: "/a.png" is first looked for as "content/a.png".
  if (auto shipped = _assets.Read("content" + path)) return shipped;
  Statement row = _db.Query("SELECT bytes FROM avatars WHERE path = ?", path);
  if (!row.Step()) return std::nullopt;
  return row.Text(0);
}

std::string ContentServer::StoreAvatar(int playerId, std::string_view bytes) {
  // Devices cache pictures by address, so a new picture needs a new one.
  const std::string path = fmt::format("/uploads/{}_{}.png", playerId, Md5(bytes));
  // The player id is the key, so a new picture replaces the old row and the old address stops
  // being found here. Sending the same bytes again gives the same address.
  _db.Run("INSERT OR REPLACE INTO avatars VALUES (?, ?, ?)", playerId, path, bytes);
  return ContentUrl(path);
}

}  // namespace mm::server
