/*
 * Has the library write the digits into a local buffer, which the returned string copies.
 */
#include "platform/digest.h"

#include <md5.h>

namespace mm {

std::string Md5(std::string_view bytes) {
  char digits[MD5_DIGEST_STRING_LENGTH];
  return MD5Data(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), digits);
}

}  // namespace mm
