#pragma once

#include <zip.h>

#include "platform/shared_library.h"

namespace mm {

// libzip, opened on first use, or ahead while the window opens, rather than linked: with the
// cryptography and compression libraries beneath it, loading it cost every launch about 3 ms before
// `main`, and the game opens an archive only for a party's pictures.
struct ZipLibrary : LibraryFunctions {
  decltype(&zip_source_buffer_create) sourceBufferCreate = nullptr;
  decltype(&zip_source_free) sourceFree = nullptr;
  decltype(&zip_source_keep) sourceKeep = nullptr;
  decltype(&zip_source_open) sourceOpen = nullptr;
  decltype(&zip_source_read) sourceRead = nullptr;
  decltype(&zip_source_close) sourceClose = nullptr;
  decltype(&zip_open_from_source) openFromSource = nullptr;
  decltype(&zip_discard) discard = nullptr;
  decltype(&zip_close) close = nullptr;
  decltype(&zip_get_num_entries) getNumEntries = nullptr;
  decltype(&zip_get_name) getName = nullptr;
  decltype(&zip_fopen_index) fopenIndex = nullptr;
  decltype(&zip_fread) fread = nullptr;
  decltype(&zip_fclose) fclose = nullptr;
  decltype(&zip_file_add) fileAdd = nullptr;
  decltype(&zip_file_set_mtime) fileSetMtime = nullptr;
};

// Opens the library the first time, from any thread. Throws std::runtime_error when it cannot be
// opened or lacks a function.
const ZipLibrary& Zip();

}  // namespace mm
