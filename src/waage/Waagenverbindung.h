#pragma once
// The link to the instrument, on a serial port or over TCP ("tcp://host:port"): opens the port, cuts
// what arrives into lines, reads each line in
// the protocol family the settings name and reports it. It knows no window; its header needs no Qt.
// It runs on the thread of the Qt event loop that created it.
//
// Only a stable weighing is reported as a value. Every other line says why it gives none, once for
// each reason until a value comes through (an unstable line in continuous mode silently: the field
// just does not follow); lines the family documents beside the weighing pass silently. An answer to
// an open request is always said, and a request unanswered within the settings' time is said too.
//
// Every report comes from the event loop after the port's own notification has returned, so a
// receiver may open a modal box or close the link. A hostile device costs little: a line is refused
// once it grows past kMaxZeilenlaenge bytes, and at most kZeilenJeSekunde lines a second are read,
// the rest dropped: said when a flood begins, and with the count of dropped lines once
// kFlutPauseMs have passed without a drop (or the link ends). CR, LF and CR LF each end a line.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "waage/Waageneinstellungen.h"
#include "waage/Waagenzeile.h"

inline constexpr int kZeilenJeSekunde = 20;
inline constexpr int kFlutPauseMs = 1000;

class Waagenverbindung {
 public:
  Waagenverbindung();
  ~Waagenverbindung();
  Waagenverbindung(const Waagenverbindung&) = delete;
  Waagenverbindung& operator=(const Waagenverbindung&) = delete;

  // Closes a port opened before and opens the one the settings name (connects to the address, waiting
  // up to the settings' answer time); the German reason on failure.
  std::optional<std::string> Verbinden(const Waageneinstellungen& einstellungen);
  void Trennen();
  bool Verbunden() const;

  // The serial ports the system lists, as device paths.
  static std::vector<std::string> SeriellePorts();

  // Sends the request text of the settings; the request is open until a line answers it or the
  // settings' time has passed (anew after an answer "in progress").
  void Anfragen();
  bool AnfrageOffen() const;

  // What the last line of the instrument said (Zeilenart::leer before any), and its changes.
  Zeilenart Zustand() const;
  std::function<void(Zeilenart)> BeiZustand;

  // A stable weighing (Zeilenart::wert); `antwort`: it answered an open request.
  std::function<void(const Waagenanzeige&, bool antwort)> BeiAnzeige;
  // An open request ended: answered, refused or unanswered (before the report about it).
  std::function<void()> BeiAnfrageEnde;
  // A line that gave no value and should be noticed (a refusal with its reason, overlong, too many
  // lines, no answer), in German.
  std::function<void(const std::string&)> BeiHinweis;
  // The link broke (an adapter pulled, the far end closed the connection); the port is closed already.
  std::function<void(const std::string&)> BeiAbbruch;

 private:
  struct Port;
  void Lesen();
  void ZeileFertig();
  bool Guthaben();
  void FlutBeendet();
  bool AnfrageBeenden();
  void Unbeantwortet();
  static std::string FlutEndeText(std::size_t verworfen);
  void Spaeter(std::function<void()> bericht);

  std::unique_ptr<Port> port_;
};
