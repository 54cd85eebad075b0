// The two premiums of an asking price that depend on the seller's standing in the world: the
// leading clubs' premium on a wanted or shortlisted player, and the youth premium on a promising
// young one.
#pragma once
#include <cstdint>

struct CLUB;
struct STAFF;
struct STAFF_CONTRACT;

struct ASKING_PRICE {
  const CLUB* seller;
  const CLUB* buyer;  // may be null
  const STAFF* person;
  const STAFF_CONTRACT* k0;  // his contract with the seller
  double t;        // his value to the seller
  double k;        // the price so far
  int o;           // his judged ability
  int g;           // his standing as the price reads it
  int status;      // the contract's squad status
  bool entry;      // the seller keeps a renewal entry for him
  uint16_t bits;   // the reasons so far
};

// Step by step: the leading clubs' premium (or the blend towards his value), then the youth
// premium; each leaves the price in `a.k`.
void leading_club_premium(ASKING_PRICE& a);
void youth_premium(ASKING_PRICE& a);
