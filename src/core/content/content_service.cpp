/*
 * Hands out catalogue entries by id and counts the claims on each. `LoadAsync` makes the claim
 * first and then calls `Acquire`, which adds one to the count; the claim's `Dispose` takes that
 * one off through `Unload`. An id is in `_handles` only while it is claimed, and the state queries
 * read that map.
 */
#include "core/content/content_service.h"

#include "platform/asset_store.h"
#include "platform/log.h"

namespace mm {

ContentClaim::ContentClaim(ContentService& service, std::string contentId)
    : _contentService(service), _contentId(std::move(contentId)) {}

ContentClaim::~ContentClaim() {
  // Only reports: the count is not lowered here, so a claim dropped without `Dispose` keeps its id
  // in `_handles`.
  if (_isDisposed || !_contentService.IsAlive()) return;
  _contentService->Console().Error(
      "ContentKeeper: Content must to be disposed when it is not in using anymore. Id content: " +
      _contentId);
}

void ContentClaim::Dispose() {
  // The flag keeps a second call from taking off another holder's claim.
  if (!_isDisposed && _contentService) _contentService->Unload(_contentId);
  _isDisposed = true;
}

void ContentService::OnCreate() {
  const std::string text = Assets().Read("data/content_catalogue.json").value_or("");
  _catalogue = Json::Parse(text).value_or(Json::Object());
}

Task<Json> ContentService::Acquire(const std::string& id) {
  Handle& handle = _handles[id];
  // The first claim (0 to 1) starts the load; a second (1 to 2) gets the same task.
  if (handle.keepers++ == 0) handle.load = Load(id);
  return handle.load;
}

// The catalogue is read whole when the service is made, so a load is complete as it starts; its
// awaiters go on in the same frame.
Task<Json> ContentService::Load(std::string id) { co_return _catalogue[id]; }

void ContentService::Unload(const std::string& id) {
  // `at` throws for an id that nobody holds. With two claims the first release leaves 1 and the
  // entry stays; the second erases it, so a later `Acquire` loads anew.
  if (--_handles.at(id).keepers == 0) _handles.erase(id);
}

bool ContentService::IsLoading(const std::string& id) const {
  const auto handle = _handles.find(id);
  return handle != _handles.end() && handle->second.load.IsRunning();
}

bool ContentService::IsLoaded(const std::string& id) const {
  return _handles.contains(id) && !IsLoading(id);
}

std::vector<std::string> ContentService::HandleContents() const {
  std::vector<std::string> ids;
  for (const auto& [id, handle] : _handles) {
    ids.push_back(id);
  }
  return ids;
}

float ContentService::PercentComplete(const std::string& id) const { return IsLoaded(id) ? 1 : 0; }

float ContentService::PercentComplete(const std::vector<std::string>& ids) const {
  float sum = 0;
  for (const std::string& id : ids) {
    sum += PercentComplete(id);
  }
  // One loaded id of two gives 0.5; an empty list gives 0 instead of dividing by zero.
  return ids.empty() ? 0 : sum / static_cast<float>(ids.size());
}

}  // namespace mm
