#pragma once
// What the window shows at the moment the protocol is asked for: the protocol is built from these
// texts alone, so it shows exactly what the operator saw. Texts are UTF-8, as the controls hold them,
// blanks included.

#include <QDateTime>
#include <string>
#include <vector>

#include "messreihe/MessreiheAuswerten.h"

struct ProtokollDaten {
  // Settings: the unit text, the decimals setting and the texts of the three fields.
  std::string einheit;
  int nachkommastellen = 0;
  std::string hoechstlast;
  std::string last;
  std::string statAnzeige;

  // The series: the entry lines of the list, in list order.
  std::vector<std::string> eintraege;

  // The captions of the result labels.
  std::string zahlWaeg;
  std::string minAnz;
  std::string maxAnz;
  std::string mittelwert;
  std::string abwMittelw;
  std::string standardAbw;
  std::string standardAbwProz;
  std::string mathAbw;

  // The moment of the request: printed in the head and used in the proposed file name.
  QDateTime zeitpunkt;
};

// Sets the result texts as the result panel shows them after this evaluation of a fresh window: an
// absent text leaves the panel's first caption "0".
void ErgebnisseEintragen(ProtokollDaten& daten, const Auswertung& auswertung);
