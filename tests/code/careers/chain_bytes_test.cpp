// The history chain file made in one pass: chains laid out one after another with their links,
// across the pieces the file goes out in, read back by the chain file; no records, no file; a
// file that cannot be written leaves the old one.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "code/careers/chain_bytes.h"
#include "framework/byte_list.h"
#include "framework/file_llist.h"
#include "platform/files.h"
#include "tests/support/test_env.h"

namespace {

std::vector<HISTORY_ROW> rows(int count, int season) {
  std::vector<HISTORY_ROW> out(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) {
    out[static_cast<size_t>(i)].season = static_cast<int16_t>(season + i % 50);
    out[static_cast<size_t>(i)].club_id = i * 7 + season;
  }
  return out;
}

// The nodes of a chain written in one piece from `at`: each record and the offset of the next.
void lay_out(const std::vector<HISTORY_ROW>& records, std::string& file) {
  for (size_t i = 0; i < records.size(); ++i) {
    const size_t at = file.size();
    file.append(reinterpret_cast<const char*>(&records[i]), sizeof(HISTORY_ROW));
    const auto next = static_cast<uint32_t>(i + 1 < records.size() ? at + sizeof(HISTORY_ROW) + 4 : UINT32_MAX);
    for (int b = 0; b < 4; ++b) file.push_back(static_cast<char>(next >> (8 * b)));
  }
}

TEST(ChainBytes, ChainsAcrossThePiecesReadBackWithTheirOffsets) {
  test::TempFolder folder;
  const std::string path = folder.file("history.tmp");
  test::write_file(path, std::string("the old file"));
  // The first chain alone is longer than a piece (1 MiB): its links run across the piece's end.
  const std::vector<HISTORY_ROW> chains[] = {rows(30000, 1990), rows(3, 2001), {}, rows(1, 1995)};
  CHAIN_BYTES made(path.c_str());
  std::string expected;
  int32_t first[4], last[4];
  for (int c = 0; c < 4; ++c) {
    first[c] = last[c] = -7;
    made.add(chains[c], &first[c], &last[c]);
    if (chains[c].empty()) continue;
    EXPECT_EQ(first[c], static_cast<int32_t>(expected.size())) << c;
    lay_out(chains[c], expected);
    EXPECT_EQ(last[c], static_cast<int32_t>(expected.size() - sizeof(HISTORY_ROW) - 4)) << c;
  }
  EXPECT_EQ(first[2], -7) << "no records leave the offsets";
  EXPECT_EQ(test::read_file(path), "the old file") << "the old file stays until the new one is done";
  ASSERT_TRUE(made.write());
  EXPECT_EQ(test::read_file(path), expected);
  EXPECT_FALSE(platform::path_exists(path + ".new"));
  FILE_LLIST file(path.c_str(), sizeof(HISTORY_ROW));
  for (const int c : {1, 3}) {
    BYTE_LIST* nodes = file.get_nodes(first[c], last[c]);
    ASSERT_NE(nodes, nullptr) << c;
    size_t i = 0;
    for (const BYTE_LIST_NODE* n = nodes->head; n; n = n->next, ++i)
      EXPECT_EQ(std::memcmp(n->data, &chains[c][i], sizeof(HISTORY_ROW)), 0) << c << " " << i;
    EXPECT_EQ(i, chains[c].size()) << c;
    delete nodes;
  }
}

TEST(ChainBytes, NoRecordsRemoveTheFileAndAFileNotWrittenLeavesTheOldOne) {
  test::TempFolder folder;
  const std::string path = folder.file("history.tmp");
  test::write_file(path, std::string("old"));
  CHAIN_BYTES none(path.c_str());
  int32_t first = -1, last = -1;
  none.add({}, &first, &last);
  EXPECT_TRUE(none.write());
  EXPECT_FALSE(platform::path_exists(path));
  const std::string lost = folder.file("missing/history.tmp");
  {
    CHAIN_BYTES unwritable(lost.c_str());
    unwritable.add(rows(40000, 1990), &first, &last);
    EXPECT_FALSE(unwritable.write());
  }
  test::write_file(path, std::string("old"));
  {
    CHAIN_BYTES given_up(path.c_str());
    given_up.add(rows(30000, 1990), &first, &last);
  }
  EXPECT_EQ(test::read_file(path), "old") << "a file given up leaves the old one";
  EXPECT_FALSE(platform::path_exists(path + ".new"));
}

}  // namespace
