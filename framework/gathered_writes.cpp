// Writes held back in extents of adjoining bytes and written out an extent at a time.
#include "framework/gathered_writes.h"

#include <algorithm>
#include <cstring>

#include "platform/files.h"

GATHERED_WRITES::GATHERED_WRITES(size_t extents, size_t bytes) : extents_(std::max<size_t>(extents, 1)), most_bytes_(bytes) {}

bool GATHERED_WRITES::write(std::FILE* file, int64_t offset, const void* data, size_t size) {
  const int64_t to = offset + static_cast<int64_t>(size);
  bool written = true;
  EXTENT* extent = joined(offset, to);
  if (!extent) {
    extent = free_extent(file, written);
    extent->at = offset;
  }
  if (offset < extent->at) {
    extent->bytes.insert(extent->bytes.begin(), static_cast<size_t>(extent->at - offset), 0);
    extent->at = offset;
  }
  if (to > extent->end()) extent->bytes.resize(static_cast<size_t>(to - extent->at));
  if (size > 0) std::memcpy(extent->bytes.data() + (offset - extent->at), data, size);
  fold_into(*extent);
  extent->last_use = ++uses_;
  if (extent->bytes.size() >= most_bytes_ && !write_out(file, *extent)) written = false;
  return written;
}

bool GATHERED_WRITES::flush(std::FILE* file) {
  bool written = true;
  for (EXTENT& extent : extents_)
    if (!extent.bytes.empty() && !write_out(file, extent)) written = false;
  return written;
}

void GATHERED_WRITES::overlay(int64_t offset, void* out, size_t size) const {
  const int64_t end = offset + static_cast<int64_t>(size);
  for (const EXTENT& extent : extents_) {
    const int64_t from = std::max(offset, extent.at), to = std::min(end, extent.end());
    if (extent.bytes.empty() || from >= to) continue;
    std::memcpy(static_cast<uint8_t*>(out) + (from - offset), extent.bytes.data() + (from - extent.at),
                static_cast<size_t>(to - from));
  }
}

bool GATHERED_WRITES::file_holds(std::FILE* file) const {
  std::vector<uint8_t> held;
  for (const EXTENT& extent : extents_) {
    if (extent.bytes.empty()) continue;
    held.resize(extent.bytes.size());
    if (platform::read_at(file, extent.at, held.data(), held.size()) != static_cast<int64_t>(held.size()) ||
        held != extent.bytes)
      return false;
  }
  return true;
}

bool GATHERED_WRITES::empty() const {
  return std::all_of(extents_.begin(), extents_.end(), [](const EXTENT& e) { return e.bytes.empty(); });
}

GATHERED_WRITES::EXTENT* GATHERED_WRITES::joined(int64_t from, int64_t to) {
  for (EXTENT& extent : extents_)
    if (!extent.bytes.empty() && from <= extent.end() && to >= extent.at) return &extent;
  return nullptr;
}

GATHERED_WRITES::EXTENT* GATHERED_WRITES::free_extent(std::FILE* file, bool& written) {
  EXTENT* oldest = &extents_.front();
  for (EXTENT& extent : extents_) {
    if (extent.bytes.empty()) return &extent;
    if (extent.last_use < oldest->last_use) oldest = &extent;
  }
  if (!write_out(file, *oldest)) written = false;
  return oldest;
}

// Only the bytes just written can reach another extent, and they are the newest: the other
// extent's bytes go under them.
void GATHERED_WRITES::fold_into(EXTENT& into) {
  for (bool folded = true; folded;) {
    folded = false;
    for (EXTENT& other : extents_) {
      if (&other == &into || other.bytes.empty() || other.at > into.end() || other.end() < into.at) continue;
      const int64_t from = std::min(into.at, other.at), to = std::max(into.end(), other.end());
      std::vector<uint8_t> bytes(static_cast<size_t>(to - from));
      std::memcpy(bytes.data() + (other.at - from), other.bytes.data(), other.bytes.size());
      std::memcpy(bytes.data() + (into.at - from), into.bytes.data(), into.bytes.size());
      into.at = from;
      into.bytes.swap(bytes);
      other.bytes.clear();
      folded = true;
    }
  }
}

bool GATHERED_WRITES::write_out(std::FILE* file, EXTENT& extent) {
  const bool written = platform::write_at(file, extent.at, extent.bytes.data(), extent.bytes.size());
  extent.bytes.clear();
  return written;
}
