// Saving and loading speed of the archive container and the record chains: packs a folder shaped
// like a saved game's working files (plain and run-length packed), extracts it again, and grows
// and reads the chains of many owners in one history file. Prints the figures.
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "framework/zipdir.h"
#include "platform/files.h"

namespace {

double seconds_since(std::chrono::steady_clock::time_point start) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Records with runs of zero bytes among varied ones, as game tables have.
std::vector<uint8_t> table_bytes(size_t length, uint32_t seed) {
  std::vector<uint8_t> bytes(length);
  for (size_t i = 0; i < length; ++i) {
    seed = seed * 1664525u + 1013904223u;
    bytes[i] = i % 64 < 24 ? 0 : static_cast<uint8_t>(seed >> 24);
  }
  return bytes;
}

void bench_archive(const std::string& root, int version) {
  std::string source = root + "/source";
  std::string target = root + "/target" + std::to_string(version);
  platform::make_folders(source);
  platform::make_folders(target);
  int64_t total = 0;
  for (int i = 0; i < 60; ++i) {
    std::vector<uint8_t> bytes = table_bytes(static_cast<size_t>(50000 + i * 15000), i);
    platform::write_file_atomically(source + "/table" + std::to_string(i) + ".tmp", bytes.data(),
                                    bytes.size());
    total += static_cast<int64_t>(bytes.size());
  }
  std::string archive = root + "/game" + std::to_string(version) + ".sav";
  auto start = std::chrono::steady_clock::now();
  int packed = zipdir_pack_matching(archive.c_str(), source.c_str(), "*.tmp", ZIP_TYPE_SAVED_GAME,
                                    version);
  double pack_time = seconds_since(start);
  start = std::chrono::steady_clock::now();
  int extracted = zipdir_extract_matching(archive.c_str(), target.c_str(), "*.tmp");
  double extract_time = seconds_since(start);
  double megabytes = static_cast<double>(total) / 1e6;
  std::printf("archive version %d: %.1f MB in 60 entries, archive %.1f MB; pack %.3f s (%.0f MB/s),"
              " extract %.3f s (%.0f MB/s)%s\n",
              version, megabytes, static_cast<double>(platform::file_size(archive)) / 1e6,
              pack_time, megabytes / pack_time, extract_time, megabytes / extract_time,
              packed && extracted ? "" : " FAILED");
}

void bench_chains(const std::string& root) {
  constexpr int owners = 500;
  constexpr int seasons = 20;
  constexpr int32_t record_size = 619;
  FILE_LLIST chains((root + "/comp records history.tmp").c_str(), record_size);
  std::vector<int32_t> first(owners, -1);
  std::vector<int32_t> last(owners, -1);
  std::vector<uint8_t> record(record_size, 7);
  auto start = std::chrono::steady_clock::now();
  for (int season = 0; season < seasons; ++season) {
    for (int owner = 0; owner < owners; ++owner) chains.add_node(&first[owner], &last[owner], record.data());
  }
  double add_time = seconds_since(start);
  start = std::chrono::steady_clock::now();
  int64_t read = 0;
  for (int owner = 0; owner < owners; ++owner) {
    BYTE_LIST* list = chains.get_nodes(first[owner], last[owner]);
    read += list ? list->count : 0;
    delete list;
  }
  double read_time = seconds_since(start);
  std::printf("record chains: %d records added in %.3f s (%.0f a second); %lld read back in %.3f s\n",
              owners * seasons, add_time, owners * seasons / add_time, static_cast<long long>(read),
              read_time);
}

}  // namespace

int main() {
  std::string root = platform::make_temp_folder("kzbench-archive-");
  bench_archive(root, ZIP_VERSION_PLAIN);
  bench_archive(root, ZIP_VERSION_PACKED);
  bench_chains(root);
  platform::remove_tree(root);
  return 0;
}
