#include "server/backend.h"

#include <algorithm>
#include <chrono>

#include "server/features.h"

namespace mm::server {
namespace {

constexpr std::string_view kApiPrefix = "/api/v1";
constexpr std::string_view kDashboardPrefix = "/dashboard/v1";
// Room for the envelope's own text, and for the escapes of a payload's quotes, of which there is
// about one in eight bytes.
constexpr size_t kEnvelopeBytes = 48;
constexpr size_t kQuotesPerEscape = 8;

// The reply envelope of ResponseData, written as ToJson writes it but straight around the payload's
// text, which is long: that text is Dump's, valid UTF-8 with its control characters escaped, so a
// backslash before each quote and backslash is all that its quoting takes.
HttpResponse Envelope(int status, const Json& payload) {
  const std::string text = payload.Dump();
  std::string body = R"({"successful":")";
  body.reserve(text.size() + text.size() / kQuotesPerEscape + kEnvelopeBytes);
  body += status == 200 ? "true" : "false";
  body += R"(","payload":")";
  for (const char c : text) {
    if (c == '"' || c == '\\') body += '\\';
    body += c;
  }
  body += R"("})";
  return {.status = status, .body = std::move(body), .contentType = "application/json"};
}

}  // namespace

Backend::Backend(const std::filesystem::path& databaseFile, const AssetStore& assets,
                 const WallClock& clock, Random& random)
    : assets(assets),
      clock(clock),
      random(random),
      db(databaseFile),
      players(db),
      content(assets, db) {
  AddFeatures(*this);
}

HttpResponse Backend::Handle(const HttpRequest& request) {
  try {
    const std::string path = UrlDecode(request.Path());
    if (path.starts_with(kApiPrefix)) return HandleApi(request, path.substr(kApiPrefix.size()));
    if (path.starts_with(kDashboardPrefix)) {
      return HandleDashboard(request, path.substr(kDashboardPrefix.size()));
    }
    if (request.method != "GET") throw HttpError::NotFound();
    return content.Serve(path);
  } catch (const HttpError& error) {
    return Envelope(error.Status(), error.what());
  } catch (const std::exception& error) {
    return Envelope(500, error.what());
  }
}

HttpResponse Backend::HandleApi(const HttpRequest& request, const std::string& path) {
  Transaction transaction(db);
  auto caller = players.FindByToken(request.Header("wexa-token-v2").value_or(""));
  const Json payload = routes.Dispatch(path, {request, std::move(caller), {}});
  transaction.Commit();
  return Envelope(200, payload);
}

// A tester's tool: a production server has no such door.
HttpResponse Backend::HandleDashboard(const HttpRequest& request, const std::string& path) {
  if (!development) throw HttpError::NotFound();
  Transaction transaction(db);
  const Json payload = dashboard.Dispatch(path, {request, std::nullopt, {}});
  transaction.Commit();
  return Envelope(200, payload);
}

void Backend::Publish(const PlayerEvent& event) const {
  for (const EventListener& listener : _eventListeners) {
    listener(event);
  }
}

int Backend::DaysOpen() {
  const int64_t now = clock.UtcNow().UnixSeconds();
  if (!_openedAt) {
    db.Execute("CREATE TABLE IF NOT EXISTS opening (time INTEGER NOT NULL)");
    db.Run("INSERT INTO opening SELECT ? WHERE NOT EXISTS (SELECT 1 FROM opening)", now);
    Statement row = db.Query("SELECT time FROM opening");
    _openedAt = row.Step() ? row.Int64(0) : now;
  }
  const std::chrono::seconds age(std::max<int64_t>(now - *_openedAt, 0));
  return static_cast<int>(std::chrono::floor<std::chrono::days>(age).count());
}

const Json& Backend::ReadData(std::string_view path) const {
  if (std::exchange(_dataRevision, assets.Revision()) != assets.Revision()) _data.clear();
  if (const auto known = _data.find(path); known != _data.end()) return known->second;
  std::optional<Json> json = Json::Parse(assets.Read(path).value_or(""));
  if (!json) throw std::runtime_error("cannot read " + std::string(path));
  return _data.emplace(path, std::move(*json)).first->second;
}

}  // namespace mm::server
