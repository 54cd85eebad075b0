// Reading a file at offsets over POSIX: one pread for the whole blocks a read touches, kept for
// the reads that follow in them; the length from fstat.
#include "platform/random_read_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace platform {

RandomReadFile::RandomReadFile(const char* path) {
  descriptor_ = path ? open(path, O_RDONLY | O_CLOEXEC) : -1;
  if (descriptor_ < 0) return;
  struct stat info {};
  if (fstat(descriptor_, &info) != 0) {
    close(descriptor_);
    descriptor_ = -1;
    return;
  }
  length_ = static_cast<int64_t>(info.st_size);
  if (info.st_blksize > 0) block_size_ = static_cast<int64_t>(info.st_blksize);
}

RandomReadFile::~RandomReadFile() {
  if (descriptor_ >= 0) close(descriptor_);
}

bool RandomReadFile::read_at(int64_t offset, void* out, size_t size) {
  if (descriptor_ < 0 || offset < 0) return false;
  const int64_t end = offset + static_cast<int64_t>(size);
  const int64_t window_end = window_start_ + static_cast<int64_t>(window_.size());
  if (offset < window_start_ || end > window_end) {
    const int64_t start = offset - offset % block_size_;
    const int64_t wanted = (end - start + block_size_ - 1) / block_size_ * block_size_;
    window_.resize(static_cast<size_t>(wanted));
    window_start_ = start;
    size_t got = 0;
    while (got < window_.size()) {
      const ssize_t n = pread(descriptor_, window_.data() + got, window_.size() - got, static_cast<off_t>(start) + static_cast<off_t>(got));
      if (n < 0 && errno == EINTR) continue;
      if (n <= 0) break;
      got += static_cast<size_t>(n);
    }
    window_.resize(got);
    if (end > window_start_ + static_cast<int64_t>(got)) return false;
  }
  if (size) std::memcpy(out, window_.data() + (offset - window_start_), size);
  return true;
}

}  // namespace platform
