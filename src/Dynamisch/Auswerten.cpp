// The evaluation of the series, window side.

#include "Dynamisch/TForm_Haupt.h"

void TForm_Haupt::Auswerten() {}
