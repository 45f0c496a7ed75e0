// Each archive action reads the file's bytes on the GUI thread, at once after the save, so the record
// is exactly what was saved even when the file changes again before the work is done. Everything that
// may wait on the archive runs in the background; only its outcome touches the window.

#include "Dynamisch/Archiv/Archivanbindung.h"

#include <cstdlib>
#include <memory>
#include <utility>
#include <variant>

#include "Dynamisch/Datei/Dateiablage.h"
#include "archiv/Archivwahl.h"
#include "archiv/Passwort.h"
#include "archiv/Warteschlange.h"
#include "dateien/DateiLesen.h"

namespace {

constexpr const char* kBeimSpeichernSchluessel = "Archiv/BeimSpeichern";

int Stelle(const TMenuItem& menue, const TMenuItem& eintrag) {
  for (int i = 0; i < menue.Count(); ++i)
    if (menue.Items(i) == &eintrag) return i;
  return menue.Count() - 1;
}

std::string Warten(std::size_t anzahl) {
  return anzahl == 1 ? "1 Datensatz wartet" : std::to_string(anzahl) + " Datensätze warten";
}

const char* const kNachholen =
    " Der Datensatz wartet und wird beim nächsten Archivieren oder Programmstart nachgeholt.";

}  // namespace

// What came of one piece of archive work.
struct Archivanbindung::Ausgang {
  std::string datei;  // the record's name; empty when only the queue was tried
  std::optional<Ablage> ablage;
  std::optional<Archivfehler> fehler;
  bool wartet = false;  // the record joined the queue
  std::size_t wartend = 0;
};

Archivanbindung::Archivanbindung(TForm_Haupt& fenster, Leistenhinweise& hinweise, TMenuItem& menue,
                                 const TMenuItem& nach)
    : f_(fenster), hinweise_(hinweise) {
  const int stelle = Stelle(menue, nach) + 1;
  menue.Insert(stelle, "Menu_TrennerArchiv", "-");
  Menu_Archivieren = menue.Insert(stelle + 1, "Menu_Archivieren", "&Archivieren");
  Menu_BeimSpeichern = menue.Insert(stelle + 2, "Menu_BeimSpeichern", "Beim Speichern archivieren");
  Menu_ArchivWaehlen = menue.Insert(stelle + 3, "Menu_ArchivWaehlen", "Archiv &wählen…");
  Menu_BeimSpeichern->SetAutoCheck(true);
  Menu_BeimSpeichern->SetChecked(TSettings().ReadString(kBeimSpeichernSchluessel, "1") == "1");

  Menu_Archivieren->OnClick = [this](TObject*) {
    if (Messreihe) AufWunsch(Messreihe(), "die Messreihe");
  };
  Menu_BeimSpeichern->OnClick = [this](TObject*) {
    TSettings().WriteString(kBeimSpeichernSchluessel, BeimSpeichern() ? "1" : "0");
  };
  Menu_ArchivWaehlen->OnClick = [this](TObject*) { WahlDialog(); };

  if (!Datenordner().empty()) {
    wartend_ = Warteschlange(Warteschlangenordner()).Anzahl();
    if (wartend_ > 0) Nachholen();
  }
}

void Archivanbindung::BerichtsfensterErgaenzen(TForm& fenster, TMenuItem& menue, const TMenuItem& nach) {
  TMenuItem* eintrag = menue.Insert(Stelle(menue, nach) + 1, "Menu_Archivieren", "&Archivieren");
  eintrag->OnClick = [this](TObject*) {
    if (Pruefbericht) AufWunsch(Pruefbericht(), "den Prüfbericht");
  };
  hinweise_.LeisteHinzufuegen(Menueleiste(fenster));
}

void Archivanbindung::Hinweisen(const std::string& text, const std::string& erklaerung) {
  hinweise_.Setzen(Leistenhinweise::Absender::archiv, text, erklaerung);
}

void Archivanbindung::AufWunsch(const Quelle& quelle, const char* was) {
  if (quelle.pfad.empty() || !quelle.wieGespeichert) {
    Hinweisen(std::string("Archivieren: erst ") + was + " speichern",
              std::string("Speichern Sie ") + was + " zuerst: archiviert wird die gespeicherte Datei.");
    return;
  }
  Archivieren(quelle.pfad);
}

void Archivanbindung::Gespeichert(const std::string& pfad) {
  if (BeimSpeichern()) Archivieren(pfad);
}

void Archivanbindung::Archivieren(const std::string& pfad) {
  std::variant<std::string, Lesefehlschlag> gelesen = DateiLesen(pfad);
  const std::string name = NurName(pfad);
  if (const auto* fehler = std::get_if<Lesefehlschlag>(&gelesen)) {
    Hinweisen("Archivieren fehlgeschlagen", "„" + name + "“ kann nicht gelesen werden: " + fehler->grund);
    return;
  }
  Hinweisen("Archiv: „" + name + "“ wird archiviert …", "");
  hintergrund_.Ausfuehren(
      [ort = GewaehlterArchivort(), ordner = Warteschlangenordner(), name,
       inhalt = std::move(std::get<std::string>(gelesen)), zeit = std::time(nullptr)] {
        Warteschlange schlange(ordner);
        const Archivierung archiviert = ::Archivieren(ort, schlange, name, inhalt, zeit);
        return Ausgang{name, archiviert.ablage, archiviert.fehler, archiviert.wartet, schlange.Anzahl()};
      },
      [this](const Ausgang& ausgang) { Fertig(ausgang); });
}

void Archivanbindung::Nachholen() {
  if (Datenordner().empty()) return;  // no home: no queue either
  const std::string ordner = Warteschlangenordner();
  if (wartend_ > 0) Hinweisen("Archiv: " + Warten(wartend_), "Sie werden jetzt ins Archiv gebracht.");
  hintergrund_.Ausfuehren(
      [ort = GewaehlterArchivort(), ordner] {
        Warteschlange schlange(ordner);
        Ausgang ausgang;
        if (schlange.Anzahl() > 0) {
          auto geoeffnet = ArchivOeffnen(ort);
          if (auto* fehler = std::get_if<Archivfehler>(&geoeffnet))
            ausgang.fehler = std::move(*fehler);
          else
            ausgang.fehler = schlange.Nachholen(*std::get<std::unique_ptr<Archiv>>(geoeffnet)).fehler;
        }
        ausgang.wartend = schlange.Anzahl();
        return ausgang;
      },
      [this](const Ausgang& ausgang) { Fertig(ausgang); });
}

void Archivanbindung::Fertig(const Ausgang& a) {
  wartend_ = a.wartend;
  const std::string warten = wartend_ > 0 ? Warten(wartend_) : std::string();
  if (a.fehler) {
    std::string erklaerung;
    if (a.datei.empty())
      erklaerung = "Das Archiv ist nicht erreichbar: " + a.fehler->grund;
    else if (a.wartet)
      erklaerung =
          "„" + a.datei + "“ ist gespeichert, aber nicht archiviert: " + a.fehler->grund + kNachholen;
    else
      erklaerung = "„" + a.datei + "“ kann nicht archiviert werden: " + a.fehler->grund;
    Hinweisen(warten.empty() ? "Archivieren fehlgeschlagen" : "Archivieren fehlgeschlagen – " + warten,
              erklaerung);
    return;
  }
  std::string erklaerung = a.datei.empty() && !warten.empty() ? "Sie warten auf das Archiv." : "";
  if (a.datei.empty() && warten.empty()) erklaerung = "Die wartenden Datensätze sind im Archiv.";
  if (a.ablage) erklaerung = "„" + a.datei + (a.ablage->neu ? "“ ist archiviert." : "“ war schon im Archiv.");
  Hinweisen(warten.empty() ? "Archiv: alles abgelegt" : "Archiv: " + warten, erklaerung);
}

void Archivanbindung::WahlDialog() {
  TFormularDialog dialog("Dialog_ArchivWaehlen", "Archiv wählen");
  dialog.AddText(
      "Edit_Archiv",
      "Archiv: eine PostgreSQL-Verbindung („postgresql://server/datenbank“ oder „host=… dbname=…“, "
      "ohne Passwort) oder der Pfad einer SQLite-Datei; leer: „" +
          Standardarchiv() + "“",
      PasswortVerdeckt(GespeicherteWahl()));
  std::string vorrang;
  if (const char* variable = std::getenv(kArchivVariable); variable && *variable)
    vorrang = std::string("Die Umgebungsvariable ") + kArchivVariable + " („" + PasswortVerdeckt(variable) +
              "“) ist gesetzt und gilt statt dieser Wahl.";
  dialog.SetHinweis(vorrang);
  dialog.BeiOk = [&dialog, &vorrang] {
    const auto fehler = WahlSpeichern(dialog.Text("Edit_Archiv"));
    if (!fehler) return true;
    dialog.SetHinweis(vorrang.empty() ? fehler->grund : fehler->grund + " " + vorrang);
    return false;
  };
  // Records waiting for the archive may go into the one now chosen.
  if (dialog.Execute() && wartend_ > 0) Nachholen();
}
