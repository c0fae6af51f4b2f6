#pragma once

#include <string_view>

namespace mm {

// Only pictures on the web are fetched for other players; their addresses come from the server.
inline bool IsWebAddress(std::string_view address) {
  return address.starts_with("https://") || address.starts_with("http://");
}

}  // namespace mm
