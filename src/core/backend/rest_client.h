#pragma once

#include <string>
#include <vector>

#include "core/backend/request_header.h"
#include "engine/core/object.h"
#include "platform/http.h"

namespace mm {

// Holds the API base address, and posts multipart forms.
class RestClient : public Object {
 public:
  static constexpr const char* kNoAnswer = "0";
  static constexpr const char* kErrorStatus = "-1";

  // The API host followed by "/api/v1".
  std::string base_url;

  const std::string& getBaseUrl() const { return base_url; }

  // Calls back once, with the envelope's payload, kNoAnswer or kErrorStatus.
  Task<> PostForm(std::string url, std::vector<MultipartSection> form,
                  Callback<std::string> callback, RequestHeaders headers);

 protected:
  void OnCreate() override;
};

}  // namespace mm
