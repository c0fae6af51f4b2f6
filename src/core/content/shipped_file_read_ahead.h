#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/core/made_ahead.h"
#include "engine/core/object.h"
#include "platform/asset_store.h"
#include "platform/json.h"

namespace mm {

// A shipped file as read and parsed as a T.
template <typename T>
struct ShippedFile {
  // Empty when the file is missing.
  std::optional<std::string> text;
  // Empty when the file is missing or does not parse, as `error` says.
  std::optional<T> value;
  std::string error;
  // The store's revision when the file was read.
  int revision = 0;
};

// Reads and parses the file at `path`. Touches nothing but what it reads.
template <typename T>
ShippedFile<T> ReadShippedFile(const AssetStore& assets, std::string_view path) {
  const int revision = assets.Revision();
  ShippedFile<T> read{.text = assets.Read(path), .revision = revision};
  if (!read.text) {
    read.error = "the file is missing";
    return read;
  }
  read.value = FromJson<T>(*read.text, &read.error);
  return read;
}

// A shipped file that a first frame would parse, read on the thread that makes the app while the
// window opens. It is taken only while the file still reads as it did, as a bundle mounted since
// may bring its own, so what is found is what would have been read then. The shipped files do not
// change while the game runs, so the file is read again to compare only when the store has had a
// bundle mounted or unmounted since: reading it again took 30 to 60 µs of the frame that takes it.
// `Read` is a `ShippedFile`, or one with more made from it besides.
template <typename Read>
class ShippedFileReadAhead : public Object {
 public:
  ShippedFileReadAhead(std::string path, Read read)
      : _path(std::move(path)), _read(std::move(read)) {}

  // What was read from `path`, once; nothing after that, for another path, or when the file has
  // changed since.
  std::optional<Read> Take(const AssetStore& assets, std::string_view path) {
    if (path != _path) return std::nullopt;
    return _read.Take([&](const Read& read) {
      return assets.Revision() == read.revision || assets.Read(path) == read.text;
    });
  }

 private:
  std::string _path;
  MadeAhead<Read> _read;
};

}  // namespace mm
