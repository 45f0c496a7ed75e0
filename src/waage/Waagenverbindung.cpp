#include "waage/Waagenverbindung.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <utility>

#include "dateien/Zitat.h"
#include "waage/SeriellerPort.h"

namespace {

// Enough for many lines; beyond it Qt stops reading and the device waits, so memory stays bounded
// when the event loop is busy.
constexpr long long kLesepuffer = 64 * 1024;

std::string Oeffnungsfehler(const std::string& geraet, Portfehler fehler) {
  const std::string name = "„" + Zitat(geraet) + "“";
  switch (fehler) {
    case Portfehler::nichtGefunden:
      return "Die Waage an " + name + " ist nicht zu finden: das Gerät gibt es nicht.";
    case Portfehler::keinZugriff:
      return "Kein Zugriff auf " + name +
             ": das Gerät ist belegt, oder es fehlt die Berechtigung (Gruppe dialout).";
    case Portfehler::nichtUnterstuetzt:
      return "Das Gerät " + name +
             " nimmt die Einstellungen (Baudrate, Datenbits, Parität, Stoppbits) nicht an.";
    case Portfehler::keiner:
    case Portfehler::anderer:
      break;
  }
  return "Die Waage an " + name + " lässt sich nicht öffnen.";
}

}  // namespace

struct Waagenverbindung::Port {
  QObject kontext;                         // of the timers and the queued reports
  std::unique_ptr<SeriellerPort> seriell;  // made when first connecting
  Waageneinstellungen einstellungen;
  std::string zeile;       // the line being received
  bool verwerfen = false;  // inside an overlong line, until its end
  // Lines may be read while there is credit; it grows by kZeilenJeSekunde a second.
  QElapsedTimer uhr;
  double guthaben = kZeilenJeSekunde;
  // A flood is said when it begins and, with the count of lines dropped, when a second has passed
  // without a drop.
  bool flutGemeldet = false;
  std::size_t verworfen = 0;
  QTimer flutEnde;
  bool nachCr = false;  // the LF of a CR LF ends no second line
  // A broken line is reported once until a value comes through: a wrong baud rate breaks them all.
  bool unlesbarGemeldet = false;
  bool zuLangGemeldet = false;
  // Reports still queued from an earlier connection are dropped.
  unsigned verbindung = 0;
};

Waagenverbindung::Waagenverbindung() : port_(std::make_unique<Port>()) {
  port_->flutEnde.setSingleShot(true);
  port_->flutEnde.setInterval(kFlutPauseMs);
  QObject::connect(&port_->flutEnde, &QTimer::timeout, &port_->kontext, [this] { FlutBeendet(); });
}

Waagenverbindung::~Waagenverbindung() = default;

std::optional<std::string> Waagenverbindung::Verbinden(const Waageneinstellungen& einstellungen) {
  Trennen();
  Port& p = *port_;
  if (!p.seriell) {
    try {
      p.seriell = SeriellesModulGeladen().portErzeugen();
    } catch (const std::exception& fehler) {
      return fehler.what();
    }
    p.seriell->BeiDaten = [this] { Lesen(); };
    // An error of an open port breaks the link: it is closed once the port's notification has returned.
    p.seriell->BeiFehler = [this] {
      Spaeter([this] {
        Trennen();
        if (BeiAbbruch)
          BeiAbbruch("Die Verbindung zur Waage an „" + Zitat(port_->einstellungen.geraet) +
                     "“ ist unterbrochen: das Gerät wurde entfernt oder antwortet nicht mehr.");
      });
    };
  }
  p.einstellungen = einstellungen;
  if (const Portfehler fehler = p.seriell->Oeffnen(einstellungen, kLesepuffer); fehler != Portfehler::keiner) {
    Trennen();  // also drops the break an error of the settings has scheduled
    return Oeffnungsfehler(einstellungen.geraet, fehler);
  }
  p.uhr.start();
  p.guthaben = kZeilenJeSekunde;
  p.flutGemeldet = p.unlesbarGemeldet = p.zuLangGemeldet = p.nachCr = false;
  return std::nullopt;
}

void Waagenverbindung::Trennen() {
  Port& p = *port_;
  // The count of a flood is said even when the link ends within it.
  if (p.flutEnde.isActive()) {
    p.flutEnde.stop();
    QTimer::singleShot(0, &p.kontext, [this, verworfen = std::exchange(p.verworfen, 0)] {
      if (BeiHinweis) BeiHinweis(FlutEndeText(verworfen));
    });
  }
  p.flutGemeldet = false;
  ++p.verbindung;
  if (p.seriell) p.seriell->Schliessen();
  p.zeile.clear();
  p.verwerfen = false;
}

bool Waagenverbindung::Verbunden() const { return port_->seriell && port_->seriell->Offen(); }

void Waagenverbindung::Anfragen() {
  if (Verbunden()) port_->seriell->Schreiben(port_->einstellungen.anfrage);
}

void Waagenverbindung::Spaeter(std::function<void()> bericht) {
  QMetaObject::invokeMethod(
      &port_->kontext,
      [this, verbindung = port_->verbindung, bericht = std::move(bericht)] {
        if (verbindung == port_->verbindung) bericht();
      },
      Qt::QueuedConnection);
}

void Waagenverbindung::Lesen() {
  Port& p = *port_;
  const std::string daten = p.seriell->Lesen();
  // CR, LF and CR LF each end a line, whatever the setting: instruments mix them up.
  for (const char c : daten) {
    if (c == '\r' || c == '\n') {
      if (c == '\n' && std::exchange(p.nachCr, false)) continue;
      p.nachCr = c == '\r';
      if (!p.verwerfen) ZeileFertig();
      p.verwerfen = false;
      p.zeile.clear();
      continue;
    }
    p.nachCr = false;
    if (!p.verwerfen) {
      p.zeile += c;
      if (p.zeile.size() > kMaxZeilenlaenge) {
        p.verwerfen = true;
        p.zeile.clear();
        if (Guthaben() && !std::exchange(p.zuLangGemeldet, true))
          Spaeter([this] {
            if (BeiHinweis)
              BeiHinweis("Eine Zeile der Waage war länger als 200 Zeichen und wurde verworfen.");
          });
      }
    }
  }
}

bool Waagenverbindung::Guthaben() {
  Port& p = *port_;
  p.guthaben = std::min<double>(kZeilenJeSekunde, p.guthaben + p.uhr.restart() * kZeilenJeSekunde / 1000.0);
  if (p.guthaben >= 1) {
    p.guthaben -= 1;
    return true;
  }
  ++p.verworfen;
  p.flutEnde.start();
  if (!p.flutGemeldet) {
    p.flutGemeldet = true;
    Spaeter([this] {
      if (BeiHinweis)
        BeiHinweis("Die Waage sendet mehr als " + std::to_string(kZeilenJeSekunde) +
                   " Zeilen je Sekunde; die übrigen werden verworfen.");
    });
  }
  return false;
}

std::string Waagenverbindung::FlutEndeText(std::size_t verworfen) {
  return "Die Flut von Zeilen der Waage ist vorbei: " + std::to_string(verworfen) +
         (verworfen == 1 ? " Zeile wurde" : " Zeilen wurden") + " verworfen.";
}

void Waagenverbindung::FlutBeendet() {
  Port& p = *port_;
  p.flutGemeldet = false;
  const std::size_t verworfen = std::exchange(p.verworfen, 0);
  if (BeiHinweis) BeiHinweis(FlutEndeText(verworfen));
}

void Waagenverbindung::ZeileFertig() {
  Port& p = *port_;
  if (!Guthaben()) return;
  const Waagenanzeige anzeige = WaagenzeileLesen(p.zeile, p.einstellungen.unruheMarken);
  switch (anzeige.art) {
    case Zeilenart::wert:
      p.unlesbarGemeldet = p.zuLangGemeldet = false;
      Spaeter([this, anzeige] {
        if (BeiAnzeige) BeiAnzeige(anzeige);
      });
      break;
    case Zeilenart::unlesbar:
      if (std::exchange(p.unlesbarGemeldet, true)) break;
      Spaeter([this, text = "Unlesbare Zeile von der Waage: „" + Zitat(p.zeile) + "“"] {
        if (BeiHinweis) BeiHinweis(text);
      });
      break;
    case Zeilenart::zuLang:  // cut off by Lesen already
    case Zeilenart::leer:
    case Zeilenart::unruhig:
      break;
  }
}

std::vector<std::string> Waagenverbindung::SeriellePorts() {
  try {
    return SeriellesModulGeladen().ports();
  } catch (const std::exception&) {
    return {};  // without the module no port can be opened either; Verbinden says why
  }
}
