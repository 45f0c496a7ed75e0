// A TCP connection to an instrument on the network as a port, on Qt Network: the module behind
// NetzModulGeladen in SeriellerPort.h. The line settings do not apply; the host and port come from
// the device "tcp://host:port".

#include <QTcpSocket>
#include <QUrl>

#include "waage/SeriellerPort.h"

namespace {

Portfehler Fehlerart(QAbstractSocket::SocketError fehler) {
  switch (fehler) {
    case QAbstractSocket::HostNotFoundError:
      return Portfehler::nichtGefunden;
    case QAbstractSocket::SocketAccessError:
      return Portfehler::keinZugriff;
    case QAbstractSocket::ConnectionRefusedError:
    case QAbstractSocket::SocketTimeoutError:
    case QAbstractSocket::NetworkError:
      return Portfehler::keineVerbindung;
    default:
      return Portfehler::anderer;
  }
}

class NetzPort : public SeriellerPort {
 public:
  NetzPort() {
    QObject::connect(&socket_, &QTcpSocket::readyRead, &socket_, [this] {
      if (BeiDaten) BeiDaten();
    });
    // The far end closing is a break like a pulled adapter; errors of connecting Oeffnen reports.
    QObject::connect(&socket_, &QTcpSocket::disconnected, &socket_, [this] {
      if (verbunden_ && BeiFehler) BeiFehler();
    });
    QObject::connect(&socket_, &QTcpSocket::errorOccurred, &socket_, [this](QAbstractSocket::SocketError) {
      if (verbunden_ && BeiFehler) BeiFehler();
    });
  }

  Portfehler Oeffnen(const Waageneinstellungen& e, long long lesepuffer) override {
    const QUrl adresse(QString::fromStdString(e.geraet), QUrl::StrictMode);
    const int port = adresse.port();
    if (!adresse.isValid() || adresse.scheme() != QLatin1String("tcp") || adresse.host().isEmpty() ||
        port < 1 || !adresse.userInfo().isEmpty() || !adresse.path().isEmpty() || adresse.hasQuery() ||
        adresse.hasFragment())
      return Portfehler::keineAdresse;
    socket_.setReadBufferSize(lesepuffer);
    socket_.connectToHost(adresse.host(), quint16(port));
    if (socket_.waitForConnected(e.antwortzeitMs)) {
      verbunden_ = true;
      return Portfehler::keiner;
    }
    const QAbstractSocket::SocketError fehler = socket_.error();
    socket_.abort();
    return Fehlerart(fehler);
  }
  void Schliessen() override {
    verbunden_ = false;
    socket_.abort();
  }
  bool Offen() const override { return verbunden_; }
  void Schreiben(std::string_view daten) override { socket_.write(daten.data(), qint64(daten.size())); }
  std::string Lesen() override { return socket_.readAll().toStdString(); }

 private:
  QTcpSocket socket_;
  bool verbunden_ = false;  // from a connection made until it is closed
};

}  // namespace

extern "C" __attribute__((visibility("default"))) const SeriellesModul* waegen_netz_modul() {
  static const SeriellesModul modul{
      []() -> std::unique_ptr<SeriellerPort> { return std::make_unique<NetzPort>(); },
      [] { return std::vector<std::string>{}; }};
  return &modul;
}
