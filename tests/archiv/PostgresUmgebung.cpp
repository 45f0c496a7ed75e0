#include "PostgresUmgebung.h"

#include <cctype>
#include <memory>

namespace {

std::unique_ptr<PostgresServer> server;
std::string startfehler;  // kept, so that a failed start is not tried again by every test
int datenbanken = 0;

// A database name of what a reader recognises of the test: "t3_archiv_findet_seriennummer".
std::string DatenbankName() {
  std::string name = "t" + std::to_string(++datenbanken);
  if (const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info()) {
    for (char c : "_" + std::string(test->test_suite_name()) + "_" + test->name())
      name += std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::tolower(c)) : '_';
  }
  return name.substr(0, 63);  // PostgreSQL's longest name
}

}  // namespace

[[maybe_unused]] const testing::Environment* const kPostgres =
    testing::AddGlobalTestEnvironment(new PostgresUmgebung);

PostgresServer& PostgresUmgebung::Server() {
  if (!startfehler.empty()) throw PostgresServerFehler(startfehler);
  if (!server) {
    try {
      server = std::make_unique<PostgresServer>();
    } catch (const PostgresServerFehler& fehler) {
      startfehler = fehler.what();
      throw;
    }
  }
  server->WiederStarten();
  return *server;
}

std::string PostgresUmgebung::FrischeDatenbank() { return Server().NeueDatenbank(DatenbankName()); }

void PostgresUmgebung::TearDown() { server.reset(); }
