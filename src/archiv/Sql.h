#pragma once
// What the archive needs of a database engine: statements with bound parameters, rows read one by
// one, and the few places where the engines' SQL differs. SQL texts number their parameters $1, $2, …
// on both engines.

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <variant>

struct Bytes {
  std::string_view daten;
};
using Sqlwert = std::variant<std::int64_t, std::string_view, Bytes>;

// One row of a result, valid while the row's callback runs.
class Sqlzeile {
 public:
  virtual ~Sqlzeile() = default;
  virtual std::string Text(int spalte) const = 0;
  virtual std::string Binaer(int spalte) const = 0;
  std::int64_t Zahl(int spalte) const;
};

// A failure of the engine, with the German reason; thrown inside the archive, returned at its surface.
struct Sqlfehler {
  std::string grund;
  bool beschaedigt = false;  // the file is damaged: nothing more is written to it
  bool gesperrt = false;     // another program held the archive's lock
};

enum class Dialekt { sqlite, postgresql };

class Verbindung {
 public:
  virtual ~Verbindung() = default;
  virtual Dialekt Art() const = 0;
  virtual std::string Beschreibung() const = 0;
  // Runs a statement; `zeile` is called for each row of its result.
  virtual void Ausfuehren(std::string_view sql, std::span<const Sqlwert> werte = {},
                          const std::function<void(const Sqlzeile&)>& zeile = {}) = 0;
  // Opens a transaction that writes (the write lock taken at once where the engine has one).
  virtual void SchreibendBeginnen() = 0;
};
