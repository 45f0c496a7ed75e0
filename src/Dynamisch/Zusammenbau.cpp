#include "Dynamisch/Zusammenbau.h"

#include <fstream>
#include <functional>
#include <vector>

#include "Dynamisch/Eingabe/Barrierefreiheit.h"
#include "protokoll/ProtokollDaten.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {
#ifdef _WIN32
constexpr const char* kOrdnertrenner = "/\\";
#else
constexpr const char* kOrdnertrenner = "/";
#endif
}  // namespace

Zusaetze ZusaetzeAnhaengen(TForm_Haupt& fenster) {
  // Each wraps the click handlers as the ones before left them: undo records what the handler
  // changed, the keyboard flow follows a take-over, and a request to the instrument stands before both.
  // First, so that it goes last: the others may have news until their end.
  auto& leistenhinweise = fenster.Anhaengen<Leistenhinweise>();
  auto& bearbeitung = fenster.Anhaengen<Bearbeitung>();
  auto& tastatur = fenster.Anhaengen<Tastaturfluss>();
  auto& hinweise = fenster.Anhaengen<Hinweise>();
  fenster.Anhaengen<Barrierefreiheit>();
  auto& waage = fenster.Anhaengen<Waagenanbindung>(leistenhinweise);
  auto& pruefung = fenster.Anhaengen<Klassenpruefung>();

  // The class is kept with the series. The document comes last: its journal begins with the window's
  // whole state, and its menu "Datei" goes before the others.
  const Reihenzustand::Kopfteil klasse{
      [&pruefung](Reihendatei& d) { PruefeinstellungenInKopf(pruefung.Einstellungen, d); },
      [&pruefung](const Reihendatei& d) {
        if (auto einstellungen = PruefeinstellungenAusKopf(d)) pruefung.Einstellungen = *einstellungen;
      }};  // a file without a valid class leaves the class as it is
  auto& dokument = fenster.Anhaengen<Reihendokument>(std::vector{klasse});

  // A value from the instrument leaves the focus where the operator is typing.
  waage.Uebernahme = [&tastatur](const std::function<void()>& klick) { tastatur.OhneFokuswechsel(klick); };
  // A series replaced as a whole has no history, and its fields may come with new colours.
  dokument.Zustand().NachEinsetzen = [&bearbeitung, &hinweise] {
    bearbeitung.VerlaufLeeren();
    hinweise.Auffrischen();
  };
  fenster.ProtokollErgaenzen = [&dokument, &pruefung](ProtokollDaten& daten) {
    daten.kennung = dokument.Zustand().Kennung;
    daten.pruefung = pruefung.Einstellungen;
    daten.pruefsumme = dokument.Pruefsumme();
    // The head names the series file as the batch program's does: by its name, without the folder.
    const std::string& pfad = dokument.Dateiname();
    daten.reihendatei = pfad.substr(pfad.find_last_of(kOrdnertrenner) + 1);
  };
  fenster.KennungBearbeitet = [&dokument](const Pruefkennung& kennung) {
    dokument.Zustand().Kennung = kennung;
  };

  // The test report under "Prüfung": it takes the window's series as the document writes it, and puts
  // one back as if opened.
  auto& berichte = fenster.Anhaengen<Pruefberichte>(*pruefung.Menu_Pruefung);
  berichte.AktuelleReihe = [&dokument] { return dokument.Zustand().Reihe(); };
  berichte.InsHauptfenster = [&dokument](const Reihendatei& reihe) { return dokument.Einsetzen(reihe); };

  // The archive under "Datei": what the document and the report save goes in, and each offers its
  // saved file on demand.
  auto& archiv =
      fenster.Anhaengen<Archivanbindung>(leistenhinweise, *dokument.Menu_Datei, *dokument.Menu_Exportieren);
  archiv.Messreihe = [&dokument] {
    return Archivanbindung::Quelle{dokument.Dateiname(), dokument.WieGespeichert()};
  };
  archiv.Pruefbericht = [&berichte] {
    return Archivanbindung::Quelle{berichte.Dateiname(), !berichte.Geaendert()};
  };
  // A journal that cannot be written says so at the right of the menu bar, before the archive's news.
  dokument.SicherungsHinweis = [&leistenhinweise](const std::string& text, const std::string& erklaerung) {
    leistenhinweise.Setzen(Leistenhinweise::Absender::sicherung, text, erklaerung);
  };
  dokument.Gespeichert = [&archiv](const std::string& pfad) { archiv.Gespeichert(pfad); };
  berichte.Gespeichert = [&archiv](const std::string& pfad) { archiv.Gespeichert(pfad); };
  berichte.FensterGemacht = [&archiv](TForm_Bericht& b) {
    archiv.BerichtsfensterErgaenzen(b, *b.Menu_Bericht, *b.Menu_SpeichernUnter);
  };
  // Finding records in the archive, under "Datei": a series found goes into the main window as if
  // opened from no file, a report into the report's window.
  auto& archivsuche = fenster.Anhaengen<Archivsuche>(*dokument.Menu_Datei, *archiv.Menu_Archivieren);
  archivsuche.ReiheEinsetzen = [&dokument](const Reihendatei& reihe) { return dokument.Einsetzen(reihe); };
  archivsuche.BerichtEinsetzen = [&berichte](const Pruefbericht& bericht, const std::string& herkunft) {
    return berichte.KopieUebernehmen(bericht, herkunft);
  };
  return {leistenhinweise, bearbeitung, tastatur, hinweise, waage, pruefung, dokument, berichte, archiv, archivsuche};
}

bool DateiOeffnen(const Zusaetze& zusaetze, const std::string& pfad) {
  std::string anfang(256, '\0');
  std::ifstream datei(pfad, std::ios::binary);
  datei.read(anfang.data(), static_cast<std::streamsize>(anfang.size()));
  anfang.resize(static_cast<std::size_t>(datei.gcount()));
  if (!IstPruefbericht(anfang)) return zusaetze.dokument.Oeffnen(pfad);
  zusaetze.berichte.FensterZeigen();
  return zusaetze.berichte.Oeffnen(pfad);
}
