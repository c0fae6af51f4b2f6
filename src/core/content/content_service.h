#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "platform/json.h"

namespace mm {

class ContentService;

// One holder's claim on loaded content.
class ContentClaim {
 public:
  ContentClaim(ContentService& service, std::string contentId);
  ContentClaim(const ContentClaim&) = delete;
  ContentClaim& operator=(const ContentClaim&) = delete;
  // Logs an error when the claim was never disposed.
  ~ContentClaim();

  // Lets go of the content; later calls do nothing.
  void Dispose();

 private:
  Ref<ContentService> _contentService;
  std::string _contentId;
  bool _isDisposed = false;
};

template <typename T>
struct ContentKeeper : ContentClaim {
  using ContentClaim::ContentClaim;
  T Value{};
};

// Loads entries of the content catalogue by id, and releases each when its last keeper lets go.
class ContentService : public Object {
 public:
  // Throws when the catalogue has no T under that id.
  template <typename T>
  Task<std::shared_ptr<ContentKeeper<T>>> LoadAsync(std::string id) {
    auto keeper = std::make_shared<ContentKeeper<T>>(*this, id);
    std::optional<T> value = (co_await Acquire(id)).template As<T>();
    if (!value) {
      keeper->Dispose();
      throw std::runtime_error("no such content: " + id);
    }
    keeper->Value = std::move(*value);
    co_return keeper;
  }

  bool IsLoaded(const std::string& id) const;
  bool IsLoading(const std::string& id) const;
  // The ids that are loading or held.
  std::vector<std::string> HandleContents() const;
  // From 0 to 1.
  float PercentComplete(const std::string& id) const;
  float PercentComplete(const std::vector<std::string>& ids) const;
  float PercentComplete() const { return PercentComplete(HandleContents()); }

 protected:
  void OnCreate() override;

 private:
  friend class ContentClaim;
  struct Handle {
    Task<Json> load;
    int keepers = 0;
  };

  Task<Json> Acquire(const std::string& id);
  Task<Json> Load(std::string id);
  void Unload(const std::string& id);

  Json _catalogue;
  std::map<std::string, Handle> _handles;
};

}  // namespace mm
