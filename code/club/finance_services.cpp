// The table of what the finances ask of modules built after them, holding its defaults until
// those modules fill it.
#include "code/club/finance_services.h"

FINANCE_SERVICES finance_services;
