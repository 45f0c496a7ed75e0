#pragma once
// Inside the layer only: the modal message box behind MessageDlg and the error report.

#include <QMessageBox>
#include <string_view>
#include <vector>

struct Meldungsknopf {
  QString text;
  int ergebnis;
};

// What ZeigeMeldung returns for a box that the program's end closed, or never showed.
inline constexpr int kUnbeantwortet = 0;

// Shows a modal box over `eltern` (nullptr: none), centred on the screen, and returns the result of
// the button pressed; Esc and closing the box press the escape button.
int ZeigeMeldung(QWidget* eltern, std::string_view titel, std::string_view text, QMessageBox::Icon symbol,
                 const std::vector<Meldungsknopf>& knoepfe, int standardKnopf, int escapeKnopf);

// The program ends: the open boxes close unanswered, and from now on none is shown.
void MeldungenSchliessen();
