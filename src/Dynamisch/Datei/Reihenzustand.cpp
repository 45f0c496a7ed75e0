// The window's state as a series file, and a series file put back into the window.
//
// Typing alone cannot bring every state back: some states keep the visibility of groups from before,
// a field that reported an arithmetic error keeps its previous colour, and the result captions stay
// as the last evaluation left them (a change of unit or decimals does not evaluate). So the window
// records beside the field texts the colours of the number fields, the groups shown and the result
// captions, and a file carrying them is put back exactly as it was, without a handler or an
// evaluation running.
//
// A file without them (written by hand or by another program) is put back as if the operator typed
// it: the field texts in the order an operator fills them in (unit, decimals, maximum capacity, load,
// static indication, measured value), the handlers colouring and showing as they go, then the entry
// lines at once and one evaluation.
//
// The selection of a line is not kept: an opened series has none, and "gew. Messwert löschen" is
// hidden.

#include "Dynamisch/Datei/Reihenzustand.h"

#include <array>
#include <initializer_list>
#include <sstream>
#include <string>
#include <utility>

#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "messreihe/Wertedatei.h"

namespace {

namespace K = Reihenschluessel;

// Further header keys of the window.
constexpr std::string_view kNkFeld = "Nachkommastellen-Feld";  // only when it holds no digit
constexpr std::string_view kMesswert = "Messwert";
constexpr std::string_view kFarben = "Farben";
constexpr std::string_view kSichtbar = "sichtbar";

std::string FarbWort(TColor farbe) {
  if (farbe == clWhite) return "weiß";
  if (farbe == clFuchsia) return "fuchsia";
  return "Fenster";
}

TColor FarbeAusWort(std::string_view wort) {
  if (wort == "weiß") return clWhite;
  if (wort == "fuchsia") return clFuchsia;
  return clWindow;
}

struct Gruppe {
  std::string_view name;
  std::vector<TControl*> mitglieder;
};

struct Ergebnis {
  std::string_view schluessel;
  TLabel* label;
};

std::vector<Gruppe> Gruppen(const TForm_Haupt& f) {
  return {{"Last", {f.Label_Last, f.Edit_Last, f.Label_LastEinh}},
          {"statische Anzeige", {f.Label_statAnzeige, f.Edit_statAnzeige, f.Label_statAnzEinh}},
          {"Messreihe",
           {f.Label_Messreihe, f.Edit_Kopfzeile, f.ListBox_Messr, f.Label_nMessw, f.Edit_Messw,
            f.Label_MesswEing}},
          {"übernehmen", {f.Button_uebern}},
          {"Ergebnisse", {f.Panel_Ergebnisse, f.Button_alleMesswLoe}},
          {"Standardabweichung", {f.Label_StandardAbw, f.Label_StandardAbwZ, f.Label_StandardAbwProz}},
          {"Protokoll", {f.Button_Protokoll}}};
}

std::array<Ergebnis, 8> Ergebnisse(const TForm_Haupt& f) {
  return {{{"Ergebnis Zahl der Wägungen", f.Label_ZahlWaegZ},
           {"Ergebnis min. Anzeige", f.Label_minAnzZ},
           {"Ergebnis max. Anzeige", f.Label_maxAnzZ},
           {"Ergebnis Mittelwert", f.Label_MittelwertZ},
           {"Ergebnis Abw. des Mittelw.", f.Label_AbwMittelwZ},
           {"Ergebnis math. Abweichung.", f.Label_mathAbwZ},
           {"Ergebnis Standardabweichung (s)", f.Label_StandardAbwZ},
           {"Ergebnis Standardabweichung in %", f.Label_StandardAbwProz}}};
}

std::array<TEdit*, 4> Zahlenfelder(const TForm_Haupt& f) {
  return {f.Edit_maxLast, f.Edit_Last, f.Edit_statAnzeige, f.Edit_Messw};
}

std::string Feldtext(const Reihendatei& d, std::string_view schluessel) {
  return std::string(d.Feld(schluessel).value_or(""));
}

std::vector<std::string> Woerter(std::string_view text, char trenner) {
  std::vector<std::string> woerter;
  std::string wort;
  std::istringstream ein{std::string(text)};
  while (std::getline(ein, wort, trenner)) {
    const std::size_t anfang = wort.find_first_not_of(' ');
    if (anfang != std::string::npos) woerter.push_back(wort.substr(anfang));
  }
  return woerter;
}

}  // namespace

Reihenzustand::Reihenzustand(TForm_Haupt& fenster, std::vector<Kopfteil> kopfteile)
    : f_(fenster), kopfteile_(std::move(kopfteile)) {
  StartzustandMerken();
}

Reihendatei Reihenzustand::Reihe(bool mitEintraegen) const {
  Reihendatei d;
  const std::string nk = f_.Edit_NkStellen->Text();
  const std::string position = GanzzahlAlsText(f_.UpDown_NkStellen->Position());
  d.kopf = {{std::string(K::einheit), f_.ComboBox_Einheit->Text()},
            {std::string(K::nachkommastellen), position},
            {std::string(K::hoechstlast), f_.Edit_maxLast->Text()},
            {std::string(K::last), f_.Edit_Last->Text()},
            {std::string(K::statAnzeige), f_.Edit_statAnzeige->Text()},
            {std::string(kMesswert), f_.Edit_Messw->Text()}};
  if (nk != position) d.Setzen(kNkFeld, nk);
  std::string farben;
  for (TEdit* feld : Zahlenfelder(f_)) farben += (farben.empty() ? "" : " ") + FarbWort(feld->Color());
  d.Setzen(kFarben, farben);
  std::string sichtbar;
  for (const Gruppe& g : Gruppen(f_))
    if (g.mitglieder.front()->Visible()) sichtbar += (sichtbar.empty() ? "" : ", ") + std::string(g.name);
  d.Setzen(kSichtbar, sichtbar);
  for (const auto& [schluessel, label] : Ergebnisse(f_)) d.Setzen(schluessel, label->Caption());
  PruefkennungInKopf(Kennung, d);
  for (const Kopfteil& teil : kopfteile_) teil.schreiben(d);
  if (mitEintraegen) d.eintraege = f_.ListBox_Messr->Items();
  return d;
}

void Reihenzustand::ReiheEinsetzen(const Reihendatei& d) {
  Herstellen();
  Kennung = PruefkennungAusKopf(d);
  for (const Kopfteil& teil : kopfteile_) teil.lesen(d);
  if (d.Feld(kSichtbar)) {
    OhneHandler([this, &d] {
      f_.ComboBox_Einheit->SetText(Feldtext(d, K::einheit));
      for (TLabel* l : {f_.Label_maxLastEinh, f_.Label_LastEinh, f_.Label_statAnzEinh, f_.Label_MesswEing})
        l->SetCaption(f_.ComboBox_Einheit->Text());
      f_.Edit_NkStellen->SetText(Feldtext(d, K::nachkommastellen));
      f_.UpDown_NkStellen->Position();  // held from now on, whatever text follows
      if (d.Feld(kNkFeld)) f_.Edit_NkStellen->SetText(Feldtext(d, kNkFeld));
      f_.Edit_maxLast->SetText(Feldtext(d, K::hoechstlast));
      f_.Edit_Last->SetText(Feldtext(d, K::last));
      f_.Edit_statAnzeige->SetText(Feldtext(d, K::statAnzeige));
      f_.Edit_Messw->SetText(Feldtext(d, kMesswert));
    });
    f_.AlsEreignis(f_.ListBox_Messr, [this, &d] { f_.ListBox_Messr->AddStrings(d.eintraege); });
    AnsichtEinsetzen(d);
  } else {
    EingabenNachspielen(d);
  }
  if (f_.Edit_Messw->Visible()) {
    f_.Edit_Messw->SetFocus();
    f_.Edit_Messw->SelectAll();
  }
  f_.ListBox_Messr->ScrollIntoView(f_.ListBox_Messr->Count() - 1);
  Eingesetzt();
}

void Reihenzustand::EingabenNachspielen(const Reihendatei& d) {
  f_.ComboBox_Einheit->SetText(Feldtext(d, K::einheit));
  f_.Edit_NkStellen->SetText(Feldtext(d, K::nachkommastellen));
  f_.Edit_maxLast->SetText(Feldtext(d, K::hoechstlast));
  f_.Edit_Last->SetText(Feldtext(d, K::last));
  f_.Edit_statAnzeige->SetText(Feldtext(d, K::statAnzeige));
  if (d.Feld(kMesswert)) f_.Edit_Messw->SetText(Feldtext(d, kMesswert));
  // With an invalid maximum capacity its handler had the last word: the load could not be typed.
  f_.AlsEreignis(f_.Edit_maxLast, [this] {
    const ZahlAusTextErgebnis h = ZahlAusTextGetrimmt(f_.Edit_maxLast->Text());
    if (h.fehlerstelle != 0 || !(h.wert > 0)) f_.Edit_maxLastChange(f_.Edit_maxLast);
  });
  f_.AlsEreignis(f_.ListBox_Messr, [this, &d] { f_.ListBox_Messr->AddStrings(d.eintraege); });
  f_.AlsEreignis(&f_, [this] { f_.Auswerten(); });
}

void Reihenzustand::AnsichtEinsetzen(const Reihendatei& d) {
  const std::vector<std::string> farben = Woerter(d.Feld(kFarben).value_or(""), ' ');
  const auto felder = Zahlenfelder(f_);
  for (std::size_t i = 0; i < felder.size() && i < farben.size(); ++i)
    felder[i]->SetColor(FarbeAusWort(farben[i]));
  const std::vector<std::string> sichtbar = Woerter(*d.Feld(kSichtbar), ',');
  for (const Gruppe& g : Gruppen(f_)) {
    const bool zeigen = std::find(sichtbar.begin(), sichtbar.end(), g.name) != sichtbar.end();
    for (TControl* c : g.mitglieder) c->SetVisible(zeigen);
  }
  f_.Button_WertLoe->SetVisible(false);
  for (const auto& [schluessel, label] : Ergebnisse(f_))
    if (auto text = d.Feld(schluessel)) label->SetCaption(*text);
}

void Reihenzustand::WerteEinsetzen(Werteuebernahme&& werte) {
  f_.ListBox_Messr->Clear();
  f_.Button_WertLoe->SetVisible(false);
  f_.Edit_Messw->SetText(werte.messwertText);
  f_.AlsEreignis(f_.ListBox_Messr, [this, &werte] { f_.ListBox_Messr->AddStrings(std::move(werte.zeilen)); });
  f_.AlsEreignis(&f_, [this] { f_.Auswerten(); });
  f_.ListBox_Messr->ScrollIntoView(f_.ListBox_Messr->Count() - 1);
  Eingesetzt();
}
