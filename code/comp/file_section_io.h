#pragma once
// One walk over a section of a competition's working file for both directions: each call moves
// a value's bytes to or from the file, and the first short read or failed write stops every later
// move (ok() then stays false).
#include <cstddef>
#include <cstdio>

class FILE_SECTION_IO {
 public:
  FILE_SECTION_IO(std::FILE* file, bool reading) : file_(file), reading_(reading) {}
  bool reading() const { return reading_; }
  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  template <class T>
  void value(T& v) {
    bytes(&v, sizeof v);
  }
  void bytes(void* data, size_t size) {
    if (!ok_ || size == 0) return;
    ok_ = reading_ ? std::fread(data, 1, size, file_) == size : std::fwrite(data, 1, size, file_) == size;
  }

 private:
  std::FILE* file_;
  bool reading_;
  bool ok_ = true;
};
