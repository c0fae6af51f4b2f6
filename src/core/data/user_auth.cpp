#include "core/data/user_auth.h"

#include "core/backend/addresses.h"
#include "core/backend/reported_request.h"
#include "core/settings/app_version_manager.h"
#include "engine/core/app.h"
#include "platform/preferences.h"

namespace mm {

Task<> UserAuth::CheckBlackList() {
  const auto outcome = co_await Get<ReportedRequest>().Send<AuthResponse>(
      ApiUrl("/whitelist/auth"),
      {UserToken::Get(*this), AppVersionManager::GetVersionHeader(*this)});
  if (outcome.answer) HandleAuthResponse(*outcome.answer);
}

void UserAuth::HandleAuthResponse(const AuthResponse& response) {
  if (response.sessionToken.empty() || response.sessionToken != Prefs().GetString("token")) return;
  Prefs().DeleteAll();
  Prefs().RefuseWrites();
  Application().Quit();
}

}  // namespace mm
