#pragma once
// A database's client library, loaded when an archive of its kind is first opened (Libpq.h,
// Libsqlite.h); kept until the program ends.

class Nachgeladen {
 public:
  // Throws Sqlfehler: "<wofuer> brauchen die Bibliothek <name>, sie lässt sich nicht laden: …".
  Nachgeladen(const char* name, const char* wofuer);

  // Throws Sqlfehler: "In <name> fehlt <symbol>."
  template <class F>
  void Holen(F& funktion, const char* symbol) const {
    funktion = reinterpret_cast<F>(Symbol(symbol));
  }

 private:
  void* Symbol(const char* symbol) const;

  const char* name_;
  void* bibliothek_;
};
