#pragma once

#include <zip.h>

#include "platform/shared_library.h"

namespace mm {

// libzip, opened on first use, or ahead while the window opens, rather than linked: with the
// cryptography and compression libraries beneath it, loading it cost every launch about 3 ms before
// `main`, and the game opens an archive only for a party's pictures.
struct ZipLibrary : LibraryFunctions {
  LibraryFunction<decltype(&zip_source_buffer_create)> sourceBufferCreate{
      *this, "zip_source_buffer_create"};
  LibraryFunction<decltype(&zip_source_free)> sourceFree{*this, "zip_source_free"};
  LibraryFunction<decltype(&zip_source_keep)> sourceKeep{*this, "zip_source_keep"};
  LibraryFunction<decltype(&zip_source_open)> sourceOpen{*this, "zip_source_open"};
  LibraryFunction<decltype(&zip_source_read)> sourceRead{*this, "zip_source_read"};
  LibraryFunction<decltype(&zip_source_close)> sourceClose{*this, "zip_source_close"};
  LibraryFunction<decltype(&zip_open_from_source)> openFromSource{*this, "zip_open_from_source"};
  LibraryFunction<decltype(&zip_discard)> discard{*this, "zip_discard"};
  LibraryFunction<decltype(&zip_close)> close{*this, "zip_close"};
  LibraryFunction<decltype(&zip_get_num_entries)> getNumEntries{*this, "zip_get_num_entries"};
  LibraryFunction<decltype(&zip_get_name)> getName{*this, "zip_get_name"};
  LibraryFunction<decltype(&zip_fopen_index)> fopenIndex{*this, "zip_fopen_index"};
  LibraryFunction<decltype(&zip_fread)> fread{*this, "zip_fread"};
  LibraryFunction<decltype(&zip_fclose)> fclose{*this, "zip_fclose"};
  LibraryFunction<decltype(&zip_file_add)> fileAdd{*this, "zip_file_add"};
  LibraryFunction<decltype(&zip_file_set_mtime)> fileSetMtime{*this, "zip_file_set_mtime"};
};

// Opens the library the first time, from any thread. Throws std::runtime_error when it cannot be
// opened or lacks a function.
inline const ZipLibrary& Zip() {
  // The name under which libzip 1.7 is installed.
  return OpenFunctionsOnce<ZipLibrary>("libzip.so.4", "The archive library");
}

}  // namespace mm
