// Seeds of the readers of the game's own files: the language database, archives, record chains.
#include <cstdint>
#include <string>

#include "framework/file_llist.h"
#include "framework/zipdir.h"
#include "tests/fuzz/make_seeds/seed_makers.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"
#include "tests/support/test_env.h"

namespace fuzz {

// One control byte (the language asked for), then the database.
void make_language_seeds(SEED_WRITER& writer) {
  const std::string source = language_probe_source();
  writer.add("probes", std::string(1, '\x02') + language_database(source));
  writer.add("probes-swapped", std::string(1, '\x03') + language_database(source, true));
  std::string version2 = source;
  version2.replace(0, std::string("version 1").size(), "version 2");
  writer.add("probes-version2", std::string(1, '\x05') + language_database(version2));
  writer.add("english-only", std::string(1, '\x00') +
                                 language_database("languages en\nkey Changing Language\nkey <%d - goals> goals\n"));
}

}  // namespace fuzz

namespace fuzz {
namespace {

std::string le32(uint32_t value) {
  std::string out;
  for (int i = 0; i < 4; ++i) out += static_cast<char>(value >> (8 * i));
  return out;
}

// An archive with a few entries, made with the archive writer.
std::string make_archive(const std::string& path, int version) {
  const std::pair<const char*, std::string> entries[] = {
      {"index.dat", std::string("index") + std::string(300, '\0') + "end"},
      {"news.dat", std::string(500, 'n') + "ABCABC" + std::string(40, '\x90')},
      {"eng.lng", std::string(2, '\x81') + "names"},
      {"empty.dat", ""},
  };
  for (const auto& [name, bytes] : entries) {
    ZIP_HANDLE* handle = zopen(path.c_str(), name, ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, version);
    if (!handle) return "";
    zwrite(bytes.data(), 1, static_cast<int32_t>(bytes.size()), handle);
    if (zclose(&handle) != 0) return "";
  }
  return read_file(path);
}

// The same archive in the older form with 250 slots (versions 1 and 2): offsets move down.
std::string older_form(const std::string& archive) {
  const size_t shift = (1000 - 250) * 268;
  std::string out = archive.substr(0, 12 + 250 * 268) + archive.substr(12 + 1000 * 268);
  out[0] = static_cast<char>(archive[0] - 2);
  const int32_t count = static_cast<uint8_t>(archive[8]);
  for (int32_t k = 0; k < count; ++k) {
    size_t at = 12 + static_cast<size_t>(k) * 268;
    uint32_t offset = 0;
    for (int i = 0; i < 4; ++i) offset |= static_cast<uint32_t>(static_cast<uint8_t>(out[at + i])) << (8 * i);
    out.replace(at, 4, le32(static_cast<uint32_t>(offset - shift)));
  }
  return out;
}

}  // namespace

// 24 control bytes (extract everything, no cut, reading steps), then the short form.
void make_archive_seeds(SEED_WRITER& writer) {
  test::TempFolder folder;
  std::string control(24, '\0');
  control[0] = 2;
  for (size_t i = 5; i < control.size(); ++i) control[i] = static_cast<char>(i * 37);
  const std::string plain = make_archive(folder.file("plain.sav"), ZIP_VERSION_PLAIN);
  const std::string packed = make_archive(folder.file("packed.sav"), ZIP_VERSION_PACKED);
  if (plain.empty() || packed.empty()) return writer.fail("the seed archives could not be written");
  writer.add("plain", control + archive_shorten(plain));
  writer.add("packed", control + archive_shorten(packed));
  writer.add("plain-version1", control + archive_shorten(older_form(plain)));
  control[0] = 6;  // append packed
  writer.add("packed-version2", control + archive_shorten(older_form(packed)));
}

// Record size, first, last, operations, then a chain file made by the chain writer.
void make_record_chain_seeds(SEED_WRITER& writer) {
  test::TempFolder folder;
  const std::string path = folder.file("chains.tmp");
  const int32_t size = 12;
  FILE_LLIST chains(path.c_str(), size);
  int32_t first[2] = {-1, -1}, last[2] = {-1, -1};
  for (int k = 0; k < 5; ++k) {
    std::string record(size, static_cast<char>('a' + k));
    chains.add_node(&first[k % 2], &last[k % 2], record.data());
  }
  const std::string file = read_file(path);
  auto seed = [&](int32_t f, int32_t l, uint8_t ops) {
    return std::string(1, static_cast<char>(size - 1)) + le32(static_cast<uint32_t>(f)) +
           le32(static_cast<uint32_t>(l)) + static_cast<char>(ops) + file;
  };
  writer.add("two-chains", seed(first[0], last[0], 0x00 | 1 << 2 | 2 << 4 | 0 << 6));
  writer.add("second-chain", seed(first[1], last[1], 0x03 | 0 << 2 | 1 << 4 | 3 << 6));
  writer.add("emptied", seed(first[0], -1, 0x01 | 0 << 2 | 3 << 4));
  writer.add("new-chain", seed(-1, -1, 0x00 | 1 << 2 | 2 << 4 | 1 << 6));
}

}  // namespace fuzz
