// Writes to one open file held back in memory while a run of them goes on: the bytes wait in a few
// extents of adjoining bytes, and each extent goes out as one positioned write when it must make
// room, grows past its limit, or the run ends (flush). Records written one after another cost one
// write for the run in place of one each, and a run never writes part of a block it then writes
// again. A write that lands on waiting bytes replaces them, so the file ends as the writes, made
// one by one, would leave it. Whoever reads the file meanwhile lays the waiting bytes over what it
// read (overlay).
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <vector>

class GATHERED_WRITES {
 public:
  // At most `extents` extents wait at once, each of at most `bytes` bytes.
  GATHERED_WRITES(size_t extents, size_t bytes);

  // Takes the bytes written at `offset` of `file`. False when an extent written out to make room
  // fails (its bytes are dropped; these are still taken).
  bool write(std::FILE* file, int64_t offset, const void* data, size_t size);
  // Writes every waiting extent out to `file`; false when one fails. Nothing waits afterwards.
  bool flush(std::FILE* file);
  // Copies the waiting bytes that fall between `offset` and `offset + size` into `out`, which
  // holds the file's bytes from `offset`.
  void overlay(int64_t offset, void* out, size_t size) const;
  // Whether the file holds every waiting byte already (a check for writes also made straight
  // through): false at the first difference or a failed read.
  bool file_holds(std::FILE* file) const;
  bool empty() const;

 private:
  struct EXTENT {
    int64_t at = 0;
    std::vector<uint8_t> bytes;  // empty when the extent is free; kept for reuse
    uint64_t last_use = 0;

    int64_t end() const { return at + static_cast<int64_t>(bytes.size()); }
  };

  // The extent the write joins (it overlaps or touches it), else null.
  EXTENT* joined(int64_t from, int64_t to);
  // A free extent, the least recently written one written out to free it when none is.
  EXTENT* free_extent(std::FILE* file, bool& written);
  // Folds every other extent the first reaches into it, so that extents never overlap.
  void fold_into(EXTENT& into);
  static bool write_out(std::FILE* file, EXTENT& extent);

  std::vector<EXTENT> extents_;
  size_t most_bytes_;
  uint64_t uses_ = 0;
};
