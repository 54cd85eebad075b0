// A whole history chain file made in one pass and put in place at once: each chain's records one
// after another, every node the record and the offset of the next (-1 after the last), as the chain
// file lays out a chain written in one piece. A new game's imported histories and the conversion of
// an old file are written this way, the finished file taking the old one's place. The file goes out
// in pieces as it is made, so only one piece is held in memory.
#pragma once
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "code/careers/records.h"

namespace platform {
class AtomicFileWriter;
}

class CHAIN_BYTES {
 public:
  // The file to be made at `path` (its temporary file beside it is made at the first record).
  explicit CHAIN_BYTES(const char* path);
  ~CHAIN_BYTES();
  // Appends the records as one chain and gives its first and last node offsets (both left as
  // they were for no records).
  void add(const std::vector<HISTORY_ROW>& records, int32_t* first, int32_t* last);
  // Puts the file in the place of the one at the path; true when done (also when nothing was
  // added and no file is needed). A file not written leaves the old one as it was.
  bool write();

 private:
  static constexpr size_t NODE = sizeof(HISTORY_ROW) + 4;
  // The bytes held before they go out together.
  static constexpr size_t PIECE = size_t{1} << 20;
  void send_piece();

  std::string path_;
  std::unique_ptr<platform::AtomicFileWriter> file_;
  std::unique_ptr<uint8_t[]> piece_;  // room for a piece and one node more
  size_t held_ = 0;                    // the bytes of the piece made so far
  int64_t sent_ = 0;  // the bytes before the piece's first
};
