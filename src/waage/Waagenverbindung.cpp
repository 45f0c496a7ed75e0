#include "waage/Waagenverbindung.h"

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <algorithm>
#include <exception>
#include <set>
#include <utility>

#include "dateien/Zitat.h"
#include "waage/SeriellerPort.h"
#include "waage/Waagenprotokoll.h"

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
    case Portfehler::keineVerbindung:
      return "Die Waage an " + name +
             " nimmt keine Verbindung an: der Rechner antwortet nicht, oder an dem Port lauscht nichts.";
    case Portfehler::keineAdresse:
      return name + " ist keine Adresse im Netz: tcp://Rechner:Port erwartet, z. B. tcp://192.168.0.20:4001.";
    case Portfehler::nichtUnterstuetzt:
      return "Das Gerät " + name +
             " nimmt die Einstellungen (Baudrate, Datenbits, Parität, Stoppbits) nicht an.";
    case Portfehler::keiner:
    case Portfehler::anderer:
      break;
  }
  return "Die Waage an " + name + " lässt sich nicht öffnen.";
}

std::string Ablehnungstext(const Waagenanzeige& anzeige, std::string_view zeile) {
  // Blanks that fill a fixed width are not shown.
  while (!zeile.empty() && zeile.back() == ' ') zeile.remove_suffix(1);
  const std::string zitat = "„" + Zitat(zeile) + "“";
  if (anzeige.art == Zeilenart::unlesbar) return "Unlesbare Zeile von der Waage: " + zitat;
  return Ablehnungsgrund(anzeige) + " – kein Messwert übernommen (" + zitat + ").";
}

}  // namespace

struct Waagenverbindung::Port {
  QObject kontext;                         // of the timers and the queued reports
  std::unique_ptr<SeriellerPort> seriell;  // made when first connecting, anew when the kind changes
  bool imNetz = false;                     // `seriell` is a connection over TCP
  Waageneinstellungen einstellungen;
  std::unique_ptr<Waagenprotokoll> protokoll;  // of the settings, made when connecting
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
  // Each reason is said once until a value comes through: a wrong baud rate breaks every line.
  std::set<Zeilenart> gemeldet;
  bool zuLangGemeldet = false;
  Zeilenart zustand = Zeilenart::leer;
  bool anfrageOffen = false;
  QTimer antwortFrist;
  // Reports still queued from an earlier connection are dropped.
  unsigned verbindung = 0;
};

Waagenverbindung::Waagenverbindung() : port_(std::make_unique<Port>()) {
  port_->flutEnde.setSingleShot(true);
  port_->flutEnde.setInterval(kFlutPauseMs);
  QObject::connect(&port_->flutEnde, &QTimer::timeout, &port_->kontext, [this] { FlutBeendet(); });
  port_->antwortFrist.setSingleShot(true);
  port_->antwortFrist.setTimerType(Qt::PreciseTimer);
  QObject::connect(&port_->antwortFrist, &QTimer::timeout, &port_->kontext, [this] { Unbeantwortet(); });
}

Waagenverbindung::~Waagenverbindung() = default;

std::optional<std::string> Waagenverbindung::Verbinden(const Waageneinstellungen& einstellungen) {
  Trennen();
  Port& p = *port_;
  if (!p.seriell || p.imNetz != ImNetz(einstellungen.geraet)) {
    p.imNetz = ImNetz(einstellungen.geraet);
    try {
      p.seriell = (p.imNetz ? NetzModulGeladen() : SeriellesModulGeladen()).portErzeugen();
    } catch (const std::exception& fehler) {
      p.seriell.reset();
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
  p.protokoll = ProtokollErzeugen(einstellungen.protokoll, einstellungen.unruheMarken);
  if (const Portfehler fehler = p.seriell->Oeffnen(einstellungen, kLesepuffer); fehler != Portfehler::keiner) {
    Trennen();  // also drops the break an error of the settings has scheduled
    return Oeffnungsfehler(einstellungen.geraet, fehler);
  }
  p.uhr.start();
  p.guthaben = kZeilenJeSekunde;
  p.flutGemeldet = p.zuLangGemeldet = p.nachCr = false;
  p.gemeldet.clear();
  p.zustand = Zeilenart::leer;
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
  p.anfrageOffen = false;
  p.antwortFrist.stop();
  ++p.verbindung;
  if (p.seriell) p.seriell->Schliessen();
  p.zeile.clear();
  p.verwerfen = false;
}

bool Waagenverbindung::Verbunden() const { return port_->seriell && port_->seriell->Offen(); }

void Waagenverbindung::Anfragen() {
  Port& p = *port_;
  if (!Verbunden()) return;
  p.seriell->Schreiben(p.einstellungen.anfrage);
  p.anfrageOffen = true;
  p.antwortFrist.start(p.einstellungen.antwortzeitMs);
}

bool Waagenverbindung::AnfrageOffen() const { return port_->anfrageOffen; }

Zeilenart Waagenverbindung::Zustand() const { return port_->zustand; }

bool Waagenverbindung::AnfrageBeenden() {
  port_->antwortFrist.stop();
  return std::exchange(port_->anfrageOffen, false);
}

void Waagenverbindung::Unbeantwortet() {
  if (!AnfrageBeenden()) return;
  if (BeiAnfrageEnde) BeiAnfrageEnde();
  if (BeiHinweis) BeiHinweis("Die Waage hat nicht geantwortet.");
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
  const Waagenanzeige anzeige = p.protokoll->Lesen(p.zeile);
  // Overlong lines are cut off by Lesen already.
  if (anzeige.art == Zeilenart::leer || anzeige.art == Zeilenart::zuLang) return;
  // "In progress" before the answer: the instrument waits for stability, and the wait begins anew.
  if (anzeige.art == Zeilenart::ignorieren) {
    if (p.anfrageOffen) p.antwortFrist.start(p.einstellungen.antwortzeitMs);
    return;
  }
  if (std::exchange(p.zustand, anzeige.art) != anzeige.art)
    Spaeter([this, zustand = anzeige.art] {
      if (BeiZustand) BeiZustand(zustand);
    });
  // The request ends before its answer is reported: the answer's take-over is a click.
  const bool antwort = AnfrageBeenden();
  if (antwort)
    Spaeter([this] {
      if (BeiAnfrageEnde) BeiAnfrageEnde();
    });
  if (anzeige.art == Zeilenart::wert) {
    p.gemeldet.clear();
    p.zuLangGemeldet = false;
    Spaeter([this, anzeige, antwort] {
      if (BeiAnzeige) BeiAnzeige(anzeige, antwort);
    });
    return;
  }
  const bool still = anzeige.art == Zeilenart::unruhig && p.einstellungen.sendeart == Sendeart::fortlaufend;
  if (antwort || (!still && p.gemeldet.insert(anzeige.art).second))
    Spaeter([this, text = Ablehnungstext(anzeige, p.zeile)] {
      if (BeiHinweis) BeiHinweis(text);
    });
}

std::vector<std::string> Waagenverbindung::SeriellePorts() {
  try {
    return SeriellesModulGeladen().ports();
  } catch (const std::exception&) {
    return {};  // without the module no port can be opened either; Verbinden says why
  }
}
