// A list of at most N values held in place: for a working list of a known bound that a call builds
// and drops, added to at the end and pruned the way a vector is, without a heap block. The values
// are trivially destructible. A value added to a full list is left out and reported as a fault:
// the callers' bounds rule it out.
#pragma once
#include <cstddef>
#include <new>
#include <type_traits>
#include <utility>

#include "framework/message_box.h"

template <class T, size_t N>
class INPLACE_LIST {
  static_assert(std::is_trivially_destructible_v<T>, "an in-place list drops its values unseen");

 public:
  INPLACE_LIST() = default;
  // `count` copies of the value.
  INPLACE_LIST(size_t count, const T& value) {
    for (size_t i = 0; i < count; ++i) push_back(value);
  }
  INPLACE_LIST(const INPLACE_LIST&) = delete;
  INPLACE_LIST& operator=(const INPLACE_LIST&) = delete;

  size_t size() const { return size_; }
  bool empty() const { return size_ == 0; }
  T* data() { return std::launder(reinterpret_cast<T*>(bytes_)); }
  const T* data() const { return std::launder(reinterpret_cast<const T*>(bytes_)); }
  T* begin() { return data(); }
  T* end() { return data() + size_; }
  const T* begin() const { return data(); }
  const T* end() const { return data() + size_; }
  T& operator[](size_t i) { return data()[i]; }
  const T& operator[](size_t i) const { return data()[i]; }

  template <class... ARGS>
  void emplace_back(ARGS&&... args) {
    if (size_ == N) {
      ERROR_REPORT();
      return;
    }
    new (bytes_ + size_ * sizeof(T)) T(std::forward<ARGS>(args)...);
    ++size_;
  }
  void push_back(const T& value) { emplace_back(value); }
  // The values of a range added at the end, in order.
  template <class RANGE>
  void append(const RANGE& values) {
    for (const T& value : values) push_back(value);
  }
  // The value at the place leaves; those after it move up one.
  void erase(T* at) {
    for (T* next = at + 1; next != end(); ++next) next[-1] = *next;
    --size_;
  }
  // The values past the first `count` leave.
  void truncate(size_t count) {
    if (count < size_) size_ = count;
  }
  // Every value equal to the given one leaves; the others keep their order.
  void remove(const T& value) {
    size_t kept = 0;
    for (size_t i = 0; i < size_; ++i)
      if (!(data()[i] == value)) data()[kept++] = data()[i];
    size_ = kept;
  }

 private:
  alignas(T) unsigned char bytes_[N * sizeof(T)];
  size_t size_ = 0;
};
