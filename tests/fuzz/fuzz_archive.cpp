// Archives (saved games, quick-start games, packed databases): open an entry, read it in pieces,
// seek, extract every entry into a scratch folder and append a new entry. Oracles: nothing is
// written outside the extraction folder; a refused seek leaves the position, and the reading goes
// on from there; an append that is refused leaves the archive's bytes as they were; an entry that
// was appended reads back as written.
//
// Input: four control bytes (piece sizes and seek targets, the append's storage version, whether
// to cut the file), a 32-bit cut length, then the archive in its short form (see
// fuzz::archive_expand): the directory's slots in use without the empty ones that fill it up.
#include <cstring>
#include <string>
#include <vector>

#include "framework/zipdir.h"
#include "tests/fuzz/support/fuzz_fixtures.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string box, out, archive;
std::vector<std::string> scratch_names, box_names;

// After a refused seek the handle reads on from where it stood: the same bytes as a fresh handle
// gives there.
void check_reads_on(const std::string& name, ZIP_HANDLE* handle, int32_t at) {
  ZIP_HANDLE* fresh = zopen(archive.c_str(), name.c_str(), ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, 0);
  FUZZ_CHECK(fresh != nullptr);
  std::vector<uint8_t> skipped(static_cast<size_t>(at) + 1), expected(16), got(16);
  FUZZ_CHECK(at == 0 || zread(skipped.data(), 1, at, fresh) == at);
  const int32_t wanted = zread(expected.data(), 1, 16, fresh);
  FUZZ_CHECK(zread(got.data(), 1, 16, handle) == wanted);
  FUZZ_CHECK(std::memcmp(got.data(), expected.data(), static_cast<size_t>(wanted)) == 0);
  zclose(&fresh);
}

// Reads an entry in pieces, moving about with seeks, and checks the handle's answers.
void read_entry(const std::string& name, fuzz::INPUT& control) {
  ZIP_HANDLE* handle = zopen(archive.c_str(), name.c_str(), ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, 0);
  if (!handle) return;
  std::vector<uint8_t> buffer(70000);
  for (int step = 0; step < 6; ++step) {
    const uint8_t c = control.byte();
    const int32_t piece = 1 + c * 257;
    const int32_t before = ztell(handle);
    FUZZ_CHECK(before >= 0);
    const int32_t got = zread(buffer.data(), 1, piece, handle);
    FUZZ_CHECK(got >= 0 && got <= piece);
    if (!zerror(handle)) FUZZ_CHECK(ztell(handle) == before + got);
    const int32_t target = static_cast<int32_t>(control.u16()) - 1000;
    const int32_t at = ztell(handle);
    if (zseek(handle, target, c % 3) != 0) {
      FUZZ_CHECK(ztell(handle) == at);
      check_reads_on(name, handle, at);
    }
  }
  zread(buffer.data(), 7, 9000, handle);
  zclose(&handle);
  FUZZ_CHECK(handle == nullptr);
}

void check_nothing_outside() {
  FUZZ_CHECK(fuzz::folder_names(fuzz::scratch()) == scratch_names);
  FUZZ_CHECK(fuzz::folder_names(box) == box_names);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_archive");
  box = fuzz::scratch_path("box");
  out = box + "/out";
  archive = box + "/game.sav";
  fuzz::fresh_folder(out);
  fuzz::write_file(archive, "");
  scratch_names = fuzz::folder_names(fuzz::scratch());
  box_names = fuzz::folder_names(box);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    const size_t head = size < 24 ? size : 24;
    fuzz::INPUT in(data, head);
    fuzz::INPUT rest(data + head, size - head);
    const uint8_t flags = in.byte();
    const uint32_t cut = in.u32();
    std::string image = fuzz::archive_expand(rest.rest());
    if ((flags & 1) && !image.empty()) image.resize(cut % image.size());
    fuzz::fresh_folder(out);
    fuzz::write_file(archive, image);

    zipdir_archive_type(archive.c_str());
    const std::vector<std::string> names = fuzz::archive_entry_names(image);
    for (size_t k = 0; k < names.size() && k < 3; ++k) read_entry(names[k], in);
    read_entry("missing.dat", in);
    zipdir_size_matching(archive.c_str(), "*");
    zipdir_extract_matching(archive.c_str(), out.c_str(), (flags & 2) ? "*" : "*.dat");
    check_nothing_outside();

    // Append a new entry; a refused one leaves the bytes as they were.
    const int version = (flags & 4) ? ZIP_VERSION_PACKED : ZIP_VERSION_PLAIN;
    const std::string before = fuzz::read_file(archive);
    const std::string added = image.substr(0, 3000) + std::string(300, 'x');
    ZIP_HANDLE* handle = zopen(archive.c_str(), "added.dat", ZIP_MODE_APPEND, ZIP_TYPE_SAVED_GAME, version);
    if (!handle) {
      FUZZ_CHECK(fuzz::read_file(archive) == before);
      return;
    }
    const int32_t written = zwrite(added.data(), 1, static_cast<int32_t>(added.size()), handle);
    if (zclose(&handle) != 0 || written != static_cast<int32_t>(added.size())) return;
    ZIP_HANDLE* reader = zopen(archive.c_str(), "added.dat", ZIP_MODE_READ, ZIP_TYPE_SAVED_GAME, 0);
    FUZZ_CHECK(reader != nullptr);
    std::string back(added.size() + 1, '\0');
    FUZZ_CHECK(zread(back.data(), 1, static_cast<int32_t>(back.size()), reader) ==
               static_cast<int32_t>(added.size()));
    back.resize(added.size());
    FUZZ_CHECK(back == added);
    zclose(&reader);
    check_nothing_outside();
  });
  return 0;
}
