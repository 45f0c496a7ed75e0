#pragma once
// What the protocol shows: the settings and the series as the window holds them at the moment the
// protocol is asked for, the identification of the test, and the results of a fresh evaluation of
// exactly that series with exactly those settings (never a result label that may be older), prepared
// for drawing. Texts are UTF-8, as the controls hold them, blanks included.

#include <QDateTime>
#include <optional>
#include <string>
#include <vector>

#include "messreihe/Pruefkennung.h"
#include "protokoll/ProtokollAufbereitung.h"
#include "pruefung/Pruefergebnis.h"

struct ProtokollDaten {
  // Settings: the unit text, the decimals setting and the texts of the three fields.
  std::string einheit;
  int nachkommastellen = 0;
  std::string hoechstlast;
  std::string last;
  std::string statAnzeige;

  // The series: the entry lines of the list, in list order.
  std::vector<std::string> eintraege;

  // Who and what was tested; the series file's name, when the series has one.
  Pruefkennung kennung;
  std::string reihendatei;
  // The fingerprint of the series file as saved (Pruefsumme), when the series stands as saved; every
  // page then names it in its foot. Empty: no foot.
  std::string pruefsumme;

  // The accuracy class to judge the series by; without one the protocol has no verdict.
  Pruefeinstellungen pruefung;

  // The result texts, made by ErgebnisseAuswerten.
  std::string zahlWaeg;
  std::string minAnz;
  std::string maxAnz;
  std::string mittelwert;
  std::string abwMittelw;
  std::string standardAbw;
  std::string standardAbwProz;
  std::string mathAbw;
  std::string standardAbwProzLast;
  std::optional<Pruefergebnis> pruefergebnis;  // when a class is set

  // What the drawing shows beside the texts, made by DarstellungAufbereiten from all of the above.
  DiagrammDaten diagramm;
  Markierungen markierungen;
  std::optional<Pruefblock> pruefblock;  // when there is a verdict

  // Set when the window's result labels differed from the fresh evaluation: a setting was changed
  // after the last change of the series.
  bool fensterErgebnisseAelter = false;

  // The moment of the request: printed in the head and used in the proposed file name.
  QDateTime zeitpunkt;
};

// Evaluates the series afresh with the settings and sets the result texts. A result that an arithmetic
// error left without a text shows the error report's text, never a number; one the evaluation does
// not make (s of a single value) shows "–". With a class set, the series is judged against its limits.
// Then prepares the drawing as DarstellungAufbereiten does.
void ErgebnisseAuswerten(ProtokollDaten& daten);

// Prepares the chart, the marks of the entry lines and the verdict's texts from the series, the
// settings and the verdict as they stand; for results set otherwise than by ErgebnisseAuswerten.
void DarstellungAufbereiten(ProtokollDaten& daten);
