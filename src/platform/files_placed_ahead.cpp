#include "platform/files_placed_ahead.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cstdio>
#include <mutex>
#include <set>
#include <string>

namespace mm {
namespace {

namespace fs = std::filesystem;

// The files placed ahead whose answers are not handed back yet, by their places written plainly,
// shared by the transports' threads that place them and every thread that looks for a file. They
// are kept as text, which compares without taking the paths apart, as a first launch's lookups do
// while files are placed ahead. A place is held under the lock from before its rename until the
// rename is done or has failed, so that neither the file moved there nor one that was there
// already is ever seen by mistake.
struct PlacedFiles {
  std::mutex lock;
  std::set<std::string> places;
};

PlacedFiles& Placed() {
  static PlacedFiles placed;
  return placed;
}

// Most lookups are made while no file is placed ahead, and writing their paths plainly is then
// not needed.
bool IsListed(const PlacedFiles& placed, const fs::path& path) {
  return !placed.places.empty() && placed.places.contains(path.lexically_normal().native());
}

}  // namespace

std::shared_ptr<FilePlacedAhead> FilePlacedAhead::Place(const fs::path& file,
                                                        const fs::path& path) {
  struct stat written{};
  if (stat(file.c_str(), &written) != 0) return nullptr;
  PlacedFiles& placed = Placed();
  const std::scoped_lock held(placed.lock);
  const auto [place, isNew] = placed.places.insert(path.lexically_normal().native());
  // Where one is placed ahead there already, not yet handed back, this one is moved over it in its
  // own frame.
  if (!isNew) return nullptr;
  if (renameat2(AT_FDCWD, file.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) != 0) {
    placed.places.erase(place);
    return nullptr;
  }
  return std::shared_ptr<FilePlacedAhead>(
      new FilePlacedAhead(*place, {.device = written.st_dev, .node = written.st_ino}));
}

FilePlacedAhead::FilePlacedAhead(fs::path path, Identity identity)
    : _path(std::move(path)), _identity(identity) {}

FilePlacedAhead::~FilePlacedAhead() {
  PlacedFiles& placed = Placed();
  const std::scoped_lock held(placed.lock);
  placed.places.erase(_path.native());
}

bool FilePlacedAhead::IsInPlace() const {
  struct stat there{};
  return stat(_path.c_str(), &there) == 0 && there.st_dev == _identity.device &&
         there.st_ino == _identity.node;
}

void FilePlacedAhead::Remove() const {
  if (IsInPlace()) unlink(_path.c_str());
}

bool IsPlacedAhead(const fs::path& path) {
  PlacedFiles& placed = Placed();
  const std::scoped_lock held(placed.lock);
  return IsListed(placed, path);
}

}  // namespace mm
