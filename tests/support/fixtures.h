#pragma once

#include <string>

namespace mm {

// The bytes of a file under tests/. Throws when it cannot be read.
std::string ReadFixture(const std::string& path);

}  // namespace mm
