// The dialog "Waage…": how the instrument is connected and how it sends, with Verbinden and Trennen.
// What OK or Verbinden takes over is remembered for the next start; while connected, OK connects
// anew with the settings the dialog shows.

#include <string>
#include <utility>

#include "Dynamisch/Waage/Waagenanbindung.h"
#include "dateien/Zitat.h"
#include "waage/Namenstabelle.h"
#include "waage/Steuerzeichen.h"
#include "waage/WaagenSpeicher.h"

namespace {

constexpr Namenstabelle<Paritaet, 3> kParitaeten{
    {{Paritaet::keine, "keine"}, {Paritaet::gerade, "gerade"}, {Paritaet::ungerade, "ungerade"}}};
constexpr Namenstabelle<Zeilenende, 3> kZeilenenden{
    {{Zeilenende::cr, "CR"}, {Zeilenende::lf, "LF"}, {Zeilenende::crlf, "CR LF"}}};
constexpr Namenstabelle<Sendeart, 3> kSendearten{{{Sendeart::druckTaste, "bei Druck auf die Drucktaste"},
                                                  {Sendeart::fortlaufend, "fortlaufend"},
                                                  {Sendeart::aufAnfrage, "auf Anfrage beim Übernehmen"}}};

template <class E, std::size_t N>
std::vector<std::string> Liste(const Namenstabelle<E, N>& namen) {
  std::vector<std::string> liste;
  for (const auto& [e, name] : namen) liste.emplace_back(name);
  return liste;
}

std::string MarkenText(const std::vector<std::string>& marken) {
  std::string text;
  for (const std::string& marke : marken) text += (text.empty() ? "" : ";") + marke;
  return text;
}

std::vector<std::string> MarkenAusText(const std::string& text) {
  std::vector<std::string> marken;
  for (std::size_t anfang = 0; anfang <= text.size();) {
    const std::size_t ende = std::min(text.find(';', anfang), text.size());
    if (ende > anfang) marken.push_back(text.substr(anfang, ende - anfang));
    anfang = ende + 1;
  }
  return marken;
}

void Fuellen(TFormularDialog& d, const Waageneinstellungen& e) {
  d.AddAuswahl("ComboBox_Geraet", "Gerät:", Waagenverbindung::SeriellePorts(), e.geraet, true);
  d.AddAuswahl("ComboBox_Baud",
               "Baudrate:", {"1200", "2400", "4800", "9600", "19200", "38400", "57600", "115200"},
               std::to_string(e.baud), true);
  d.AddAuswahl("ComboBox_Datenbits", "Datenbits:", {"5", "6", "7", "8"}, std::to_string(e.datenbits), false);
  d.AddAuswahl("ComboBox_Paritaet", "Parität:", Liste(kParitaeten), NameVon(kParitaeten, e.paritaet), false);
  d.AddAuswahl("ComboBox_Stoppbits", "Stoppbits:", {"1", "2"}, std::to_string(e.stoppbits), false);
  d.AddAuswahl("ComboBox_Zeilenende", "Zeilenende:", Liste(kZeilenenden), NameVon(kZeilenenden, e.zeilenende),
               false);
  d.AddAuswahl("ComboBox_Sendeart", "Werte kommen:", Liste(kSendearten), NameVon(kSendearten, e.sendeart),
               false);
  d.AddAuswahl("ComboBox_Protokoll", "Protokoll:", Liste(kProtokollNamen),
               NameVon(kProtokollNamen, e.protokoll), false);
  d.AddText("Edit_Anfrage", "Anfrage:", SteuerzeichenZeigen(e.anfrage));
  d.AddText("Edit_Antwortzeit", "Antwortzeit in s:", AntwortzeitText(e.antwortzeitMs));
  d.AddText("Edit_Unruhemarken", "Unruhig-Kennungen (mit ; getrennt):", MarkenText(e.unruheMarken));
}

// The settings the dialog shows, or nullopt with the reason as the dialog's note.
std::optional<Waageneinstellungen> AusDialog(TFormularDialog& d) {
  Waageneinstellungen e;
  e.geraet = d.Text("ComboBox_Geraet");
  const std::optional<int> baud = BaudrateLesen(d.Text("ComboBox_Baud"));
  const std::optional<std::string> anfrage = SteuerzeichenLesen(d.Text("Edit_Anfrage"));
  const std::optional<int> antwortzeit = AntwortzeitLesen(d.Text("Edit_Antwortzeit"));
  if (e.geraet.empty()) {
    d.SetHinweis("Gerät: bitte angeben, z. B. /dev/ttyUSB0 oder tcp://192.168.0.20:4001.");
    return std::nullopt;
  }
  if (!baud) {
    d.SetHinweis("Baudrate: eine ganze Zahl von 1 bis 4000000 erwartet.");
    return std::nullopt;
  }
  if (!anfrage) {
    d.SetHinweis("Anfrage: nach \\ nur r, n, t, \\ oder xNN.");
    return std::nullopt;
  }
  if (!antwortzeit) {
    d.SetHinweis("Antwortzeit: Sekunden von 0.1 bis 60 erwartet.");
    return std::nullopt;
  }
  e.baud = *baud;
  e.datenbits = d.Text("ComboBox_Datenbits").front() - '0';  // one digit, from a fixed list
  e.paritaet = WertVon(kParitaeten, d.Text("ComboBox_Paritaet"), kParitaeten[0].first);
  e.stoppbits = d.Text("ComboBox_Stoppbits") == "2" ? 2 : 1;
  e.zeilenende = WertVon(kZeilenenden, d.Text("ComboBox_Zeilenende"), kZeilenenden[0].first);
  e.sendeart = WertVon(kSendearten, d.Text("ComboBox_Sendeart"), kSendearten[0].first);
  e.protokoll = WertVon(kProtokollNamen, d.Text("ComboBox_Protokoll"), Protokoll::frei);
  e.anfrage = *anfrage;
  e.antwortzeitMs = *antwortzeit;
  e.unruheMarken = MarkenAusText(d.Text("Edit_Unruhemarken"));
  return e;
}

}  // namespace

void Waagenanbindung::DialogZeigen() {
  TFormularDialog dialog("Dialog_Waage", "Waage");
  Fuellen(dialog, Einstellungen);
  const std::string zustand = ZustandText();
  dialog.SetHinweis(!Verbunden()      ? "Nicht verbunden."
                    : zustand.empty() ? "Verbunden."
                                      : "Verbunden. " + zustand + ".");
  const auto uebernehmen = [this, &dialog] {
    const std::optional<Waageneinstellungen> gelesen = AusDialog(dialog);
    if (gelesen) {
      Einstellungen = *gelesen;
      WaageneinstellungenSpeichern(Einstellungen);
    }
    return gelesen.has_value();
  };
  const auto verbinden = [this, &dialog] {
    const std::optional<std::string> fehler = verbindung_.Verbinden(Einstellungen);
    dialog.SetHinweis(fehler ? *fehler : "Verbunden mit „" + Zitat(Einstellungen.geraet) + "“.");
  };
  dialog.AddKnopf("Button_Verbinden", "Verbinden", [&] {
    if (uebernehmen()) verbinden();
  });
  dialog.AddKnopf("Button_Trennen", "Trennen", [&] {
    Trennen();
    dialog.SetHinweis("Getrennt.");
  });
  dialog.BeiOk = [&] {
    if (!uebernehmen()) return false;
    if (Verbunden()) verbinden();
    return true;
  };
  dialog.Execute();
}
