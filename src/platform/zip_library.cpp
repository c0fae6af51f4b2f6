/*
 * Ties the libzip functions to the members of ZipLibrary by their exported names. Zip passes the
 * library's file name, a readable name for it and Bind to OpenFunctionsOnce, and returns the table
 * of functions that this yields.
 */
#include "platform/zip_library.h"

#include <string>

namespace mm {
namespace {

// The name under which libzip 1.7 is installed.
constexpr char kLibraryName[] = "libzip.so.4";

// Each string has to name the function whose signature its member has, since the lookup goes by
// name. The result of FindAll is passed on.
bool Bind(const SharedLibrary& library, ZipLibrary& zip, std::string& error) {
  return library.FindAll(
      error, NamedFunction{"zip_source_buffer_create", zip.sourceBufferCreate},
      NamedFunction{"zip_source_free", zip.sourceFree},
      NamedFunction{"zip_source_keep", zip.sourceKeep},
      NamedFunction{"zip_source_open", zip.sourceOpen},
      NamedFunction{"zip_source_read", zip.sourceRead},
      NamedFunction{"zip_source_close", zip.sourceClose},
      NamedFunction{"zip_open_from_source", zip.openFromSource},
      NamedFunction{"zip_discard", zip.discard}, NamedFunction{"zip_close", zip.close},
      NamedFunction{"zip_get_num_entries", zip.getNumEntries},
      NamedFunction{"zip_get_name", zip.getName}, NamedFunction{"zip_fopen_index", zip.fopenIndex},
      NamedFunction{"zip_fread", zip.fread}, NamedFunction{"zip_fclose", zip.fclose},
      NamedFunction{"zip_file_add", zip.fileAdd},
      NamedFunction{"zip_file_set_mtime", zip.fileSetMtime});
}

}  // namespace

const ZipLibrary& Zip() { return OpenFunctionsOnce(kLibraryName, "The archive library", Bind); }

}  // namespace mm
