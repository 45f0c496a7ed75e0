#include "plattform/MessageDlg.h"

#include <array>

#include "plattform/Anwendungsdienste.h"
#include "plattform/Meldungsfenster.h"

namespace {

struct Knopfart {
  TMsgDlgBtn knopf;
  const char* text;
  TModalResult ergebnis;
};

constexpr std::array<Knopfart, 10> kKnoepfe{{
    {mbYes, "&Ja", mrYes},
    {mbNo, "&Nein", mrNo},
    {mbOK, "OK", mrOk},
    {mbCancel, "Abbrechen", mrCancel},
    {mbAbort, "&Abbrechen", mrAbort},
    {mbRetry, "&Wiederholen", mrRetry},
    {mbIgnore, "&Ignorieren", mrIgnore},
    {mbAll, "A&lle", mrAll},
    {mbNoToAll, "N&ein für alle", mrNoToAll},
    {mbYesToAll, "Ja für &alle", mrYesToAll},
}};

}  // namespace

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons,
                        int /*helpContext*/) {
  std::string titel;
  QMessageBox::Icon symbol = QMessageBox::NoIcon;
  switch (type) {
    case mtWarning:
      titel = "Warnung";
      symbol = QMessageBox::Warning;
      break;
    case mtError:
      titel = "Fehler";
      symbol = QMessageBox::Critical;
      break;
    case mtInformation:
      titel = "Information";
      symbol = QMessageBox::Information;
      break;
    case mtConfirmation:
      titel = "Bestätigung";
      symbol = QMessageBox::Question;
      break;
    case mtCustom:
      if (Anwendung().titel) titel = Anwendung().titel();
      break;
  }
  std::vector<Meldungsknopf> knoepfe;
  for (const Knopfart& art : kKnoepfe) {
    if (buttons.Contains(art.knopf)) knoepfe.push_back({QString::fromUtf8(art.text), art.ergebnis});
  }
  if (knoepfe.empty()) knoepfe.push_back({QStringLiteral("OK"), mrOk});

  TModalResult standard = knoepfe.front().ergebnis;
  if (buttons.Contains(mbOK))
    standard = mrOk;
  else if (buttons.Contains(mbYes))
    standard = mrYes;
  TModalResult escape = knoepfe.back().ergebnis;
  if (buttons.Contains(mbCancel))
    escape = mrCancel;
  else if (buttons.Contains(mbNo))
    escape = mrNo;
  else if (buttons.Contains(mbOK))
    escape = mrOk;

  return ZeigeMeldung(Anwendung().dialogEltern ? Anwendung().dialogEltern() : nullptr, titel, text, symbol,
                      knoepfe, standard, escape);
}

void MeldungenBeenden() {
  static_assert(mrNone == kUnbeantwortet);
  MeldungenSchliessen();
}
