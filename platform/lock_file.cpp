// The single-instance guard's exclusive file lock, and where its lock file lies by default.
#include "platform/lock_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include "platform/system.h"

namespace platform {

LockFile::~LockFile() { release(); }

bool LockFile::acquire(const std::string& path) {
  release();
  int descriptor = open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
  if (descriptor < 0) return false;
  if (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
    close(descriptor);
    return false;
  }
  descriptor_ = descriptor;
  return true;
}

void LockFile::release() {
  if (descriptor_ < 0) return;
  flock(descriptor_, LOCK_UN);
  close(descriptor_);
  descriptor_ = -1;
}

std::string default_lock_path() {
  const char* path = get_env("KZ_LOCK_FILE");
  if (path && *path) return path;
  const char* temp = get_env("TMPDIR");
  std::string folder = temp && *temp ? temp : "/tmp";
  return folder + "/tarvello-2001-02-" + std::to_string(getuid()) + ".lock";
}

}  // namespace platform
