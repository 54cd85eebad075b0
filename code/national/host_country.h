// The host nations of an international competition, as the press stories ask for them. Until the
// host nations are kept, the answer comes from the tournament hosts' entry, else no host (-1).
#pragma once
#include <cstdint>

struct CLUB_COMP;

struct HOST_COUNTRY {
  // The ids of the competition's two host nations; -1 for each that is not set (and for none).
  static void get_hosts(const CLUB_COMP* competition, int32_t* host, int32_t* co_host);
};
