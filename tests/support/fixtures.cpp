/*
 * Reads a whole test fixture into a string from the `fixtures` folder that lies beside the assets
 * folder.
 */
#include "tests/support/fixtures.h"

#include "platform/files.h"
#include "platform/platform.h"

namespace mm {

std::string ReadFixture(const std::string& path) {
  const std::filesystem::path file = FindAssetsDir().parent_path() / "fixtures" / path;
  if (std::optional<std::string> bytes = ReadFile(file)) return *bytes;
  throw std::runtime_error("cannot read " + file.string());
}

}  // namespace mm
