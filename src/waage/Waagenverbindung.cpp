#include "waage/Waagenverbindung.h"

#include <QElapsedTimer>
#include <QSerialPort>
#include <QSerialPortInfo>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "dateien/Zitat.h"

namespace {

// Enough for many lines; beyond it Qt stops reading and the device waits, so memory stays bounded
// when the event loop is busy.
constexpr qint64 kLesepuffer = 64 * 1024;

QString ZuQString(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

QSerialPort::Parity QtParitaet(Paritaet p) {
  switch (p) {
    case Paritaet::gerade:
      return QSerialPort::EvenParity;
    case Paritaet::ungerade:
      return QSerialPort::OddParity;
    case Paritaet::keine:
      break;
  }
  return QSerialPort::NoParity;
}

std::string Oeffnungsfehler(const std::string& geraet, QSerialPort::SerialPortError fehler) {
  const std::string name = "„" + Zitat(geraet) + "“";
  switch (fehler) {
    case QSerialPort::DeviceNotFoundError:
      return "Die Waage an " + name + " ist nicht zu finden: das Gerät gibt es nicht.";
    case QSerialPort::PermissionError:
      return "Kein Zugriff auf " + name +
             ": das Gerät ist belegt, oder es fehlt die Berechtigung (Gruppe dialout).";
    case QSerialPort::UnsupportedOperationError:
      return "Das Gerät " + name +
             " nimmt die Einstellungen (Baudrate, Datenbits, Parität, Stoppbits) nicht an.";
    default:
      return "Die Waage an " + name + " lässt sich nicht öffnen.";
  }
}

}  // namespace

struct Waagenverbindung::Port {
  QSerialPort seriell;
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
  QSerialPort& seriell = port_->seriell;
  QObject::connect(&seriell, &QSerialPort::readyRead, &seriell, [this] { Lesen(); });
  port_->flutEnde.setSingleShot(true);
  port_->flutEnde.setInterval(kFlutPauseMs);
  QObject::connect(&port_->flutEnde, &QTimer::timeout, &seriell, [this] { FlutBeendet(); });
  // An error of an open port breaks the link: it is closed once the port's notification has returned.
  // Errors of opening come while the port is closed, and Verbinden reports them itself.
  QObject::connect(
      &seriell, &QSerialPort::errorOccurred, &seriell, [this](QSerialPort::SerialPortError fehler) {
        if (fehler == QSerialPort::NoError || fehler == QSerialPort::TimeoutError || !port_->seriell.isOpen())
          return;
        Spaeter([this] {
          Trennen();
          if (BeiAbbruch)
            BeiAbbruch("Die Verbindung zur Waage an „" + Zitat(port_->einstellungen.geraet) +
                       "“ ist unterbrochen: das Gerät wurde entfernt oder antwortet nicht mehr.");
        });
      });
}

Waagenverbindung::~Waagenverbindung() = default;

std::optional<std::string> Waagenverbindung::Verbinden(const Waageneinstellungen& einstellungen) {
  Trennen();
  Port& p = *port_;
  p.einstellungen = einstellungen;
  p.seriell.setPortName(ZuQString(einstellungen.geraet));
  p.seriell.setReadBufferSize(kLesepuffer);
  if (!p.seriell.open(QIODevice::ReadWrite)) return Oeffnungsfehler(einstellungen.geraet, p.seriell.error());
  const bool angenommen =
      p.seriell.setBaudRate(einstellungen.baud) &&
      p.seriell.setDataBits(static_cast<QSerialPort::DataBits>(std::clamp(einstellungen.datenbits, 5, 8))) &&
      p.seriell.setParity(QtParitaet(einstellungen.paritaet)) &&
      p.seriell.setStopBits(einstellungen.stoppbits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
      p.seriell.setFlowControl(QSerialPort::NoFlowControl);
  if (!angenommen) {
    const QSerialPort::SerialPortError fehler = p.seriell.error();
    Trennen();  // also drops the break its error has scheduled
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
    QTimer::singleShot(0, &p.seriell, [this, verworfen = std::exchange(p.verworfen, 0)] {
      if (BeiHinweis) BeiHinweis(FlutEndeText(verworfen));
    });
  }
  p.flutGemeldet = false;
  ++p.verbindung;
  if (p.seriell.isOpen()) p.seriell.close();
  p.zeile.clear();
  p.verwerfen = false;
}

bool Waagenverbindung::Verbunden() const { return port_->seriell.isOpen(); }

void Waagenverbindung::Anfragen() {
  if (Verbunden())
    port_->seriell.write(port_->einstellungen.anfrage.data(), qint64(port_->einstellungen.anfrage.size()));
}

void Waagenverbindung::Spaeter(std::function<void()> bericht) {
  QMetaObject::invokeMethod(
      &port_->seriell,
      [this, verbindung = port_->verbindung, bericht = std::move(bericht)] {
        if (verbindung == port_->verbindung) bericht();
      },
      Qt::QueuedConnection);
}

void Waagenverbindung::Lesen() {
  Port& p = *port_;
  const QByteArray daten = p.seriell.readAll();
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
  std::vector<std::string> ports;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
    ports.push_back(port.systemLocation().toStdString());
  return ports;
}
