// A whole history chain file made in memory and written at once: each chain's records one after
// another, every node the record and the offset of the next (-1 after the last), as the chain file
// lays out a chain written in one piece. A new game's imported histories and the conversion of an
// old file are written this way, the finished file taking the old one's place.
#pragma once
#include <cstdint>
#include <vector>

#include "code/careers/records.h"

class CHAIN_BYTES {
 public:
  // Appends the records as one chain and gives its first and last node offsets (both left as
  // they were for no records).
  void add(const std::vector<HISTORY_ROW>& records, int32_t* first, int32_t* last);
  // Writes the file to a temporary name beside `path` and renames it over `path`; true when done
  // (also when nothing was added and no file is needed).
  bool write(const char* path) const;

 private:
  std::vector<uint8_t> bytes_;
};
