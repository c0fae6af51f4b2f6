#pragma once

#include <cstddef>

namespace mm {

// The longest reply of each kind that the app takes. The shipped content needs a small part of
// each; the rest is room for what the servers may add, but not for a flood.
inline constexpr size_t kJsonReplyBytes = size_t{4} << 20;
// The server takes avatars of up to 8 MB.
inline constexpr size_t kPictureReplyBytes = size_t{8} << 20;
inline constexpr size_t kBundleReplyBytes = size_t{8} << 20;

}  // namespace mm
