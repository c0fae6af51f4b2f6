#pragma once

#include <zip.h>

#include "platform/shared_library.h"

namespace mm {

// libzip, opened on first use, or ahead while the window opens, rather than linked: with the
// cryptography and compression libraries beneath it, loading it cost every launch about 3 ms before
// `main`, and the game opens an archive only for a party's pictures.
struct ZipLibrary : LibraryFunctions {
  // The name under which libzip 1.7 is installed.
  static constexpr LibraryFile kFile{"libzip.so.4", "The archive library"};

  MM_LIBRARY_FUNCTION(sourceBufferCreate, zip_source_buffer_create);
  MM_LIBRARY_FUNCTION(sourceFree, zip_source_free);
  MM_LIBRARY_FUNCTION(sourceKeep, zip_source_keep);
  MM_LIBRARY_FUNCTION(sourceOpen, zip_source_open);
  MM_LIBRARY_FUNCTION(sourceRead, zip_source_read);
  MM_LIBRARY_FUNCTION(sourceClose, zip_source_close);
  MM_LIBRARY_FUNCTION(openFromSource, zip_open_from_source);
  MM_LIBRARY_FUNCTION(discard, zip_discard);
  MM_LIBRARY_FUNCTION(close, zip_close);
  MM_LIBRARY_FUNCTION(getNumEntries, zip_get_num_entries);
  MM_LIBRARY_FUNCTION(getName, zip_get_name);
  MM_LIBRARY_FUNCTION(fopenIndex, zip_fopen_index);
  MM_LIBRARY_FUNCTION(fread, zip_fread);
  MM_LIBRARY_FUNCTION(fclose, zip_fclose);
  MM_LIBRARY_FUNCTION(fileAdd, zip_file_add);
  MM_LIBRARY_FUNCTION(fileSetMtime, zip_file_set_mtime);
};

}  // namespace mm
