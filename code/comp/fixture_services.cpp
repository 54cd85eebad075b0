#include "code/comp/fixture_services.h"

FIXTURE_SERVICES fixture_services;
