// The journal of the series: after every completed change, what it changed is appended to a file in
// the user's data folder, so that a crash, a kill or a logout loses nothing. Closing the window asks
// nothing: a series saved nowhere stays in its journal and is offered back at the next start; a saved
// or empty one leaves nothing behind.
//
// Changes of the entry lines are recorded as they happen (the list reports each), changes of the
// header fields by comparing them after each event. One write per event keeps the data safe from a
// killed process; a sync about once a second keeps it safe from a power loss.

#include "Dynamisch/Sicherung.h"

#include <ctime>
#include <filesystem>
#include <utility>

#include "Dynamisch/Listenaenderung.h"

namespace {

constexpr int kTaktMs = 1000;
// A snapshot replaces the records once they outnumber the lines by this much.
constexpr std::size_t kVerdichtenAb = 10'000;

std::string Sicherungsordner() {
  const std::string ordner = AppDataFolder();
  if (ordner.empty()) return {};
  const std::string sicherung = ordner + "/Sicherung";
  std::error_code fehler;
  std::filesystem::create_directories(sicherung, fehler);
  return std::filesystem::is_directory(sicherung, fehler) ? sicherung : std::string();
}

std::string Zeitpunkt(std::time_t zeit) {
  std::tm teile{};
  localtime_r(&zeit, &teile);
  char text[32];
  std::strftime(text, sizeof text, "%d.%m.%Y um %H:%M:%S Uhr", &teile);
  return text;
}

}  // namespace

void TForm_Haupt::SicherungBinden() {
  sicherung_ = std::make_unique<Sicherung>();
  const std::string ordner = Sicherungsordner();
  if (ordner.empty()) {
    sicherung_->anlegefehler = "Im Datenordner des Benutzers kann kein Ordner angelegt werden.";
  } else {
    auto angelegt = Reihenjournal::Anlegen(ordner);
    if (auto* journal = std::get_if<std::unique_ptr<Reihenjournal>>(&angelegt))
      sicherung_->journal = std::move(*journal);
    else
      sicherung_->anlegefehler = std::get<Speicherfehler>(angelegt).grund;
  }
  SicherungNeu(false);
  Application.AddEventDoneWatcher(this, [this] { SicherungNachtragen(); });
  sicherung_->takt.SetInterval(kTaktMs);
  sicherung_->takt.OnTimer = [this](TObject*) {
    Reihenjournal* j = sicherung_->journal.get();
    if (!j) return;
    if (auto fehler = j->Synchronisieren()) return Sicherungsfehler(fehler->grund);
    if (j->SaetzeSeitVerdichtung() > kVerdichtenAb + j->Anzahl()) {
      if (auto fehler = j->Verdichten({Reihe(), j->Ungesichert(), dateiname_}))
        Sicherungsfehler(fehler->grund);
    }
  };
  sicherung_->takt.SetEnabled(true);
}

void TForm_Haupt::SicherungAufzeichnen(const TListBox::Change& aenderung) {
  Reihenjournal* j = sicherung_ ? sicherung_->journal.get() : nullptr;
  if (j && !sicherung_->aus) ListenaenderungNachfuehren(*j, aenderung);
}

// The header fields changed by the event that has just ended, and one write of all its records.
void TForm_Haupt::SicherungNachtragen() {
  Reihenjournal* j = sicherung_->journal.get();
  if (!j) return Sicherungsfehler(sicherung_->anlegefehler);  // told after the first event, not at start
  if (sicherung_->aus) return;
  const Reihendatei kopf = Reihe(false);
  for (const auto& [schluessel, wert] : kopf.kopf) {
    const auto bisher = sicherung_->kopf.Feld(schluessel);
    if (!bisher || *bisher != wert) j->Setzen(schluessel, wert);
  }
  sicherung_->kopf = kopf;
  if (auto fehler = j->Schreiben()) Sicherungsfehler(fehler->grund);
}

// The journal begins anew with the window's whole state, saved in `dateiname_` or not.
void TForm_Haupt::SicherungNeu(bool gespeichert) {
  sicherung_->kopf = Reihe(false);
  Reihenjournal* j = sicherung_->journal.get();
  if (!j) return;
  Journalstand stand{Reihe(), !gespeichert, dateiname_};
  if (auto fehler = j->Verdichten(stand)) Sicherungsfehler(fehler->grund);
}

void TForm_Haupt::SicherungBeenden() {
  Application.RemoveEventDoneWatchers(this);
  ListBox_Messr->OnItemsChange = nullptr;
  sicherung_->takt.SetEnabled(false);
  if (sicherung_->journal) sicherung_->journal->Beenden();
}

void TForm_Haupt::Sicherungsfehler(const std::string& grund) {
  if (std::exchange(sicherung_->fehlerGemeldet, true)) return;
  MessageDlg("Die laufende Sicherung der Messreihe ist gestört: " + grund +
                 " Speichern Sie die Messreihe mit „Speichern unter…“.",
             mtError, {mbOK}, 0);
}

std::string TForm_Haupt::Sicherungsdatei() const {
  return sicherung_->journal ? sicherung_->journal->Pfad() : std::string();
}

void TForm_Haupt::VerwaisteReiheAnbieten() {
  const std::string ordner = Sicherungsordner();
  if (ordner.empty()) return;
  VerwaisteJournale verwaist(ordner);
  bool gefragt = false;
  for (const VerwaistesJournal& j : verwaist.Liste()) {
    if (!j.stand.HatUngesicherteWerte()) {
      verwaist.Entfernen(j);  // its values are in a file or there are none
      continue;
    }
    if (std::exchange(gefragt, true)) continue;  // asked once; the others wait for the next start
    const std::string frage = "Eine nicht gespeicherte Messreihe " +
                              MitMesswerten(j.stand.reihe.eintraege.size()) +
                              " wurde gefunden (letzte Änderung am " + Zeitpunkt(j.geaendert.tv_sec) +
                              "). Soll sie wiederhergestellt werden?";
    if (MessageDlg(frage, mtConfirmation, {mbYes, mbNo}, 0) == mrYes) {
      sicherung_->aus = true;
      ReiheEinsetzen(j.stand.reihe);
      sicherung_->aus = false;
      dateiname_ = j.stand.gespeichertIn;
      SicherungNeu(false);
      verwaist.Entfernen(j);
    } else if (auto fehler = verwaist.Verwerfen(j)) {
      MessageDlg("Die Messreihe kann nicht beiseitegelegt werden: " + fehler->grund, mtError, {mbOK}, 0);
    }
  }
}
