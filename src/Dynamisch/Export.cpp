// Export of the series: CSV for spreadsheets (decimal comma or point), or a plain values file for the
// batch program. The results are those of the series evaluated with the window's settings, as the
// protocol evaluates them: the figures and the unit are never taken apart from a label's text.

#include "messreihe/Export.h"

#include <filesystem>

#include "Dynamisch/TForm_Haupt.h"

namespace {

constexpr const char* kFilter =
    "CSV mit Dezimalkomma (*.csv);;CSV mit Dezimalpunkt (*.csv);;Messwerte (*.txt)";

}  // namespace

bool TForm_Haupt::Exportieren(const std::string& pfad, Exportart art) {
  const std::vector<std::string>& zeilen = ListBox_Messr->Items();
  std::string inhalt;
  if (art == Exportart::werte) {
    inhalt = WerteExport(zeilen, "Dynamisches Wägen: Einheit " + ComboBox_Einheit->Text() +
                                     ", Nachkommastellen " + std::to_string(UpDown_NkStellen->Position()) +
                                     ", Höhstlast " + Edit_maxLast->Text() + ", Last " + Edit_Last->Text());
  } else {
    // The results of the series as the window evaluates it, number and unit each from its own part.
    const Auswertung a = MessreiheAuswerten(
        werte_, [&zeilen](std::size_t i) { return zeilen[i]; }, Edit_Last->Text(), Edit_maxLast->Text(),
        UpDown_NkStellen->Position(), "");
    const std::vector<Ergebniszeile> ergebnisse =
        Ergebniszeilen(a,
                       {Label_ZahlWaeg->Caption(), Label_minAnz->Caption(), Label_maxAnz->Caption(),
                        Label_Mittelwert->Caption(), Label_AbwMittelw->Caption(), Label_mathAbw->Caption(),
                        Label_StandardAbw->Caption(), "Standardabweichung (s) in %"},
                       ComboBox_Einheit->Text());
    inhalt = CsvExport(zeilen, ergebnisse,
                       art == Exportart::csvKomma ? Dezimalzeichen::komma : Dezimalzeichen::punkt);
  }
  return DateiSchreiben(pfad, inhalt);
}

void TForm_Haupt::ExportDialog() {
  TSaveDialog dialog;
  dialog.Title = "Messreihe exportieren";
  dialog.Filter = kFilter;
  dialog.InitialDir = LetzterOrdner();
  if (!dialog.Execute()) return;
  const auto art = static_cast<Exportart>(std::max(0, dialog.FilterIndex));
  std::filesystem::path pfad = dialog.FileName;
  if (!pfad.has_extension()) pfad += art == Exportart::werte ? ".txt" : ".csv";
  Exportieren(pfad.string(), art);
}
