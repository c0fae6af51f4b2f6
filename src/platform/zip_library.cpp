#include "platform/zip_library.h"

#include <string>

namespace mm {
namespace {

// The name under which libzip 1.7 is installed.
constexpr char kLibraryName[] = "libzip.so.4";

bool Bind(ZipLibrary& zip, std::string& error) {
  const SharedLibrary& library = *zip.library;
  return library.Find("zip_source_buffer_create", zip.sourceBufferCreate, error) &&
         library.Find("zip_source_free", zip.sourceFree, error) &&
         library.Find("zip_source_keep", zip.sourceKeep, error) &&
         library.Find("zip_source_open", zip.sourceOpen, error) &&
         library.Find("zip_source_read", zip.sourceRead, error) &&
         library.Find("zip_source_close", zip.sourceClose, error) &&
         library.Find("zip_open_from_source", zip.openFromSource, error) &&
         library.Find("zip_discard", zip.discard, error) &&
         library.Find("zip_close", zip.close, error) &&
         library.Find("zip_get_num_entries", zip.getNumEntries, error) &&
         library.Find("zip_get_name", zip.getName, error) &&
         library.Find("zip_fopen_index", zip.fopenIndex, error) &&
         library.Find("zip_fread", zip.fread, error) &&
         library.Find("zip_fclose", zip.fclose, error) &&
         library.Find("zip_file_add", zip.fileAdd, error) &&
         library.Find("zip_file_set_mtime", zip.fileSetMtime, error);
}

}  // namespace

const ZipLibrary& Zip() {
  static const ZipLibrary zip = OpenFunctions(kLibraryName, "The archive library", Bind);
  return zip;
}

}  // namespace mm
