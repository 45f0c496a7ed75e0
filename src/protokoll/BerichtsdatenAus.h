#pragma once
// The document's data of a test report: each series prepared as its protocol, with the settings of its
// own header and the report's identification and class, and the overall verdict.

#include <QDateTime>
#include <string>

#include "protokoll/Berichtsdokument.h"
#include "pruefung/Pruefbericht.h"

// `pruefsumme`: the fingerprint of the report file as saved (Pruefsumme in dateien).
Berichtsdaten BerichtsdatenAus(const Pruefbericht& bericht, const std::string& pruefsumme, const QDateTime& zeitpunkt);
