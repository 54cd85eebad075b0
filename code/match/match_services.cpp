#include "code/match/match_services.h"

MATCH_SERVICES match_services;

void match_services_reset() { match_services = MATCH_SERVICES{}; }
