// MessageDlg and the application's error report around bound events.

#include <stdexcept>

#include "Testfenster.h"
#include "Unit_fuer_ALLE/Fehler.h"

using MeldungTest = Testfenster;

TEST_F(MeldungTest, BestaetigungMitJaUndNein) {
  // The answer is lined up before the call, because MessageDlg returns only once it has a result.
  // Return presses the default button, "&Ja", so the result is mrYes.
  dialoge.AntworteMitTaste(Qt::Key_Return);
  EXPECT_EQ(MessageDlg("Die Messreihe wirklich löschen ?", mtConfirmation, {mbYes, mbNo}, 0), mrYes);
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  const GesehenerDialog& d = dialoge.Gesehen()[0];
  EXPECT_EQ(d.titel, "Bestätigung");
  EXPECT_EQ(d.text, "Die Messreihe wirklich löschen ?");
  EXPECT_EQ(d.symbol, QMessageBox::Question);
  EXPECT_EQ(d.knoepfe, (std::vector<std::string>{"&Ja", "&Nein"}));
  EXPECT_EQ(d.standardKnopf, "&Ja");
  EXPECT_EQ(d.escapeKnopf, "&Nein");
  EXPECT_EQ(mrYes, 6);
  EXPECT_EQ(mrNo, 7);
}

TEST_F(MeldungTest, JedeAndereAntwortIstNein) {
  // The four answers are used up in this order by the four calls below: the No button, Escape,
  // closing the dialog, the Yes button. Escape and closing count as No, so only the last call
  // gives mrYes.
  dialoge.Antworte("&Nein");
  dialoge.AntworteMitTaste(Qt::Key_Escape);
  dialoge.Schliesse();
  dialoge.Antworte("&Ja");
  for (TModalResult erwartet : {mrNo, mrNo, mrNo, mrYes}) {
    EXPECT_EQ(MessageDlg("?", mtConfirmation, {mbYes, mbNo}, 0), erwartet);
  }
}

// What the handler throws and what the dialog then shows. A full stop is added only if the last
// character sorts after ".": "Null" ends in "l" and becomes "Null.", while "Ende." stays as it is.
struct BerichtFall {
  const char* meldung;
  const char* text;
};

class Fehlerbericht : public Testfenster, public ::testing::WithParamInterface<BerichtFall> {};

TEST_P(Fehlerbericht, KnopfHandlerWirftBerichtMitStoppsymbolUndOK) {
  auto* knopf = form.Create<TButton>(&form, "Knopf");
  knopf->SetBounds(200, 10, 80, 25);
  knopf->SetCaption("&Los");
  int klicks = 0;
  knopf->OnClick = [&](TObject*) {
    // Counted before the throw, so the failed click counts too. Only the first click throws; a
    // count of 2 therefore shows that the handler ran again after the report.
    ++klicks;
    if (klicks == 1) throw std::runtime_error(GetParam().meldung);
  };
  dialoge.Antworte("OK");
  Klicke(*knopf);
  Klicke(*knopf);  // the program goes on with the next event
  EXPECT_EQ(klicks, 2);
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  const GesehenerDialog& d = dialoge.Gesehen()[0];
  // The title is that of the application, taken from the name of the test program's file.
  EXPECT_EQ(d.titel, "test_plattform");
  EXPECT_EQ(d.text, GetParam().text);
  EXPECT_EQ(d.symbol, QMessageBox::Critical);
  EXPECT_EQ(d.knoepfe, (std::vector<std::string>{"OK"}));
}

INSTANTIATE_TEST_SUITE_P(
    Meldungen, Fehlerbericht,
    ::testing::Values(BerichtFall{"Zeile kann nicht eingefügt werden", "Zeile kann nicht eingefügt werden."},
                      BerichtFall{"Gleitkommadivision durch Null", "Gleitkommadivision durch Null."},
                      BerichtFall{"Abbruch!", "Abbruch!"},  // "!" sorts before "."
                      BerichtFall{"Ende.", "Ende."}));

TEST_F(MeldungTest, GehaltenerFehlerWirdDirektGemeldet) {
  dialoge.Antworte("OK");
  // Nothing is thrown here: the error is handed over as a value, and the report still adds the
  // full stop.
  Application.ShowException(Meldung(Gleitkommafehler{EInvalidOp()}));
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Ungültige Gleitkommaoperation.");
}

TEST_F(MeldungTest, EnterAufDemKnopfMitFokusKlicktEnterImEditNicht) {
  auto* knopf = form.Create<TButton>(&form, "Knopf");
  knopf->SetBounds(200, 10, 80, 25);
  int klicks = 0;
  knopf->OnClick = [&](TObject*) { ++klicks; };
  // Return in the edit must not reach the button, so the count stays 0. On the button itself
  // Return and Space click once each, which makes 2.
  Taste(*a, Qt::Key_Return);
  EXPECT_EQ(klicks, 0);
  Taste(*knopf, Qt::Key_Return);
  Taste(*knopf, Qt::Key_Space);
  EXPECT_EQ(klicks, 2);
}
