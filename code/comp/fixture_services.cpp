// The one set of services the fixture calendar asks of its neighbours, empty until each module
// fills in its entries.
#include "code/comp/fixture_services.h"

FIXTURE_SERVICES fixture_services;
