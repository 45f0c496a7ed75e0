#pragma once
// Printing the test report: the printer is asked for as for the protocol; printing into a file is
// written all or nothing, as every file the program writes.

#include <QString>
#include <optional>

#include "protokoll/Berichtsdokument.h"

class QWidget;

// Nothing when printed or when the operator cancelled; else the German message for the operator.
std::optional<QString> BerichtDrucken(QWidget* eltern, const Berichtsdaten& daten);
