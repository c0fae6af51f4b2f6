#pragma once

#include <span>

#include "core/data/stored_documents_read_ahead.h"

namespace mm {

// The stored records that the making of the logic services reads, each as the type that its
// service reads it as, to be read while the window opens.
std::span<const StoredRecordReader> RecordsReadAtStartUp();

}  // namespace mm
