#include "waage/WaagenSpeicher.h"

#include <QSettings>
#include <QStringList>

#include "dateien/Benutzerordner.h"
#include "waage/Namenstabelle.h"

namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }
std::string Utf8(const QString& text) { return text.toUtf8().toStdString(); }

// The window's settings file, whatever the program's name.
QSettings Einstellungen() { return QSettings(Q(Einstellungsdatei()), QSettings::IniFormat); }

// Enumerations are kept by name, so that a reordering never changes what was remembered.
template <class E, std::size_t N>
E Gelesen(const QSettings& s, const char* schluessel, const Namenstabelle<E, N>& namen, E standard) {
  return WertVon(namen, Utf8(s.value(schluessel).toString()), standard);
}

constexpr Namenstabelle<Paritaet, 3> kParitaeten{
    {{Paritaet::keine, "keine"}, {Paritaet::gerade, "gerade"}, {Paritaet::ungerade, "ungerade"}}};
constexpr Namenstabelle<Zeilenende, 3> kZeilenenden{
    {{Zeilenende::cr, "CR"}, {Zeilenende::lf, "LF"}, {Zeilenende::crlf, "CRLF"}}};
constexpr Namenstabelle<Sendeart, 3> kSendearten{{{Sendeart::druckTaste, "Drucktaste"},
                                                  {Sendeart::fortlaufend, "fortlaufend"},
                                                  {Sendeart::aufAnfrage, "aufAnfrage"}}};

}  // namespace

Waageneinstellungen WaageneinstellungenLaden() {
  const QSettings s = Einstellungen();
  Waageneinstellungen e;
  e.geraet = Utf8(s.value("Waage/Geraet").toString());
  const int baud = s.value("Waage/Baud", e.baud).toInt();
  if (baud > 0) e.baud = baud;
  const int datenbits = s.value("Waage/Datenbits", e.datenbits).toInt();
  if (datenbits >= 5 && datenbits <= 8) e.datenbits = datenbits;
  e.stoppbits = s.value("Waage/Stoppbits", e.stoppbits).toInt() == 2 ? 2 : 1;
  e.paritaet = Gelesen(s, "Waage/Paritaet", kParitaeten, e.paritaet);
  e.zeilenende = Gelesen(s, "Waage/Zeilenende", kZeilenenden, e.zeilenende);
  e.sendeart = Gelesen(s, "Waage/Sendeart", kSendearten, e.sendeart);
  if (s.contains("Waage/Anfrage")) e.anfrage = Utf8(s.value("Waage/Anfrage").toString());
  // Settings kept before there were protocols read as "frei".
  e.protokoll = Gelesen(s, "Waage/Protokoll", kProtokollSchluessel, e.protokoll);
  const int antwortzeit = s.value("Waage/AntwortzeitMs", e.antwortzeitMs).toInt();
  if (antwortzeit > 0 && antwortzeit <= kLaengsteAntwortzeitMs) e.antwortzeitMs = antwortzeit;
  if (s.contains("Waage/Unruhemarken")) {
    e.unruheMarken.clear();
    for (const QString& marke : s.value("Waage/Unruhemarken").toStringList())
      if (!marke.isEmpty()) e.unruheMarken.push_back(Utf8(marke));
  }
  return e;
}

void WaageneinstellungenSpeichern(const Waageneinstellungen& e) {
  QSettings s = Einstellungen();
  s.setValue("Waage/Geraet", Q(e.geraet));
  s.setValue("Waage/Baud", e.baud);
  s.setValue("Waage/Datenbits", e.datenbits);
  s.setValue("Waage/Stoppbits", e.stoppbits);
  s.setValue("Waage/Paritaet", QLatin1String(NameVon(kParitaeten, e.paritaet)));
  s.setValue("Waage/Zeilenende", QLatin1String(NameVon(kZeilenenden, e.zeilenende)));
  s.setValue("Waage/Sendeart", QLatin1String(NameVon(kSendearten, e.sendeart)));
  s.setValue("Waage/Anfrage", Q(e.anfrage));
  s.setValue("Waage/Protokoll", QLatin1String(NameVon(kProtokollSchluessel, e.protokoll)));
  s.setValue("Waage/AntwortzeitMs", e.antwortzeitMs);
  QStringList marken;
  for (const std::string& marke : e.unruheMarken) marken << Q(marke);
  s.setValue("Waage/Unruhemarken", marken);
}
