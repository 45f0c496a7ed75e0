#pragma once
// Records that could not be archived wait here, one file each, until the next archive action or the
// next start brings them in. The files hold the record's bytes whole, so nothing is lost when the
// archive is away for days.

#include <cstddef>
#include <ctime>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "archiv/Archiv.h"

struct Wartender {
  std::string datei;      // the queue's file
  std::string dateiname;  // the record's name
  std::time_t zeit = 0;   // when it was saved (for a file without a time of change)
  std::string sha256;
};

struct Nachholbericht {
  std::size_t abgelegt = 0;              // brought into the archive (or found there already)
  std::size_t wartend = 0;               // still waiting afterwards
  std::optional<Archivfehler> fehler;    // the first failure, when one stopped the run
};

class Warteschlange {
 public:
  explicit Warteschlange(std::string ordner);

  // Keeps the bytes until they are archived; the same bytes wait once.
  std::optional<Archivfehler> Einreihen(const std::string& dateiname, const std::string& inhalt, std::time_t zeit);
  std::vector<Wartender> Eintraege() const;
  std::size_t Anzahl() const;
  // Tries every waiting record, oldest first; each one in is removed from the queue. A record that is
  // no series or report any more (a damaged queue file) is set aside as "….defekt", never retried.
  Nachholbericht Nachholen(Archiv& archiv);

  const std::string& Ordner() const { return ordner_; }

 private:
  std::string ordner_;
};

// Archives a file's bytes: waiting records first, then this one. When the archive cannot be reached
// or refuses to write, the record joins the queue and the failure is returned; a file that is no
// record is refused and not queued.
struct Archivierung {
  std::optional<Ablage> ablage;        // set when the record is in the archive
  std::optional<Archivfehler> fehler;  // why not (the record then waits, unless it is none)
  bool wartet = false;
  Nachholbericht nachgeholt;
};

// One run of archiving (a save, a call of the batch program): the archive is opened once, the queue
// tried once; once the archive could not be opened, the rest of the run goes to the queue at once
// rather than waiting for an absent server again and again.
class Archivablage {
 public:
  Archivablage(Archivort ort, Warteschlange& schlange);
  Archivierung Ablegen(const std::string& dateiname, const std::string& inhalt, std::time_t zeit);

 private:
  Archivort ort_;
  Warteschlange& schlange_;
  std::unique_ptr<Archiv> archiv_;
  std::optional<Archivfehler> unerreichbar_;
};

Archivierung Archivieren(const Archivort& ort, Warteschlange& schlange, const std::string& dateiname,
                         const std::string& inhalt, std::time_t zeit);
