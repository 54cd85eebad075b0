// Player slots, managers sharing a PC, and the local side of the network game.
#include <gtest/gtest.h>

#include "framework/network_message.h"
#include "framework/screen_message_kinds.h"
#include "framework/scrman.h"
#include "tests/support/fake_network.h"
#include "tests/support/screen_harness.h"

namespace {

MANAGER_ENTRY& slot_entry(int slot, int k = 0) { return screen_manager.slots[slot][k]; }

// A hosted network game with the fake session.
void host_with_fake_network() {
  test::FakeNetwork::reset();
  screen_manager.network = new test::FakeNetwork;
  screen_manager.network_game_active = 1;
}

std::vector<int32_t> finish_messages_sent() {
  std::vector<int32_t> players;
  for (const auto& m : test::FakeNetwork::sent())
    if (m.bytes.size() == 1 && m.bytes[0] == message_finish) players.push_back(m.player);
  return players;
}

TEST(PlayerSlots, RemovingTheLastManagerOfAPc) {
  test::ScreenHarness h;
  test::TestScreen main_screen, office;
  screen_manager.set_default_screen(main_screen.draw_callback(), main_screen.handle_callback(), 0,
                                    nullptr, nullptr, nullptr, 0);
  // Slot 0: a fresh manager-less entry showing the default screen.
  slot_entry(0).manager = 9;
  h.push(office);
  screen_manager.remove_manager(9, -1);
  EXPECT_EQ(screen_manager.entry_counts[0], 1);
  EXPECT_EQ(slot_entry(0).manager, 0);
  EXPECT_EQ(slot_entry(0).network_id, 0);
  ASSERT_NE(slot_entry(0).current, nullptr);
  EXPECT_EQ(slot_entry(0).current->draw, main_screen.draw_callback());
  EXPECT_EQ(office.leaves, 1);
  // A joined PC's slot: the PC is told to end its loop.
  host_with_fake_network();
  screen_manager.on_player_joined(2);
  int slot = 1;
  ASSERT_EQ(slot_entry(slot).network_id, 2);
  slot_entry(slot).manager = 10;
  screen_manager.remove_manager(10, -1);
  EXPECT_EQ(screen_manager.entry_counts[slot], 0);
  EXPECT_EQ(finish_messages_sent(), std::vector<int32_t>{2});
}

TEST(PlayerSlots, QueriesOfManagersWithoutAnEntry) {
  test::ScreenHarness h;
  EXPECT_EQ(screen_manager.is_manager_done(77), 1);
  EXPECT_EQ(screen_manager.is_manager_inactive(77), 1);
  EXPECT_EQ(screen_manager.find_player_of_manager(77), -1);
  EXPECT_EQ(screen_manager.find_player_of_manager(0), -1);
  screen_manager.set_manager_done(77, 0);  // nothing to set
  EXPECT_EQ(screen_manager.count_managers(), 1);
  EXPECT_EQ(screen_manager.count_inactive_players(), 15);
  EXPECT_EQ(screen_manager.swap_managers(77, 78), 0);
}

TEST(PlayerSlots, ManagersShareAPcInTurn) {
  test::ScreenHarness h;
  slot_entry(0).manager = 1;
  screen_manager.add_manager(nullptr, nullptr, 2);
  screen_manager.add_manager(nullptr, nullptr, 3);
  MANAGER_KEY keys[16];
  int16_t count = 0;
  screen_manager.get_managers(keys, count, 0);
  ASSERT_EQ(count, 3);
  EXPECT_EQ(keys[0], 1);
  EXPECT_EQ(slot_entry(0, 1).inactive, 1);
  EXPECT_EQ(slot_entry(0, 1).dirty, 0);
  // Waiting managers cannot be selected; one who takes part can.
  screen_manager.select_manager(2);
  EXPECT_EQ(slot_entry(0).manager, 1);
  for (int k = 1; k < 3; ++k) slot_entry(0, k).inactive = 0;
  EXPECT_EQ(screen_manager.count_waiting_managers(), 3);
  screen_manager.select_manager(2);
  EXPECT_EQ(slot_entry(0).manager, 2);
  EXPECT_EQ(slot_entry(0).dirty, 1);
  EXPECT_EQ(screen_manager.swap_managers(2, 3), 1);
  EXPECT_EQ(slot_entry(0).manager, 3);
  EXPECT_EQ(screen_manager.find_player_of_manager(1), 0);
  // A full PC takes no seventeenth manager.
  for (MANAGER_KEY m = 4; m <= 20; ++m) screen_manager.add_manager(nullptr, nullptr, m);
  EXPECT_EQ(screen_manager.entry_counts[0], 16);
  EXPECT_EQ(screen_manager.find_player_of_manager(17), -1);
}

TEST(PlayerSlots, AJoiningPcTakesTheFirstFreeSlot) {
  test::ScreenHarness h;
  host_with_fake_network();
  screen_manager.on_player_joined(2);
  screen_manager.on_player_joined(3);
  screen_manager.on_player_joined(4);
  ASSERT_EQ(slot_entry(3).network_id, 4);
  screen_manager.remove_manager(0, 1);  // the first joined PC leaves
  EXPECT_EQ(screen_manager.entry_counts[1], 0);
  screen_manager.on_player_joined(5);
  EXPECT_EQ(slot_entry(1).network_id, 5);
  EXPECT_EQ(slot_entry(1).display, screen_manager.mirror_display.get());
  // Without an active game, a session refuses new players.
  screen_manager.network_game_active = 0;
  screen_manager.on_player_joined(6);
  for (int s = 0; s < screen_player_slots; ++s) {
    if (screen_manager.entry_counts[s]) {
      EXPECT_NE(slot_entry(s).network_id, 6);
    }
  }
}

TEST(PlayerSlots, ShuttingTheNetworkGameDown) {
  test::ScreenHarness h;
  test::TestScreen local;
  h.push(local);
  host_with_fake_network();
  screen_manager.on_player_joined(2);  // a joined PC whose entry has no manager
  screen_manager.shutdown_network();
  EXPECT_EQ(screen_manager.entry_counts[1], 0);
  EXPECT_EQ(screen_manager.entry_counts[0], 1);
  EXPECT_EQ(slot_entry(0).current->draw, local.draw_callback());
  EXPECT_EQ(screen_manager.network_game_active, 0);
  EXPECT_FALSE(finish_messages_sent().empty());
  EXPECT_EQ(test::FakeNetwork::dropped(), std::vector<int32_t>{2});
}

TEST(PlayerSlots, ALostConnectionRemovesThePcsManagers) {
  test::ScreenHarness h;
  host_with_fake_network();
  screen_manager.on_player_joined(3);
  slot_entry(1).manager = 30;
  screen_manager.current_player = 1;
  screen_manager.add_manager(nullptr, nullptr, 31);
  screen_manager.current_player = 0;
  ASSERT_EQ(screen_manager.entry_counts[1], 2);
  screen_manager.on_player_left(3);
  EXPECT_EQ(screen_manager.entry_counts[1], 0);
  EXPECT_EQ(screen_manager.find_player_of_manager(31), -1);
  screen_manager.on_player_left(0);  // this PC is never lost
  EXPECT_EQ(screen_manager.entry_counts[0], 1);
}

}  // namespace
