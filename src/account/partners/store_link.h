#pragma once

#include "engine/core/object.h"

namespace mm {

// Asks for a store rating: in the app where the system allows it, else on the app's store page.
class StoreLink : public Object {
 public:
  void OpenStoreLink();
  void RequestReview() { StartReview(); }

  // The API level that an operating system's description names; 0, logged, when it names none.
  int GetSDKInt(std::string_view operatingSystem) const;

 private:
  Task<> StartReview();
  void OpenStorePage();
};

}  // namespace mm
