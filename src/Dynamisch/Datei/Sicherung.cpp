// Changes of the entry lines are recorded as they happen (the list reports each), changes of the
// header fields by comparing them after each event. One write per event keeps the data safe from a
// killed process; a sync about once a second keeps it safe from a power loss.

#include "Dynamisch/Datei/Sicherung.h"

#include <utility>

#include "Dynamisch/Datei/Dateiablage.h"
#include "Dynamisch/Hauptfenster/Listenaenderung.h"

namespace {

constexpr int kTaktMs = 1000;
// A snapshot replaces the records once they outnumber the lines by this much.
constexpr std::size_t kVerdichtenAb = 10'000;

}  // namespace

Sicherung::Sicherung(TForm_Haupt& fenster, const Reihenzustand& zustand) : f_(fenster), zustand_(zustand) {
  Anlegen();
  Neu(false);
  f_.NachListenaenderung = [this](const TListBox::Change& aenderung) { Aufzeichnen(aenderung); };
  f_.NachJedemEreignis(this, [this] { Nachtragen(); });
  takt_.SetInterval(kTaktMs);
  takt_.OnTimer = [this](TObject*) {
    if (Gestoert()) {
      if (!hinweisGrund_.empty()) Wiederaufnehmen();  // a failure told: tried again each second
      return;
    }
    if (auto fehler = journal_->Synchronisieren()) return Fehler(fehler->grund);
    if (journal_->SaetzeSeitVerdichtung() > kVerdichtenAb + journal_->Anzahl()) {
      if (auto fehler = journal_->Verdichten(zustand_.Reihe(false), f_.ListBox_Messr->Items(),
                                             journal_->Ungesichert(), dateiname_))
        Fehler(fehler->grund);
    }
  };
  takt_.SetEnabled(true);
}

Sicherung::~Sicherung() {
  f_.BeobachterEntfernen(this);
  f_.NachListenaenderung = nullptr;
  takt_.SetEnabled(false);
  // A last try, so that the end loses nothing; nobody is left to be told of a failure.
  if (journal_ && journal_->Gestoert())
    (void)journal_->Verdichten(zustand_.Reihe(false), f_.ListBox_Messr->Items(), journal_->Ungesichert(),
                               dateiname_);
  if (journal_) journal_->Beenden();
}

void Sicherung::Anlegen() {
  const std::string ordner = Sicherungsordner();
  if (ordner.empty()) {
    anlegefehler_ = "Im Datenordner des Benutzers kann kein Ordner angelegt werden.";
    return;
  }
  auto angelegt = Reihenjournal::Anlegen(ordner);
  if (auto* journal = std::get_if<std::unique_ptr<Reihenjournal>>(&angelegt))
    journal_ = std::move(*journal);
  else
    anlegefehler_ = std::get<Speicherfehler>(angelegt).grund;
}

bool Sicherung::Gestoert() const { return !journal_ || journal_->Gestoert(); }

// The journal begins anew with the window's whole state: the changes it could not take are in it.
void Sicherung::Wiederaufnehmen() {
  if (!journal_) Anlegen();
  if (!journal_) return Fehler(anlegefehler_);
  Neu(!journal_->Ungesichert());
}

void Sicherung::Aufzeichnen(const TListBox::Change& aenderung) {
  if (journal_ && !aus_) ListenaenderungNachfuehren(*journal_, aenderung);
}

// The header fields changed by the event that has just ended, and one write of all its records.
void Sicherung::Nachtragen() {
  if (aus_) return;
  if (Gestoert()) return Wiederaufnehmen();  // told after the first event, not at start
  const Reihendatei kopf = zustand_.Reihe(false);
  for (const auto& [schluessel, wert] : kopf.kopf) {
    const auto bisher = kopf_.Feld(schluessel);
    if (!bisher || *bisher != wert) journal_->Setzen(schluessel, wert);
  }
  kopf_ = kopf;
  if (auto fehler = journal_->Schreiben()) Fehler(fehler->grund);
}

// The journal begins anew with the window's whole state.
void Sicherung::Neu(bool gespeichert) {
  kopf_ = zustand_.Reihe(false);
  if (!journal_) return;
  // The lines are written from the list itself: a long series is not copied for the snapshot.
  if (auto fehler = journal_->Verdichten(kopf_, f_.ListBox_Messr->Items(), !gespeichert, dateiname_))
    return Fehler(fehler->grund);
  if (hinweisGrund_.empty()) return;
  hinweisGrund_.clear();  // the journal works again
  if (Hinweis) Hinweis("", "");
}

bool Sicherung::HatUngesicherteWerte() const {
  return journal_ ? journal_->HatUngesicherteWerte() : f_.ListBox_Messr->Count() > 0;
}

bool Sicherung::WieGespeichert() const { return journal_ && !journal_->Ungesichert(); }

void Sicherung::Beiseitelegen() {
  if (!journal_) return;
  if (auto fehler = journal_->Beiseitelegen()) Fehler(fehler->grund);
}

void Sicherung::Ersetzen(const std::function<void()>& ersetzen, bool gespeichert,
                         const std::string& dateiname) {
  aus_ = true;
  ersetzen();
  aus_ = false;
  dateiname_ = dateiname;
  Neu(gespeichert);
}

void Sicherung::Gespeichert(const std::string& pfad) {
  dateiname_ = pfad;
  if (!journal_) return;
  Nachtragen();  // what changed outside an event is saved too
  journal_->Gespeichert(pfad);
  if (journal_->Gestoert()) return;  // the next snapshot says where the series is saved
  if (auto fehler = journal_->Schreiben()) Fehler(fehler->grund);
}

void Sicherung::Fehler(const std::string& grund) {
  if (grund != hinweisGrund_) {
    hinweisGrund_ = grund;
    if (Hinweis) Hinweis("Sicherung gestört – nicht gespeichert", grund);
  }
  if (std::exchange(fehlerGemeldet_, true)) return;
  MessageDlg("Die laufende Sicherung der Messreihe ist gestört: " + grund +
                 " Speichern Sie die Messreihe mit „Speichern unter…“.",
             mtError, {mbOK}, 0);
}

std::string Sicherung::Datei() const { return journal_ ? journal_->Pfad() : std::string(); }
