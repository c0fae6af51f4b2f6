#pragma once

#include <atomic>
#include <filesystem>

#include "platform/job_thread.h"

namespace mm {

// Folds a shared database's journal back into its file on a thread of its own, through a
// connection of its own, once a commit has left the journal at least so many pages long. SQLite
// would fold it in the commit that filled it, and a fold ends by syncing the file to the disk,
// which a busy disk can take a tenth of a second over. A commit made while a fold is under way
// has the journal folded again after it. A fold that fails leaves the journal as it is, for the
// fold after the next commit, as SQLite's own does. A journal folded whole is started afresh here
// too, cut back to `journalBytes`, for the start of a journal is synced to the disk as well.
class JournalFolder {
 public:
  JournalFolder(std::filesystem::path file, int pages, int journalBytes);
  JournalFolder(const JournalFolder&) = delete;
  JournalFolder& operator=(const JournalFolder&) = delete;
  // Waits for the fold under way, which must end before the database's last connection closes.
  ~JournalFolder();

  // Told after each commit, with the journal's length in pages.
  void Committed(int journalPages);

 private:
  void FoldUnlessStopping();

  const std::filesystem::path _file;
  const int _pages;
  const int _journalBytes;
  // Set while a fold waits for the thread, so that commits meanwhile ask for no more; cleared as
  // the fold starts, so that a commit made during it asks for the next.
  std::atomic<bool> _isAsked = false;
  std::atomic<bool> _isStopping = false;
  // Last, so that it ends first, finishing the fold under way while the rest is still there.
  JobThread _thread;
};

}  // namespace mm
