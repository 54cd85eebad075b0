// The settings file (edited by hand, or left damaged by another program): every key the game reads,
// the network settings taken from it, and a setting written back. Oracles: the network settings
// keep their ranges and a terminated password; a value that is set reads back as set, and every
// other key reads as before.
#include <string>

#include "framework/tcpip.h"
#include "platform/settings.h"
#include "tests/fuzz/support/fuzz_support.h"

namespace {

std::string path;
const char* const keys[] = {"Location", "NetworkPort", "NetworkAddress", "NetworkBroadcast",
                            "NetworkSendWait", "NetworkJoinPassword", "networkport", ""};

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzz::init("fuzz_settings");
  path = platform::settings_path();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::run(fuzz::FATAL::finding, [&] {
    fuzz::write_file(path, data, size);
    const NETWORK_SETTINGS settings = network_settings_read();
    FUZZ_CHECK(settings.port > 0 && settings.port < 65536);
    FUZZ_CHECK(settings.send_wait_ms >= 0 && settings.send_wait_ms <= 600000);
    bool terminated = false;
    for (char c : settings.join_password) terminated = terminated || c == 0;
    FUZZ_CHECK(terminated);

    std::string before[sizeof(keys) / sizeof(keys[0])];
    for (size_t k = 0; k < sizeof(keys) / sizeof(keys[0]); ++k) before[k] = platform::settings_get(keys[k], "-");
    if (!platform::settings_set("NetworkSendWait", "250")) return;
    FUZZ_CHECK(platform::settings_get("NetworkSendWait", "") == "250");
    FUZZ_CHECK(network_settings_read().send_wait_ms == 250);
    for (size_t k = 0; k < sizeof(keys) / sizeof(keys[0]); ++k) {
      if (std::string(keys[k]) == "NetworkSendWait") continue;
      FUZZ_CHECK(platform::settings_get(keys[k], "-") == before[k]);
    }
  });
  return 0;
}
