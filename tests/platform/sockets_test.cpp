// The machine's address list: which interface addresses it keeps and their broadcast addresses.
#include <gtest/gtest.h>

#include <cstring>

#include "platform/sockets.h"

namespace {

TEST(LocalInterfaces, EntriesAndBroadcastAddresses) {
  struct CASE {
    uint8_t address[4];
    bool has_mask;
    uint8_t mask[4];
    bool has_broadcast;
    uint8_t broadcast[4];
    bool kept;
    uint8_t expected[4];
  } cases[] = {
      {{192, 168, 1, 5}, true, {255, 255, 255, 0}, false, {}, true, {192, 168, 1, 255}},
      {{10, 1, 2, 3}, true, {255, 0, 0, 0}, false, {}, true, {10, 255, 255, 255}},
      {{10, 1, 2, 3}, true, {255, 0, 0, 0}, true, {10, 1, 2, 255}, true, {10, 1, 2, 255}},
      {{172, 16, 4, 9}, false, {}, false, {}, true, {172, 16, 4, 9}},
      {{0, 0, 0, 0}, true, {255, 255, 255, 0}, false, {}, false, {}},
      {{127, 0, 0, 1}, true, {255, 0, 0, 0}, false, {}, false, {}},
      {{127, 1, 2, 3}, false, {}, false, {}, false, {}},
  };
  for (const CASE& c : cases) {
    SCOPED_TRACE(int(c.address[0]));
    platform::LOCAL_INTERFACE entry;
    bool kept = platform::interface_entry(c.address, c.has_mask ? c.mask : nullptr,
                                          c.has_broadcast ? c.broadcast : nullptr, entry);
    ASSERT_EQ(kept, c.kept);
    if (!kept) continue;
    EXPECT_EQ(std::memcmp(entry.address, c.address, 4), 0);
    EXPECT_EQ(std::memcmp(entry.broadcast, c.expected, 4), 0);
  }
  // The machine's own list holds only such entries.
  platform::LOCAL_INTERFACE found[20];
  int count = platform::list_local_interfaces(found, 20);
  ASSERT_GE(count, 0);
  ASSERT_LE(count, 20);
  for (int i = 0; i < count; ++i) {
    platform::LOCAL_INTERFACE again;
    EXPECT_TRUE(platform::interface_entry(found[i].address, nullptr, found[i].broadcast, again));
  }
}

}  // namespace
