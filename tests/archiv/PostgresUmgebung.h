#pragma once
// One PostgreSQL server for a whole test program: started when a test first asks for it, stopped
// after the last test. Each test takes a fresh database of its own, so tests share no rows.
// Linking pg_testserver and calling Server() is all a test needs; the environment registers itself.

#include <gtest/gtest.h>

#include <string>

#include "PostgresServer.h"

class PostgresUmgebung : public testing::Environment {
 public:
  // The running server, started (or restarted, after a test stopped it) on demand. A failed start
  // throws PostgresServerFehler, in every test that asks, with the same message.
  static PostgresServer& Server();
  // A new empty database named after the running test; its connection string.
  static std::string FrischeDatenbank();

  void TearDown() override;
};
