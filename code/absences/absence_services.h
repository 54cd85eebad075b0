#pragma once
// What the absences and the disputes ask of modules not built yet: the managers' fines and the
// free-transfer list. Each module fills in its entry when it is created and puts the default back
// (absence_services_reset) when it goes; every default answers as a world without that module: no
// fine is imposed and nobody is put on the free-transfer list.
#include <cstdint>

struct CLUB;
struct STAFF;

struct ABSENCE_SERVICES {
  // The club's manager fines the player `weeks` weeks' wages for the reason (1 missed training).
  void (*fine_player)(STAFF* player, CLUB* club, int weeks, int reason) = nullptr;
  // The player is released to the free-transfer list (amount and byte as the market keeps them).
  void (*add_free_transfer_staff)(STAFF* player, int32_t amount, int byte) = nullptr;
};
extern ABSENCE_SERVICES absence_services;

void absence_services_reset();
