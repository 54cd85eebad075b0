// The history chain file made in one pass and written a piece at a time.
#include "code/careers/chain_bytes.h"

#include <cstring>

#include "platform/files.h"

CHAIN_BYTES::CHAIN_BYTES(const char* path) : path_(path ? path : "") {}

CHAIN_BYTES::~CHAIN_BYTES() = default;

void CHAIN_BYTES::add(const std::vector<HISTORY_ROW>& records, int32_t* first, int32_t* last) {
  if (records.empty()) return;
  if (!file_) {
    file_ = std::make_unique<platform::AtomicFileWriter>(path_);
    piece_ = std::make_unique_for_overwrite<uint8_t[]>(PIECE + NODE);
  }
  *first = static_cast<int32_t>(sent_ + static_cast<int64_t>(held_));
  for (size_t i = 0; i < records.size(); ++i) {
    const int64_t offset = sent_ + static_cast<int64_t>(held_);
    // The node is the record, then the offset of the next, low byte first.
    uint8_t* node = piece_.get() + held_;
    std::memcpy(node, &records[i], sizeof(HISTORY_ROW));
    const auto next = static_cast<uint32_t>(i + 1 < records.size() ? static_cast<int32_t>(offset + NODE) : -1);
    for (size_t b = 0; b < 4; ++b) node[sizeof(HISTORY_ROW) + b] = static_cast<uint8_t>(next >> (8 * b));
    held_ += NODE;
    *last = static_cast<int32_t>(offset);
    if (held_ >= PIECE) send_piece();
  }
}

void CHAIN_BYTES::send_piece() {
  file_->write(piece_.get(), held_);
  sent_ += static_cast<int64_t>(held_);
  held_ = 0;
}

bool CHAIN_BYTES::write() {
  if (!file_) return !platform::path_exists(path_) || platform::remove_file(path_);
  send_piece();
  const bool written = file_->finish();
  file_.reset();
  return written;
}
