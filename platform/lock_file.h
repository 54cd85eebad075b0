#pragma once
// The single-instance guard: an exclusive lock on a file, held for the life of the process and
// released by the system when the process ends, however it ends.
#include <string>

namespace platform {

class LockFile {
 public:
  LockFile() = default;
  ~LockFile();
  LockFile(const LockFile&) = delete;
  LockFile& operator=(const LockFile&) = delete;

  // Takes the lock; false when another process holds it (or the file cannot be made).
  bool acquire(const std::string& path);
  void release();
  bool held() const { return descriptor_ >= 0; }

 private:
  int descriptor_ = -1;
};

// The lock file of the game on this machine: $KZ_LOCK_FILE when set, else a file of this user in
// the system's temporary folder.
std::string default_lock_path();

}  // namespace platform
