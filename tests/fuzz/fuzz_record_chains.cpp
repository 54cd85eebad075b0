// Record chains inside a working file (damaged by a crash or a damaged save): adding records,
// adding a list, reading a chain back and emptying it. Oracles: an addition that reports success
// is the chain's new last record, after every record it held before; a refused one leaves the
// owner's first and last as they were; an emptied chain reads as empty.
//
// Input: one byte for the record size (1-40), the chain's first and last offsets (32-bit), one
// byte of operations (two bits each, four of them), then the chain file.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string chain_path;
int records_made = 0;

using RECORDS = std::vector<std::string>;

// The chain's records, or false when it cannot be read (a damaged chain).
bool read_chain(FILE_LLIST& chain, int32_t first, int32_t last, RECORDS& out) {
  out.clear();
  BYTE_LIST* list = chain.get_nodes(first, last);
  if (!list) return last == -1;
  for (BYTE_LIST_NODE* node = list->head; node; node = node->next)
    out.emplace_back(reinterpret_cast<const char*>(node->data), static_cast<size_t>(node->length));
  delete list;
  return true;
}

std::string new_record(int32_t size) {
  std::string record(static_cast<size_t>(size), '\0');
  for (int32_t i = 0; i < size; ++i) record[i] = static_cast<char>(records_made * 7 + i);
  ++records_made;
  return record;
}

// One operation; `known` tells whether `records` holds the chain as read before it.
void step(FILE_LLIST& chain, int op, int32_t& first, int32_t& last, RECORDS& records, bool& known) {
  const int32_t size = chain.record_size();
  const int32_t old_first = first, old_last = last;
  if (op == 0 || op == 1) {
    RECORDS added = {new_record(size)};
    int ok;
    if (op == 0) {
      ok = chain.add_node(&first, &last, added[0].data());
    } else {
      added.push_back(new_record(size));
      BYTE_LIST list;
      for (const std::string& r : added) list.append(r.data(), size);
      ok = chain.add_node(&first, &last, &list);
    }
    if (!ok) {
      FUZZ_CHECK(first == old_first && last == old_last);
      known = read_chain(chain, first, last, records) && known;
      return;
    }
    RECORDS after;
    FUZZ_CHECK(read_chain(chain, first, last, after));
    RECORDS expected = known ? records : RECORDS();
    expected.insert(expected.end(), added.begin(), added.end());
    if (known) FUZZ_CHECK(after == expected);
    // Whatever the chain held, the added records are its last ones.
    FUZZ_CHECK(after.size() >= added.size() &&
               std::equal(added.begin(), added.end(), after.end() - static_cast<long>(added.size())));
    records = after;
    known = true;
  } else if (op == 2) {
    chain.empty_chain(&first, &last);
    FUZZ_CHECK(last == -1);
    RECORDS after;
    FUZZ_CHECK(read_chain(chain, first, last, after) && after.empty());
    records.clear();
    known = true;
  } else {
    known = read_chain(chain, first, last, records);
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_record_chains");
  chain_path = fuzz::scratch_path("chains.tmp");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::INPUT in(data, size);
    const int32_t record_size = 1 + in.byte() % 40;
    int32_t first = static_cast<int32_t>(in.u32());
    int32_t last = static_cast<int32_t>(in.u32());
    const uint8_t ops = in.byte();
    fuzz::write_file(chain_path, in.rest());
    FILE_LLIST chain(chain_path.c_str(), record_size);
    RECORDS records;
    bool known = read_chain(chain, first, last, records);
    for (int k = 0; k < 4; ++k) step(chain, (ops >> (2 * k)) & 3, first, last, records, known);
  });
  return 0;
}
