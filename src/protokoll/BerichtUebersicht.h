#pragma once
// The first part of the test report as pieces of the flow: the identification, the class and e, the
// summary of every series (with limits and verdicts when there is a class), the overall verdict with
// its reasons, the date, and lines for place, date and signature of the tester.

#include <vector>

#include "protokoll/Berichtsdokument.h"
#include "protokoll/ProtokollFluss.h"
#include "protokoll/ProtokollSatz.h"

void UebersichtStuecke(std::vector<Stueck>& stuecke, const Satzbau::Satz& s, const Berichtsdaten& d);
