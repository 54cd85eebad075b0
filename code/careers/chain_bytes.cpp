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
    piece_.reserve(PIECE + NODE);
  }
  *first = static_cast<int32_t>(sent_ + static_cast<int64_t>(piece_.size()));
  for (size_t i = 0; i < records.size(); ++i) {
    const int64_t offset = sent_ + static_cast<int64_t>(piece_.size());
    // The node is made whole, then appended: nothing is written twice.
    uint8_t node[NODE];
    std::memcpy(node, &records[i], sizeof(HISTORY_ROW));
    const auto next = static_cast<uint32_t>(i + 1 < records.size() ? static_cast<int32_t>(offset + NODE) : -1);
    for (size_t b = 0; b < 4; ++b) node[sizeof(HISTORY_ROW) + b] = static_cast<uint8_t>(next >> (8 * b));
    piece_.insert(piece_.end(), node, node + NODE);
    *last = static_cast<int32_t>(offset);
    if (piece_.size() >= PIECE) send_piece();
  }
}

void CHAIN_BYTES::send_piece() {
  file_->write(piece_.data(), piece_.size());
  sent_ += static_cast<int64_t>(piece_.size());
  piece_.clear();
}

bool CHAIN_BYTES::write() {
  if (!file_) return !platform::path_exists(path_) || platform::remove_file(path_);
  send_piece();
  const bool written = file_->finish();
  file_.reset();
  return written;
}
