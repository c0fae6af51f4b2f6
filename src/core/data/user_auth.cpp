#include "core/data/user_auth.h"

#include "core/backend/async_http_client.h"
#include "core/settings/app_version_manager.h"
#include "engine/core/app.h"
#include "platform/preferences.h"

namespace mm {
namespace {

struct AuthResponse {
  std::string sessionToken;  // The server echoes a barred token.

  void Fields(JsonFields& f) { f("session_token", sessionToken); }
};

}  // namespace

Task<> UserAuth::CheckBlackList() {
  const auto response = co_await Get<AsyncHttpClient>().Get<AuthResponse>(
      ApiUrl("/whitelist/auth"),
      {UserToken::Get(*this), AppVersionManager::GetVersionHeader(*this)});
  if (!response || response->sessionToken.empty()) co_return;
  if (response->sessionToken != Prefs().GetString("token")) co_return;

  Prefs().DeleteAll();
  Prefs().RefuseWrites();
  Application().Quit();
}

}  // namespace mm
