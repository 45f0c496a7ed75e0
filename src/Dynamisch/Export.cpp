// Export of the series: CSV for spreadsheets (decimal comma or point), or a plain values file for the
// batch program. The results are those the window shows.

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
    std::vector<Ergebniszeile> ergebnisse;
    for (const auto& [beschriftung, wert] : {std::pair{Label_ZahlWaeg, Label_ZahlWaegZ},
                                             {Label_minAnz, Label_minAnzZ},
                                             {Label_maxAnz, Label_maxAnzZ},
                                             {Label_Mittelwert, Label_MittelwertZ},
                                             {Label_AbwMittelw, Label_AbwMittelwZ},
                                             {Label_mathAbw, Label_mathAbwZ},
                                             {Label_StandardAbw, Label_StandardAbwZ}})
      if (wert->Visible() && Panel_Ergebnisse->Visible())
        ergebnisse.emplace_back(beschriftung->Caption(), wert->Caption());
    if (Label_StandardAbwProz->Visible() && Panel_Ergebnisse->Visible())
      ergebnisse.emplace_back("Standardabweichung (s) in %", Label_StandardAbwProz->Caption());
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
