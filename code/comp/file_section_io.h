#pragma once
// One walk over a section of a competition's working file for both directions: each call moves
// a value's bytes to or from the file, and the first short read or failed write stops every later
// move (ok() then stays false). A reader also knows how many bytes the file still holds, so that
// a stored count can be checked before anything is allocated for it.
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>

class FILE_SECTION_IO {
 public:
  FILE_SECTION_IO(std::FILE* file, bool reading) : file_(file), reading_(reading) {
    if (!reading_) return;
    const long here = std::ftell(file_);
    if (here >= 0 && std::fseek(file_, 0, SEEK_END) == 0) size_ = std::ftell(file_);
    if (here < 0 || size_ < 0 || std::fseek(file_, here, SEEK_SET) != 0) ok_ = false;
  }
  bool reading() const { return reading_; }
  bool ok() const { return ok_; }
  void fail() { ok_ = false; }
  std::FILE* file() const { return file_; }
  template <class T>
  void value(T& v) {
    bytes(&v, sizeof v);
  }
  void bytes(void* data, size_t size) {
    if (!ok_ || size == 0) return;
    ok_ = reading_ ? std::fread(data, 1, size, file_) == size : std::fwrite(data, 1, size, file_) == size;
  }
  // Reading: fails unless `count` records of `size` bytes can still be in the file (a negative
  // count never can). Writing: always true.
  bool fits(int64_t count, size_t size) {
    if (!reading_ || !ok_) return ok_;
    const long here = std::ftell(file_);
    if (count < 0 || here < 0 || count * static_cast<int64_t>(size) > static_cast<int64_t>(size_ - here)) ok_ = false;
    return ok_;
  }
  // Reading: `array` gets `count` zeroed elements (one when `count` is 0) once `count` records of
  // `stored` bytes can still be in the file; false, with the walk failed, when they cannot or
  // memory runs out.
  template <class T>
  bool allocate(T*& array, int64_t count, size_t stored = sizeof(T)) {
    if (!fits(count, stored)) return false;
    array = static_cast<T*>(std::calloc(static_cast<size_t>(count > 0 ? count : 1), sizeof(T)));
    if (!array) ok_ = false;
    return ok_;
  }
  // Reading: passes over `size` bytes that must be there.
  void skip(size_t size) {
    if (!ok_ || size == 0 || !fits(1, size)) return;
    ok_ = std::fseek(file_, static_cast<long>(size), SEEK_CUR) == 0;
  }

 private:
  std::FILE* file_;
  bool reading_;
  bool ok_ = true;
  long size_ = 0;
};
