#pragma once

#include <string>
#include <string_view>

namespace mm {

// 32 hexadecimal digits in lower case.
std::string Md5(std::string_view bytes);

}  // namespace mm
