/*
 * Spawns the server program beside the assets folder with its output on a pipe, reads the address
 * from that, and on destruction terminates the process and waits for it.
 */
#include "tests/support/server_process.h"

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include "platform/platform.h"
#include "platform/strings.h"

namespace mm {

ServerProcess::ServerProcess(const std::string& dataDir) {
  int output[2];
  if (pipe(output) != 0) return;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, output[1], STDOUT_FILENO);
  const std::string program = FindAssetsDir().parent_path() / "merrymaze-server";
  const char* args[] = {program.c_str(), "--port", "0", "--data-dir", dataDir.c_str(), nullptr};
  posix_spawn(&_pid, args[0], &actions, nullptr, const_cast<char**>(args), environ);
  posix_spawn_file_actions_destroy(&actions);
  // With the parent's write end closed, a server that exits silently ends the read below instead
  // of blocking it forever.
  close(output[1]);

  // The server's first line ends with its address.
  char greeting[100] = "";
  if (read(output[0], greeting, sizeof greeting - 1) > 0) url = SplitWords(greeting).back();
  close(output[0]);
}

ServerProcess::~ServerProcess() {
  // A pid of 0 would make `kill` signal this process's whole group.
  if (_pid <= 0) return;
  kill(_pid, SIGTERM);
  waitpid(_pid, nullptr, 0);
}

}  // namespace mm
