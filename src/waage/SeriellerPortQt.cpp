// The serial port on Qt Serial Port: the module behind SeriellerPort.h.

#include <QSerialPort>
#include <QSerialPortInfo>
#include <algorithm>

#include "waage/SeriellerPort.h"

namespace {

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

Portfehler Fehlerart(QSerialPort::SerialPortError fehler) {
  switch (fehler) {
    case QSerialPort::DeviceNotFoundError:
      return Portfehler::nichtGefunden;
    case QSerialPort::PermissionError:
      return Portfehler::keinZugriff;
    case QSerialPort::UnsupportedOperationError:
      return Portfehler::nichtUnterstuetzt;
    default:
      return Portfehler::anderer;
  }
}

class QtPort : public SeriellerPort {
 public:
  QtPort() {
    QObject::connect(&seriell_, &QSerialPort::readyRead, &seriell_, [this] {
      if (BeiDaten) BeiDaten();
    });
    // Errors of opening come while the port is closed, and Oeffnen reports them itself.
    QObject::connect(&seriell_, &QSerialPort::errorOccurred, &seriell_, [this](QSerialPort::SerialPortError f) {
      if (f == QSerialPort::NoError || f == QSerialPort::TimeoutError || !seriell_.isOpen()) return;
      if (BeiFehler) BeiFehler();
    });
  }

  Portfehler Oeffnen(const Waageneinstellungen& e, long long lesepuffer) override {
    seriell_.setPortName(QString::fromStdString(e.geraet));
    seriell_.setReadBufferSize(lesepuffer);
    if (!seriell_.open(QIODevice::ReadWrite)) return Fehlerart(seriell_.error());
    const bool angenommen =
        seriell_.setBaudRate(e.baud) &&
        seriell_.setDataBits(static_cast<QSerialPort::DataBits>(std::clamp(e.datenbits, 5, 8))) &&
        seriell_.setParity(QtParitaet(e.paritaet)) &&
        seriell_.setStopBits(e.stoppbits == 2 ? QSerialPort::TwoStop : QSerialPort::OneStop) &&
        seriell_.setFlowControl(QSerialPort::NoFlowControl);
    if (angenommen) return Portfehler::keiner;
    const QSerialPort::SerialPortError fehler = seriell_.error();
    seriell_.close();
    return Fehlerart(fehler);
  }
  void Schliessen() override {
    if (seriell_.isOpen()) seriell_.close();
  }
  bool Offen() const override { return seriell_.isOpen(); }
  void Schreiben(std::string_view daten) override { seriell_.write(daten.data(), qint64(daten.size())); }
  std::string Lesen() override { return seriell_.readAll().toStdString(); }

 private:
  QSerialPort seriell_;
};

std::vector<std::string> Ports() {
  std::vector<std::string> ports;
  for (const QSerialPortInfo& port : QSerialPortInfo::availablePorts())
    ports.push_back(port.systemLocation().toStdString());
  return ports;
}

}  // namespace

extern "C" __attribute__((visibility("default"))) const SeriellesModul* waegen_serielles_modul() {
  static const SeriellesModul modul{[]() -> std::unique_ptr<SeriellerPort> { return std::make_unique<QtPort>(); },
                                    &Ports};
  return &modul;
}
