#pragma once
// Sessions of the network game on the loopback address for the fuzz targets, and the raw peer
// that feeds them bytes.
#include <cstdint>
#include <string>

class NETWORK;

namespace fuzz {

// Makes a session with its own settings file: the loopback address as address and broadcast, the
// port given, and any further "Key=Value" lines. Null when it cannot start (reported as a finding
// by the caller).
NETWORK* loopback_session(int port, const std::string& extra_lines = "");
// A port free for streams and datagrams on 127.0.0.1.
int free_port();

// Polls the session until it has nothing more to do or `limit` polls have passed, checking every
// message it completes; returns the number of messages. With `wait` it waits up to a millisecond
// a few times for more to arrive, without it it stops at the first poll that brings nothing.
int drain(NETWORK& session, int limit, void (*check)(const uint8_t* message, int32_t length, int16_t player),
          bool wait = true);

}  // namespace fuzz
