#pragma once
// The network for tests: a settings file that keeps every socket of the game on the loopback
// address (127.0.0.1 is the one address, the broadcast address and the peer) at a free port, and a
// second process of the same test program to play the other PC.
#include <string>
#include <vector>

#include "tests/support/raw_peer.h"
#include "tests/support/test_env.h"

namespace test {

// Points KZ_SETTINGS at a settings file of its own: NetworkAddress and NetworkBroadcast 127.0.0.1,
// NetworkPort a free port, plus any further "Key=Value" lines. Undone at the end.
class ScopedLoopbackNetwork {
 public:
  explicit ScopedLoopbackNetwork(const std::vector<std::string>& extra_lines = {});
  // The same with a given port (a second PC of a test that finds the first at its port).
  ScopedLoopbackNetwork(int port, const std::vector<std::string>& extra_lines);
  ScopedLoopbackNetwork(const ScopedLoopbackNetwork&) = delete;
  ScopedLoopbackNetwork& operator=(const ScopedLoopbackNetwork&) = delete;
  int port() const { return port_; }
  const std::string& settings_path() const { return settings_path_; }

 private:
  TempFolder folder_;
  int port_;
  std::string settings_path_;
  ScopedEnv settings_env_;
};

// The running test program started again, running only the named test (disabled tests included)
// with extra "NAME=value" environment entries; it inherits KZ_SETTINGS. Killed at the end when it
// is still running.
class PeerProcess {
 public:
  PeerProcess(const std::string& test_name, const std::vector<std::string>& environment);
  ~PeerProcess();
  PeerProcess(const PeerProcess&) = delete;
  PeerProcess& operator=(const PeerProcess&) = delete;
  bool started() const { return pid_ > 0; }
  // Waits for the end of the process: its exit status (0 when the peer's test passed), -1 when it
  // did not end normally.
  int wait();
  // True once the process has ended (without waiting); wait() then gives its status.
  bool finished();
  // The peer's standard output and error, after wait.
  const std::string& output() const { return output_; }

 private:
  int status_ = -2;
  TempFolder folder_;
  std::string output_file_;
  std::string output_;
  int pid_ = -1;
};

// True in the process started by PeerProcess (the variable KZ_TEST_PEER is set).
bool is_peer_process();

// The user of a joined PC: window events for the next message pump of the joined PC's loop, which
// pumps by itself (a test steps it from the loop's idle wait).
void press_at(int x, int y);
void release_button();

}  // namespace test
