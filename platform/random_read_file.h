// A file opened for reading at any offset: each read names its offset, so no seek is made, and
// reads that fall in the block read last are served from it without a system call.
#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace platform {

class RandomReadFile {
 public:
  explicit RandomReadFile(const char* path);
  ~RandomReadFile();
  RandomReadFile(const RandomReadFile&) = delete;
  RandomReadFile& operator=(const RandomReadFile&) = delete;

  bool is_open() const { return descriptor_ >= 0; }
  // The file's length in bytes when it was opened; -1 when it is not open.
  int64_t length() const { return length_; }
  // Reads `size` bytes from `offset` into `out`; false when they are not all there.
  bool read_at(int64_t offset, void* out, size_t size);

 private:
  int descriptor_ = -1;
  int64_t length_ = -1;
  int64_t block_size_ = 4096;
  // The bytes read last: whole blocks from `window_start_`.
  std::vector<unsigned char> window_;
  int64_t window_start_ = 0;
};

}  // namespace platform
