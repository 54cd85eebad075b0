// The host nations of a competition through the tournament hosts' entry.
#include "code/national/host_country.h"

#include "code/database/db_world_records.h"
#include "code/national/national_services.h"

void HOST_COUNTRY::get_hosts(const CLUB_COMP* competition, int32_t* host, int32_t* co_host) {
  int32_t a = -1, b = -1;
  if (competition && national_services.tournament_hosts) national_services.tournament_hosts(competition->id, &a, &b);
  if (host) *host = a;
  if (co_host) *co_host = b;
}
