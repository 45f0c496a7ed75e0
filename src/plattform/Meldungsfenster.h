#pragma once
// Inside the layer only: the modal message box behind MessageDlg and the error report.

#include <QMessageBox>
#include <string_view>
#include <vector>

struct Meldungsknopf {
  QString text;
  int ergebnis;
};

// Shows a modal box over `eltern` (nullptr: none), centred on the screen, and returns the result of
// the button pressed; Esc and closing the box press the escape button. After MeldungenBeenden it
// returns mrNone, for the box open then and without showing one for any box after it.
int ZeigeMeldung(QWidget* eltern, std::string_view titel, std::string_view text, QMessageBox::Icon symbol,
                 const std::vector<Meldungsknopf>& knoepfe, int standardKnopf, int escapeKnopf);
