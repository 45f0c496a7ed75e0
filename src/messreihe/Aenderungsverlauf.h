#pragma once
// The undo history of the series: every change of its entry lines as a step that can be taken back
// and made again. A step keeps exactly the lines it changed, so that taking it back restores the
// series as it was, whatever the settings are by then.

#include <cstddef>
#include <string>
#include <vector>

struct Reihenaenderung {
  enum class Art {
    angehaengt,  // one line at the end: the take-over
    geloescht,   // the line at `index`
    geleert,     // every line
  };
  Art art;
  std::size_t index = 0;
  std::vector<std::string> zeilen;  // the one line appended or deleted, or all lines deleted
};

class Aenderungsverlauf {
 public:
  // A new change; what was taken back before can no longer be made again.
  void Aufnehmen(Reihenaenderung aenderung);

  bool KannRueckgaengig() const { return !rueckgaengig_.empty(); }
  bool KannWiederholen() const { return !wiederholen_.empty(); }

  // The change to take back, or to make again; the caller applies it to the series. Only when
  // KannRueckgaengig() or KannWiederholen() says so.
  const Reihenaenderung& Rueckgaengig();
  const Reihenaenderung& Wiederholen();

 private:
  std::vector<Reihenaenderung> rueckgaengig_;
  std::vector<Reihenaenderung> wiederholen_;
};
