#pragma once
// A multi-byte value inside a byte-packed record. The value has no alignment of its own, so a
// reference or a pointer to it is valid wherever the record lies (a plain int16 at an odd offset
// of a packed record is not), while it reads and writes as the plain value.
template <typename T>
struct __attribute__((packed)) PACKED {
  T value;
  constexpr operator T() const { return value; }
  constexpr PACKED& operator=(T v) {
    value = v;
    return *this;
  }
};
