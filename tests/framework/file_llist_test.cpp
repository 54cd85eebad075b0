// Chains of records in one file: new chains, emptied chains reused, owners sharing a file, damaged
// chains refused, files cut inside a node, failed writes leaving a chain as it was, a scope
// keeping the file open writing what separate calls write (also over a file of many blocks whose
// reads the scope keeps), chains read across the file's blocks, and appends to chains that are only
// added to.
#include "framework/file_llist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "framework/byte_list.h"
#include "tests/support/test_env.h"

namespace {

constexpr int32_t record_size = 6;
constexpr int32_t node = record_size + 4;

std::string le32(int32_t value) {
  std::string bytes(4, '\0');
  for (int i = 0; i < 4; ++i) bytes[i] = static_cast<char>(static_cast<uint32_t>(value) >> (8 * i));
  return bytes;
}

// The file image of nodes given as (record, next offset).
std::string nodes(const std::vector<std::pair<std::string, int32_t>>& items) {
  std::string image;
  for (const auto& [record, next] : items) image += record + le32(next);
  return image;
}

std::vector<std::string> records_of(BYTE_LIST* list) {
  std::vector<std::string> records;
  if (!list) return records;
  for (BYTE_LIST_NODE* item = list->head; item; item = item->next) {
    records.emplace_back(reinterpret_cast<char*>(item->data), item->length);
  }
  delete list;
  return records;
}

void fill_list(BYTE_LIST& list, const std::vector<std::string>& records) {
  for (const std::string& record : records) list.append(record.data(), record_size);
}

struct Chain {
  int32_t first = -1;
  int32_t last = -1;
};

class FileLlistTest : public ::testing::Test {
 protected:
  void SetUp() override { test::take_message_boxes(); }
  std::string path() const { return folder_.file("club history.tmp"); }
  std::vector<std::string> read(FILE_LLIST& chains, const Chain& chain) {
    return records_of(chains.get_nodes(chain.first, chain.last));
  }
  test::TempFolder folder_;
};

TEST_F(FileLlistTest, NewChainBySinglesOrByListLaysNodesOneAfterAnother) {
  for (bool as_list : {false, true}) {
    SCOPED_TRACE(as_list);
    test::write_file(path(), "");
    FILE_LLIST chains(path().c_str(), record_size);
    Chain chain;
    if (as_list) {
      BYTE_LIST list;
      fill_list(list, {"rec-00", "rec-01", "rec-02"});
      ASSERT_EQ(chains.add_node(&chain.first, &chain.last, &list), 1);
    } else {
      for (const char* record : {"rec-00", "rec-01", "rec-02"}) {
        ASSERT_EQ(chains.add_node(&chain.first, &chain.last, record), 1);
      }
    }
    EXPECT_EQ(chain.first, 0);
    EXPECT_EQ(chain.last, 2 * node);
    EXPECT_EQ(test::read_file(path()), nodes({{"rec-00", node}, {"rec-01", 2 * node}, {"rec-02", -1}}));
    EXPECT_EQ(read(chains, chain), (std::vector<std::string>{"rec-00", "rec-01", "rec-02"}));
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

TEST_F(FileLlistTest, EmptiedChainsReuseTheirNodes) {
  // Five old nodes; singles overwrite them in place and keep the spares linked.
  test::write_file(path(), "");
  FILE_LLIST chains(path().c_str(), record_size);
  Chain chain;
  BYTE_LIST old;
  fill_list(old, {"old-00", "old-01", "old-02", "old-03", "old-04"});
  ASSERT_EQ(chains.add_node(&chain.first, &chain.last, &old), 1);
  chains.empty_chain(&chain.first, &chain.last);
  EXPECT_EQ(chain.first, 0);
  EXPECT_EQ(chain.last, -1);
  EXPECT_EQ(chains.get_nodes(chain.first, chain.last), nullptr);
  ASSERT_EQ(chains.add_node(&chain.first, &chain.last, "new-00"), 1);
  ASSERT_EQ(chains.add_node(&chain.first, &chain.last, "new-01"), 1);
  EXPECT_EQ(chain.last, node);
  EXPECT_EQ(read(chains, chain), (std::vector<std::string>{"new-00", "new-01"}));
  ASSERT_EQ(chains.add_node(&chain.first, &chain.last, "new-02"), 1);
  EXPECT_EQ(chain.last, 2 * node);
  EXPECT_EQ(test::take_message_boxes().size(), 0u);

  // A list into the emptied chain: two nodes reused (the older spares no longer linked), the
  // third appended at the end of the file,
  // and the list gives up its first record.
  chains.empty_chain(&chain.first, &chain.last);
  BYTE_LIST list;
  fill_list(list, {"lst-00", "lst-01", "lst-02"});
  ASSERT_EQ(chains.add_node(&chain.first, &chain.last, &list), 1);
  EXPECT_EQ(list.count, 2);
  EXPECT_EQ(chain.last, 5 * node);
  EXPECT_EQ(test::read_file(path()),
            nodes({{"lst-00", node}, {"lst-01", 5 * node}, {"new-02", 3 * node}, {"old-03", 4 * node},
                   {"old-04", -1}, {"lst-02", -1}}));
  EXPECT_EQ(read(chains, chain), (std::vector<std::string>{"lst-00", "lst-01", "lst-02"}));
}

TEST_F(FileLlistTest, OwnersShareOneFile) {
  FILE_LLIST chains(path().c_str(), record_size);
  Chain a, b;
  for (int i = 0; i < 3; ++i) {
    ASSERT_EQ(chains.add_node(&a.first, &a.last, ("a-rec" + std::to_string(i)).c_str()), 1);
    ASSERT_EQ(chains.add_node(&b.first, &b.last, ("b-rec" + std::to_string(i)).c_str()), 1);
  }
  EXPECT_EQ(read(chains, a), (std::vector<std::string>{"a-rec0", "a-rec1", "a-rec2"}));
  EXPECT_EQ(read(chains, b), (std::vector<std::string>{"b-rec0", "b-rec1", "b-rec2"}));
  // One record read alone even when its next offset points further.
  EXPECT_EQ(read(chains, {a.first, a.first}), (std::vector<std::string>{"a-rec0"}));
  EXPECT_EQ(chains.get_nodes(a.first, -1), nullptr);
}

// Adds to two files in turn read only their own file: in one file an emptied chain's first node
// still links to a spare, in the other the node at the same offset links elsewhere, so an add
// that read what a call to the other file had read would reuse the wrong node.
TEST_F(FileLlistTest, AddsToTwoFilesInTurnReadOnlyTheirOwnFile) {
  const std::string other_path = folder_.file("other history.tmp");
  FILE_LLIST emptied(path().c_str(), record_size), shared(other_path.c_str(), record_size);
  Chain a, x, y;
  BYTE_LIST list;
  fill_list(list, {"a-old0", "a-old1", "a-old2"});
  ASSERT_EQ(emptied.add_node(&a.first, &a.last, &list), 1);
  for (const char* record : {"x-rec0", "y-rec0", "x-rec1", "y-rec1"}) {
    Chain& chain = record[0] == 'x' ? x : y;
    ASSERT_EQ(shared.add_node(&chain.first, &chain.last, record), 1);
  }
  emptied.empty_chain(&a.first, &a.last);
  ASSERT_EQ(emptied.add_node(&a.first, &a.last, "a-new0"), 1);
  ASSERT_EQ(emptied.add_node(&a.first, &a.last, "a-new1"), 1);
  EXPECT_EQ(test::read_file(path()), nodes({{"a-new0", node}, {"a-new1", 2 * node}, {"a-old2", -1}}));
  EXPECT_EQ(test::read_file(other_path),
            nodes({{"x-rec0", 2 * node}, {"y-rec0", 3 * node}, {"x-rec1", -1}, {"y-rec1", -1}}));
  EXPECT_EQ(read(emptied, a), (std::vector<std::string>{"a-new0", "a-new1"}));
  EXPECT_EQ(read(shared, y), (std::vector<std::string>{"y-rec0", "y-rec1"}));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// Scopes on two files one after the other, each file longer than the blocks a handle keeps: the
// second scope's handle reads its own file, not the blocks or the length the first one kept.
TEST_F(FileLlistTest, AScopeAfterAnotherOnAnotherFileReadsOnlyItsOwnFile) {
  const std::vector<std::pair<std::string, int32_t>> filler(420, {"filler", -1});
  auto with_filler = [&](std::vector<std::pair<std::string, int32_t>> items) {
    items.insert(items.end(), filler.begin(), filler.end());
    return items;
  };
  const std::string other_path = folder_.file("other history.tmp");
  test::write_file(other_path, nodes(with_filler({{"x-rec0", 2 * node}, {"y-rec0", 3 * node}, {"x-rec1", -1}, {"y-rec1", -1}})));
  test::write_file(path(), nodes(with_filler({{"a-old0", node}, {"a-old1", 2 * node}, {"a-old2", -1}})));
  FILE_LLIST emptied(path().c_str(), record_size), shared(other_path.c_str(), record_size);
  Chain a{0, -1}, x{0, 2 * node};
  const int32_t end = (4 + 420) * node;
  {
    FILE_LLIST::KEEP_OPEN scope(&shared);
    ASSERT_EQ(shared.add_node(&x.first, &x.last, "x-rec2"), 1);
  }
  {
    FILE_LLIST::KEEP_OPEN scope(&emptied);
    ASSERT_EQ(emptied.add_node(&a.first, &a.last, "a-new0"), 1);
    ASSERT_EQ(emptied.add_node(&a.first, &a.last, "a-new1"), 1);
  }
  EXPECT_EQ(test::read_file(path()), nodes(with_filler({{"a-new0", node}, {"a-new1", 2 * node}, {"a-old2", -1}})));
  auto shared_image = with_filler({{"x-rec0", 2 * node}, {"y-rec0", 3 * node}, {"x-rec1", end}, {"y-rec1", -1}});
  shared_image.push_back({"x-rec2", -1});
  EXPECT_EQ(test::read_file(other_path), nodes(shared_image));
  EXPECT_EQ(read(emptied, a), (std::vector<std::string>{"a-new0", "a-new1"}));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// Damaged files: a loop or an offset outside the file ends with a box, never a hang.
TEST_F(FileLlistTest, DamagedChainsAreRefused) {
  struct Case {
    const char* what;
    std::string image;
    Chain chain;
  };
  const Case cases[] = {
      {"loop that never reaches last", nodes({{"rec-00", node}, {"rec-01", 0}}), {0, 5 * node}},
      {"self loop", nodes({{"rec-00", 0}}), {0, node}},
      {"next outside the file", nodes({{"rec-00", 40 * node}}), {0, node}},
      {"next negative", nodes({{"rec-00", -7}}), {0, node}},
      {"first outside the file", nodes({{"rec-00", -1}}), {3 * node, 3 * node}},
      {"cut node", nodes({{"rec-00", node}, {"rec-01", -1}}).substr(0, node + 3), {0, node}},
      {"ends before last", nodes({{"rec-00", -1}, {"rec-01", -1}}), {0, node}},
      {"next inside a node", nodes({{"rec-00", node + 2}, {"rec-01", -1}}), {0, node}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    test::write_file(path(), c.image);
    FILE_LLIST chains(path().c_str(), record_size);
    EXPECT_EQ(chains.get_nodes(c.chain.first, c.chain.last), nullptr);
    std::vector<std::string> boxes = test::take_message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Disk I/O Error"), std::string::npos) << boxes[0];
  }
  // Adding after a last node that is not on the chain (or to a chain with no first), or into a
  // spare node that is not a free node of the file, changes nothing, whether one record or a list
  // is added.
  struct AddCase {
    const char* what;
    std::string image;
    Chain chain;
    int line, list_line;  // of the debug line, adding one record and adding a list
    const char* message;
  };
  const char* const seek_last = "FILE_LLIST::add_node() : Cannot seek to last offset";
  const char* const seek_spare = "FILE_LLIST::add_node() : Could not seek to next record";
  const char* const seek_first = "FILE_LLIST::add_node() : Cannot seek to first node";
  const AddCase adds[] = {
      {"last outside", nodes({{"rec-00", -1}}), {0, 9 * node}, 168, 419, seek_last},
      {"last not on the chain", nodes({{"rec-00", -1}, {"rec-01", -1}}), {0, node}, 168, 419,
       seek_last},
      {"last without a first", nodes({{"rec-00", -1}}), {-1, 0}, 168, 419, seek_last},
      {"spare outside", nodes({{"rec-00", 9 * node}}), {0, 0}, 188, 439, seek_spare},
      {"spare is last", nodes({{"rec-00", 0}}), {0, 0}, 188, 439, seek_spare},
      {"spare inside a node", nodes({{"rec-00", node + 2}, {"rec-01", -1}}), {0, 0}, 188, 439,
       seek_spare},
      {"spare is on the chain", nodes({{"rec-00", node}, {"rec-01", 0}}), {0, node}, 188, 439,
       seek_spare},
      {"first outside", nodes({{"rec-00", -1}}), {9 * node, -1}, 134, 374, seek_first},
      {"first inside a node", nodes({{"rec-00", -1}}), {2, -1}, 134, 374, seek_first},
  };
  for (const AddCase& c : adds) {
    for (bool as_list : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (as_list ? " (list)" : ""));
      test::write_file(path(), c.image);
      FILE_LLIST chains(path().c_str(), record_size);
      Chain chain = c.chain;
      BYTE_LIST list;
      fill_list(list, {"new-00", "new-01"});
      EXPECT_EQ(as_list ? chains.add_node(&chain.first, &chain.last, &list)
                        : chains.add_node(&chain.first, &chain.last, "new-00"),
                0);
      EXPECT_EQ(chain.first, c.chain.first);
      EXPECT_EQ(chain.last, c.chain.last);
      EXPECT_EQ(list.count, 2);
      EXPECT_EQ(test::read_file(path()), c.image);
      std::vector<std::string> boxes = test::take_message_boxes();
      ASSERT_EQ(boxes.size(), 1u);
      EXPECT_NE(boxes[0].find("Disk Space Error"), std::string::npos) << boxes[0];
      std::string debug = "file_llist.cpp " + std::to_string(as_list ? c.list_line : c.line) +
                          " (" + c.message + ")";
      EXPECT_NE(boxes[0].find(debug), std::string::npos) << boxes[0];
    }
  }
}

// A file cut inside a node (a partly written end) takes new nodes on the next node boundary, so
// that every record added can be read back, whether a chain starts there or grows into it.
TEST_F(FileLlistTest, AFileCutInsideANodeGrowsFromTheNextNodeBoundary) {
  const std::string cut_file = nodes({{"rec-00", -1}}) + "cut";
  for (bool new_chain : {true, false}) {
    for (bool as_list : {false, true}) {
      SCOPED_TRACE(std::string(new_chain ? "new chain" : "after the last node") +
                   (as_list ? " (list)" : ""));
      test::write_file(path(), cut_file);
      FILE_LLIST chains(path().c_str(), record_size);
      Chain chain = new_chain ? Chain{} : Chain{0, 0};
      BYTE_LIST list;
      fill_list(list, {"new-00", "new-01"});
      ASSERT_EQ(as_list ? chains.add_node(&chain.first, &chain.last, &list)
                        : chains.add_node(&chain.first, &chain.last, "new-00"),
                1);
      std::vector<std::string> expected = {"new-00", "new-01"};
      if (!as_list) expected.pop_back();
      if (!new_chain) expected.insert(expected.begin(), "rec-00");
      EXPECT_EQ(chain.first, new_chain ? 2 * node : 0);
      EXPECT_EQ(chain.last, (as_list ? 3 : 2) * node);
      EXPECT_EQ(test::read_file(path()).substr(node, node), "cut" + std::string(node - 3, '\0'));
      EXPECT_EQ(read(chains, chain), expected);
      // The chain grows on from there, and one emptied and filled again reads back too.
      ASSERT_EQ(chains.add_node(&chain.first, &chain.last, "end-00"), 1);
      expected.push_back("end-00");
      EXPECT_EQ(read(chains, chain), expected);
      chains.empty_chain(&chain.first, &chain.last);
      BYTE_LIST again;
      fill_list(again, {"agn-00", "agn-01", "agn-02", "agn-03", "agn-04"});
      ASSERT_EQ(chains.add_node(&chain.first, &chain.last, &again), 1);
      EXPECT_EQ(read(chains, chain),
                (std::vector<std::string>{"agn-00", "agn-01", "agn-02", "agn-03", "agn-04"}));
      EXPECT_TRUE(test::take_message_boxes().empty());
    }
  }
}

// A list into an emptied chain that fails after its first record is written keeps every record:
// the chain still reads as emptied and the list still holds the first record.
TEST_F(FileLlistTest, AFailedListIntoAnEmptiedChainKeepsItsFirstRecord) {
  test::write_file(path(), nodes({{"old-00", 9 * node}}));
  FILE_LLIST chains(path().c_str(), record_size);
  Chain chain{0, -1};
  BYTE_LIST list;
  fill_list(list, {"lst-00", "lst-01"});
  EXPECT_EQ(chains.add_node(&chain.first, &chain.last, &list), 0);
  EXPECT_EQ(chain.last, -1);
  ASSERT_EQ(list.count, 2);
  EXPECT_EQ(std::string(reinterpret_cast<char*>(list.head->data), record_size), "lst-00");
  EXPECT_EQ(test::take_message_boxes().size(), 1u);
}

// A file that cannot be opened or written leaves the chain as it was, with its titled box.
TEST_F(FileLlistTest, FailedWritesLeaveTheChainAsItWas) {
  struct Case {
    const char* what;
    std::string path;
    const char* debug;
  };
  const Case cases[] = {
      {"no such folder", folder_.file("missing/x.tmp"),
       "v3.9.65 file_llist.cpp 88 (FILE_LLIST::add_node() : Cannot append to file)"},
      {"full disk", "/dev/full",
       "v3.9.65 file_llist.cpp 101 (FILE_LLIST::add_node() : Cannot write record)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FILE_LLIST chains(c.path.c_str(), record_size);
    Chain chain;
    EXPECT_EQ(chains.add_node(&chain.first, &chain.last, "rec-00"), 0);
    EXPECT_EQ(chain.first, -1);
    EXPECT_EQ(chain.last, -1);
    std::vector<std::string> boxes = test::take_message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find(c.debug), std::string::npos) << boxes[0];
  }
  FILE_LLIST missing(folder_.file("missing/x.tmp").c_str(), record_size);
  EXPECT_EQ(missing.get_nodes(0, 0), nullptr);
  std::vector<std::string> boxes = test::take_message_boxes();
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_NE(boxes[0].find("Disk I/O Error"), std::string::npos);
  EXPECT_NE(boxes[0].find("554 (FILE_LLIST::get_nodes() : Could not open file)"), std::string::npos);
}

// The same adds with and without a scope that keeps the file open give the same file and chains,
// and inside the scope every add is in the file at once: a new file made by the first add, singles
// and lists, a chain started by a list (the file it lengthens is where the next add goes on), an
// emptied chain reused, owners in turn, and a damaged chain refused with the next add still written.
TEST_F(FileLlistTest, AddsInAKeepOpenScopeWriteWhatSeparateCallsWrite) {
  struct RUN {
    std::string image;
    std::vector<std::vector<std::string>> chains;
  };
  auto run = [&](bool keep) {
    std::remove(path().c_str());
    FILE_LLIST chains(path().c_str(), record_size);
    std::optional<FILE_LLIST::KEEP_OPEN> scope;
    if (keep) scope.emplace(&chains);
    Chain a, b, c, damaged{0, 7};
    RUN seen;
    auto step = [&](int added) {
      EXPECT_EQ(added, 1);
      seen.chains.push_back(read(chains, a));
      seen.chains.push_back(read(chains, b));
      seen.image += test::read_file(path()) + "|";
    };
    step(chains.add_node(&a.first, &a.last, "a-rec0"));
    step(chains.add_node(&b.first, &b.last, "b-rec0"));
    BYTE_LIST list;
    fill_list(list, {"a-lst0", "a-lst1", "a-lst2"});
    step(chains.add_node(&a.first, &a.last, &list));
    BYTE_LIST started;
    fill_list(started, {"c-lst0", "c-lst1"});
    step(chains.add_node(&c.first, &c.last, &started));
    chains.empty_chain(&a.first, &a.last);
    step(chains.add_node(&a.first, &a.last, "a-new0"));
    step(chains.add_node(&a.first, &a.last, "a-new1"));
    EXPECT_EQ(chains.add_node(&damaged.first, &damaged.last, "bad-00"), 0);
    step(chains.add_node(&b.first, &b.last, "b-rec1"));
    EXPECT_EQ(test::take_message_boxes().size(), 1u);
    scope.reset();
    step(chains.add_node(&b.first, &b.last, "b-rec2"));
    return seen;
  };
  const RUN apart = run(false);
  const RUN kept = run(true);
  EXPECT_EQ(kept.image, apart.image);
  EXPECT_EQ(kept.chains, apart.chains);
  EXPECT_EQ(apart.chains.back(), (std::vector<std::string>{"b-rec0", "b-rec1", "b-rec2"}));
}

// Inside a scope the adds wait in memory until a reader comes: a long run of adds by many owners in
// turn (more links into old nodes than wait at once), the file's new end read back before it is
// written, an emptied chain reused and a list added, with one chain read half way, leave the same
// file and chains as calls made apart.
TEST_F(FileLlistTest, AddsThatWaitInAScopeLeaveWhatSeparateCallsLeave) {
  constexpr int owners = 90;
  auto run = [&](bool keep) {
    std::remove(path().c_str());
    FILE_LLIST chains(path().c_str(), record_size);
    std::vector<Chain> chain(owners);
    std::vector<std::vector<std::string>> seen;
    {
      std::optional<FILE_LLIST::KEEP_OPEN> scope;
      if (keep) scope.emplace(&chains);
      for (int round = 0; round < 3; ++round) {
        for (int o = 0; o < owners; ++o) {
          char record[record_size + 1];
          std::snprintf(record, sizeof record, "%02d-r%02d", o, round);
          EXPECT_EQ(chains.add_node(&chain[o].first, &chain[o].last, record), 1);
          if (o == 7) {
            EXPECT_EQ(chains.add_node(&chain[o].first, &chain[o].last, "07-aga"), 1);
          }
        }
        if (round == 1) {
          seen.push_back(read(chains, chain[5]));
          chains.empty_chain(&chain[3].first, &chain[3].last);
          BYTE_LIST list;
          fill_list(list, {"03-lst", "03-ls2"});
          EXPECT_EQ(chains.add_node(&chain[3].first, &chain[3].last, &list), 1);
        }
      }
    }
    for (const Chain& c : chain) seen.push_back(read(chains, c));
    seen.push_back({test::read_file(path())});
    return seen;
  };
  const auto apart = run(false);
  EXPECT_EQ(run(true), apart);
  EXPECT_EQ(apart[1 + 3], (std::vector<std::string>{"03-lst", "03-ls2", "03-r02"}));
  EXPECT_TRUE(test::take_message_boxes().empty());
}

// A scope over a file of many blocks, whose chain walks read again blocks the scope has read and
// written: owners adding in turn (nodes straddling blocks), an emptied chain's nodes reused (written
// into blocks read before), a chain read back half way (what waits goes out) and a damaged chain
// refused (the handle given up and opened again) leave the same file and chains as calls made apart.
TEST_F(FileLlistTest, AScopeOverManyBlocksLeavesWhatSeparateCallsLeave) {
  constexpr int32_t size = 1000;
  constexpr int owners = 6;
  auto record = [](int owner, int n) {
    std::string r(static_cast<size_t>(size), static_cast<char>('a' + owner));
    r.replace(0, 3, std::to_string(100 + n));
    return r;
  };
  auto run = [&](bool keep) {
    std::remove(path().c_str());
    FILE_LLIST chains(path().c_str(), size);
    std::vector<Chain> chain(owners);
    std::vector<std::vector<std::string>> seen;
    {
      std::optional<FILE_LLIST::KEEP_OPEN> scope;
      if (keep) scope.emplace(&chains);
      for (int n = 0; n < 12; ++n) {
        for (int o = 0; o < owners; ++o) {
          if ((n + o) % 5 == 4) continue;  // uneven turns
          EXPECT_EQ(chains.add_node(&chain[o].first, &chain[o].last, record(o, n).data()), 1);
        }
        if (n == 4) chains.empty_chain(&chain[2].first, &chain[2].last);
        if (n == 7) seen.push_back(records_of(chains.get_nodes(chain[1].first, chain[1].last)));
        if (n == 9) {
          Chain damaged{0, 7};
          EXPECT_EQ(chains.add_node(&damaged.first, &damaged.last, record(0, n).data()), 0);
        }
      }
    }
    for (const Chain& c : chain) seen.push_back(records_of(chains.get_nodes(c.first, c.last)));
    seen.push_back({test::read_file(path())});
    return seen;
  };
  const auto apart = run(false);
  EXPECT_EQ(run(true), apart);
  EXPECT_EQ(apart[1 + 2].size(), 6u) << "the emptied chain holds what was added after";
  EXPECT_EQ(test::take_message_boxes().size(), 2u);
}

// Owners adding in turn lay their nodes through the file, so a chain's reads jump forwards and back
// across the file's blocks; with nodes smaller than a block, straddling block boundaries and larger
// than a block, every chain reads back as written, also one node alone and after the file grew.
TEST_F(FileLlistTest, ChainsReadBackAcrossTheFilesBlocks) {
  for (int32_t size : {6, 1000, 4093, 5000}) {
    SCOPED_TRACE(size);
    std::remove(path().c_str());
    FILE_LLIST chains(path().c_str(), size);
    auto record = [size](int owner, int n) {
      std::string r(static_cast<size_t>(size), static_cast<char>('a' + owner));
      r.replace(0, std::min<size_t>(r.size(), 3), std::to_string(100 + n).substr(0, r.size()));
      r.back() = static_cast<char>('0' + n % 10);
      return r;
    };
    Chain owners[3];
    std::vector<std::string> expected[3];
    for (int n = 0; n < 12; ++n) {
      for (int o = 0; o < 3; ++o) {
        if ((n + o) % 4 == 3) continue;  // uneven turns: the gaps between a chain's nodes differ
        expected[o].push_back(record(o, n));
        ASSERT_EQ(chains.add_node(&owners[o].first, &owners[o].last, expected[o].back().data()), 1);
      }
      if (n == 5 || n == 11)
        for (int o = 0; o < 3; ++o) {
          auto list = records_of(chains.get_nodes(owners[o].first, owners[o].last));
          EXPECT_EQ(list, expected[o]) << o;
        }
    }
    auto alone = records_of(chains.get_nodes(owners[1].last, owners[1].last));
    EXPECT_EQ(alone, std::vector<std::string>{expected[1].back()});
  }
  EXPECT_TRUE(test::take_message_boxes().empty());
}

}  // namespace

// An owner that only adds to its chains (or forgets them) appends without reading the file: new
// chains, owners in turn, a file cut inside a node and a chain that grows into it, with and
// without a scope that keeps the file open, leave the same file and chains as add_node leaves.
TEST_F(FileLlistTest, AppendsToChainsOnlyAddedToWriteWhatAddsWrite) {
  auto run = [&](bool append, bool keep) {
    test::write_file(path(), nodes({{"old-00", -1}}) + "cut");
    FILE_LLIST chains(path().c_str(), record_size);
    std::vector<std::string> seen;
    {
      std::optional<FILE_LLIST::KEEP_OPEN> scope;
      if (keep) scope.emplace(&chains);
      Chain owners[3] = {{0, 0}, {}, {}};
      for (int n = 0; n < 5; ++n)
        for (int o = 0; o < 3; ++o) {
          if ((n + o) % 3 == 2) continue;
          char record[record_size + 1];
          std::snprintf(record, sizeof record, "%d-r%03d", o, n);
          Chain& c = owners[o];
          EXPECT_EQ(append ? chains.append_node(&c.first, &c.last, record) : chains.add_node(&c.first, &c.last, record), 1);
        }
      for (const Chain& c : owners) {
        const std::vector<std::string> records = read(chains, c);
        seen.insert(seen.end(), records.begin(), records.end());
        seen.push_back(std::to_string(c.first) + "-" + std::to_string(c.last));
      }
    }
    seen.push_back(test::read_file(path()));
    return seen;
  };
  const auto added = run(false, false);
  for (bool keep : {false, true}) EXPECT_EQ(run(true, keep), added) << keep;
  EXPECT_EQ(added.front(), "old-00");
  EXPECT_TRUE(test::take_message_boxes().empty());

  // The last node's next offset is not read: a spare node linked after it is not reused (add_node
  // would write into it), the new node goes at the end of the file.
  const std::string spare = nodes({{"rec-00", node}, {"spr-01", -1}});
  test::write_file(path(), spare);
  FILE_LLIST chains(path().c_str(), record_size);
  Chain chain{0, 0};
  ASSERT_EQ(chains.append_node(&chain.first, &chain.last, "new-00"), 1);
  EXPECT_EQ(chain.last, 2 * node);
  EXPECT_EQ(test::read_file(path()), nodes({{"rec-00", 2 * node}, {"spr-01", -1}, {"new-00", -1}}));

  // Ends that are not whole nodes of the file are refused with the box, nothing written.
  for (const Chain& bad : {Chain{0, 9 * node}, Chain{2, 0}, Chain{-1, 0}}) {
    test::write_file(path(), spare);
    Chain c = bad;
    EXPECT_EQ(chains.append_node(&c.first, &c.last, "new-00"), 0);
    EXPECT_EQ(c.first, bad.first);
    EXPECT_EQ(c.last, bad.last);
    EXPECT_EQ(test::read_file(path()), spare);
    std::vector<std::string> boxes = test::take_message_boxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("Cannot seek to last offset"), std::string::npos) << boxes[0];
  }
}
