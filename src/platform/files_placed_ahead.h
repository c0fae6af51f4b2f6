#pragma once

#include <sys/types.h>

#include <filesystem>
#include <memory>

namespace mm {

// A downloaded file that the transport's thread has moved into its place ahead of the frame that
// takes its answer. Until that frame lets go of it, the lookups of files.h pass over the file, so
// that what a frame finds, reads, counts and removes is what it would be had the frame moved the
// file itself; the move, a rename for each of a dozen answers a frame, then costs the frame
// nothing. Whoever holds it last lets the file be found, and a run that ends first leaves it, whole
// and checked, for the next to find.
class FilePlacedAhead {
 public:
  // Renames `file` to `path` where no file is there yet and its folder exists, hidden from the
  // moment that it is there; nothing, with `file` left where it was, where it could not.
  static std::shared_ptr<FilePlacedAhead> Place(const std::filesystem::path& file,
                                                const std::filesystem::path& path);

  FilePlacedAhead(const FilePlacedAhead&) = delete;
  FilePlacedAhead& operator=(const FilePlacedAhead&) = delete;
  // The file is found from here on.
  ~FilePlacedAhead();

  // Whether the file at its place is still the one moved there: nothing, such as the full disk's
  // cleanup, removed it or put another there since.
  bool IsInPlace() const;
  // Removes it from its place, where it still is there; it is not found in between.
  void Remove() const;

 private:
  struct Identity {
    dev_t device;
    ino_t node;
  };
  FilePlacedAhead(std::filesystem::path path, Identity identity);

  std::filesystem::path _path;
  Identity _identity;
};

// Whether `path` names a file placed ahead that is not to be found yet.
bool IsPlacedAhead(const std::filesystem::path& path);

}  // namespace mm
