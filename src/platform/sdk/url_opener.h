#pragma once

#include <string>

namespace mm {

// Hands a web or mail address to whichever app handles it.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;

  virtual void Open(const std::string& url) = 0;
};

}  // namespace mm
