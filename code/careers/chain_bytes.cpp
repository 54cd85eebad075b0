// The history chain file made in memory and written in one go.
#include "code/careers/chain_bytes.h"

#include <cstring>

#include "platform/files.h"

void CHAIN_BYTES::add(const std::vector<HISTORY_ROW>& records, int32_t* first, int32_t* last) {
  if (records.empty()) return;
  constexpr size_t NODE = sizeof(HISTORY_ROW) + 4;
  *first = static_cast<int32_t>(bytes_.size());
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t at = bytes_.size();
    bytes_.resize(at + NODE);
    std::memcpy(&bytes_[at], &records[i], sizeof(HISTORY_ROW));
    const auto next = static_cast<uint32_t>(i + 1 < records.size() ? static_cast<int32_t>(at + NODE) : -1);
    for (size_t b = 0; b < 4; ++b) bytes_[at + sizeof(HISTORY_ROW) + b] = static_cast<uint8_t>(next >> (8 * b));
    *last = static_cast<int32_t>(at);
  }
}

bool CHAIN_BYTES::write(const char* path) const {
  if (bytes_.empty()) return !platform::path_exists(path) || platform::remove_file(path);
  return platform::write_file_atomically(path, bytes_.data(), bytes_.size());
}
