#include "Dynamisch/Datei/Reihenexport.h"

#include <algorithm>
#include <filesystem>

#include "Dynamisch/Datei/Dateiablage.h"
#include "messreihe/Export.h"
#include "messreihe/MessreiheAuswerten.h"
#include "plattform/TEinstellungen.h"

namespace {

// A spreadsheet reads a CSV file by the numbers of its language: one set to German takes "999.910"
// for 999910, one set to English takes "999,91" for text. So each variant says whom it is for.
constexpr const char* kFilter =
    "CSV für Tabellenkalkulation auf Deutsch: Dezimalkomma, Trennzeichen „;“ (*.csv);;"
    "CSV für Tabellenkalkulation auf Englisch: Dezimalpunkt, Trennzeichen „,“ (*.csv);;"
    "Messwerte, einer je Zeile, für messreihe-auswerten (*.txt)";

// Exports have a folder of their own, since they go where the spreadsheets are; the first one starts
// in the folder of the series' files.
constexpr const char* kOrdnerSchluessel = "Dateien/Exportordner";

std::string Exportordner() {
  const std::string ordner = TSettings().ReadString(kOrdnerSchluessel);
  return ordner.empty() ? LetzterOrdner() : ordner;
}

}  // namespace

bool Reihenexport::Exportieren(const std::string& pfad, Art art) const {
  const std::vector<std::string>& zeilen = f_.ListBox_Messr->Items();
  std::string inhalt;
  if (art == Art::werte) {
    inhalt =
        WerteExport(zeilen, "Dynamisches Wägen: Einheit " + f_.ComboBox_Einheit->Text() +
                                ", Nachkommastellen " + std::to_string(f_.UpDown_NkStellen->Position()) +
                                ", Höhstlast " + f_.Edit_maxLast->Text() + ", Last " + f_.Edit_Last->Text());
  } else {
    // The results of the series as the window evaluates it, number and unit each from its own part.
    const Auswertung a = MessreiheAuswerten(
        f_.Werte(), [&zeilen](std::size_t i) { return zeilen[i]; }, f_.Edit_Last->Text(),
        f_.Edit_maxLast->Text(), f_.UpDown_NkStellen->Position(), "");
    const std::vector<Ergebniszeile> ergebnisse = Ergebniszeilen(
        a,
        {f_.Label_ZahlWaeg->Caption(), f_.Label_minAnz->Caption(), f_.Label_maxAnz->Caption(),
         f_.Label_Mittelwert->Caption(), f_.Label_AbwMittelw->Caption(), f_.Label_mathAbw->Caption(),
         f_.Label_StandardAbw->Caption(), "Standardabweichung (s) in %"},
        f_.ComboBox_Einheit->Text());
    inhalt =
        CsvExport(zeilen, ergebnisse, art == Art::csvKomma ? Dezimalzeichen::komma : Dezimalzeichen::punkt);
  }
  return DateiSchreiben(pfad, inhalt);
}

void Reihenexport::Dialog() const {
  TSaveDialog dialog;
  dialog.Title = "Messreihe exportieren";
  dialog.Filter = kFilter;
  dialog.InitialDir = Exportordner();
  if (!dialog.Execute()) return;
  const auto art = static_cast<Art>(std::max(0, dialog.FilterIndex));
  std::filesystem::path pfad = dialog.FileName;
  if (!pfad.has_extension()) pfad += art == Art::werte ? ".txt" : ".csv";
  if (Exportieren(pfad.string(), art)) TSettings().WriteString(kOrdnerSchluessel, Ordner(pfad.string()));
}
