// Text writes compare first; change events run at once, nested, and inside the error guard.

#include <QClipboard>
#include <QGuiApplication>
#include <stdexcept>

#include "Testfenster.h"
#include "Unit_fuer_ALLE/Fehler.h"

using EditTest = Testfenster;

TEST_F(EditTest, GleicherTextLoestNichtsAusAndererGenauEinmal) {
  int aenderungen = 0;
  a->SetText("1000.00");
  a->OnChange = [&](TObject*) { ++aenderungen; };
  a->SetText("1000.00");
  EXPECT_EQ(aenderungen, 0);
  a->SetText("1000.0");
  EXPECT_EQ(aenderungen, 1);
  a->SetText("1000.0 ");  // a trailing blank is a change
  EXPECT_EQ(aenderungen, 2);
  EXPECT_EQ(a->Text(), "1000.0 ");
}

TEST_F(EditTest, JederGetippteBuchstabeLoestEinmalAus) {
  std::vector<std::string> texte;
  a->OnChange = [&](TObject* sender) {
    EXPECT_EQ(sender, a);
    texte.push_back(a->Text());
  };
  Tippe(*a, "1,5ä");
  EXPECT_EQ(texte, (std::vector<std::string>{"1", "1,", "1,5", "1,5ä"}));
  Taste(*a, Qt::Key_Backspace);
  EXPECT_EQ(texte.back(), "1,5");
  EXPECT_EQ(texte.size(), 5u);
}

TEST_F(EditTest, EinfuegenUndAusschneidenSindJeEineAenderung) {
  QGuiApplication::clipboard()->setText("300,5");
  int aenderungen = 0;
  a->OnChange = [&](TObject*) { ++aenderungen; };
  Taste(*a, Qt::Key_V, Qt::ControlModifier);
  EXPECT_EQ(a->Text(), "300,5");
  EXPECT_EQ(aenderungen, 1);
  Taste(*a, Qt::Key_Home);
  Taste(*a, Qt::Key_End, Qt::ShiftModifier);
  Taste(*a, Qt::Key_X, Qt::ControlModifier);
  EXPECT_EQ(a->Text(), "");
  EXPECT_EQ(aenderungen, 2);
}

TEST_F(EditTest, DasselbeZeichenUeberDieAuswahlGetipptIstKeineAenderung) {
  a->SetText("4");
  int aenderungen = 0;
  a->OnChange = [&](TObject*) { ++aenderungen; };
  Ueberschreibe(*a, "4");
  EXPECT_EQ(aenderungen, 0);
  Ueberschreibe(*a, "5");
  EXPECT_EQ(aenderungen, 1);
}

TEST_F(EditTest, UeberschreibenDerAuswahlIstEineAenderung) {
  a->SetText("abc");
  int aenderungen = 0;
  a->OnChange = [&](TObject*) { ++aenderungen; };
  Ueberschreibe(*a, "x");
  EXPECT_EQ(a->Text(), "x");
  EXPECT_EQ(aenderungen, 1);
}

TEST_F(EditTest, AuchVerborgenLoestDieAenderungAus) {
  int aenderungen = 0;
  a->OnChange = [&](TObject*) { ++aenderungen; };
  a->SetVisible(false);
  a->SetText("7");
  EXPECT_EQ(aenderungen, 1);
}

TEST_F(EditTest, VerschachtelteAenderungLaeuftZuEndeVorDemNaechstenSchritt) {
  a->OnChange = [&](TObject*) {
    protokoll.push_back("A beginnt");
    b->SetText(a->Text() + "b");
    protokoll.push_back("A nach B: " + c->Text());
  };
  b->OnChange = [&](TObject*) {
    protokoll.push_back("B beginnt");
    c->SetText(b->Text() + "c");
    protokoll.push_back("B endet");
  };
  c->OnChange = [&](TObject*) { protokoll.push_back("C"); };
  Tippe(*a, "x");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"A beginnt", "B beginnt", "C", "B endet", "A nach B: xbc"}));
}

TEST_F(EditTest, FehlerImVerschachteltenHandlerWirdEinmalGemeldetUndDerSchreibendeMachtWeiter) {
  a->OnChange = [&](TObject*) {
    b->SetText("1e400");
    protokoll.push_back("A nach B");
    c->SetText("weiter");
  };
  b->OnChange = [&](TObject*) {
    protokoll.push_back("B beginnt");
    throw EOverflow();
    protokoll.push_back("B nach dem Fehler");  // never reached
  };
  c->OnChange = [&](TObject*) { protokoll.push_back("C"); };
  dialoge.Antworte("OK");
  Tippe(*a, "1");
  EXPECT_EQ(protokoll, (std::vector<std::string>{"B beginnt", "A nach B", "C"}));
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Gleitkommaüberlauf.");
  EXPECT_EQ(b->Text(), "1e400");  // what the failing write did stays
}

TEST_F(EditTest, FarbeStartetAlsFensterfarbeUndWirdNurBeiAenderungGesetzt) {
  EXPECT_EQ(a->Color(), clWindow);
  a->SetColor(clFuchsia);
  EXPECT_EQ(a->Color(), clFuchsia);
  EXPECT_EQ(a->Widget()->palette().color(QPalette::Base), QColor(255, 0, 255));
  a->SetColor(clWhite);
  EXPECT_EQ(a->Widget()->palette().color(QPalette::Base), QColor(255, 255, 255));
}

TEST_F(EditTest, HoeheFolgtDerSchrift) {
  // Liberation Sans' line height is 15 pixels at 13 pixels and 17 at 15 (Arial on Windows: 16 and 18).
  a->SetFont(TFont{"Arial", -13, fsBold, clWindowText});
  EXPECT_EQ(a->Height(), 23);
  a->SetFont(TFont{"Arial", -15, fsBold, clWindowText});
  EXPECT_EQ(a->Height(), 25);
  a->SetBounds(10, 10, 80, 40);
  EXPECT_EQ(a->Height(), 25);
}

TEST_F(EditTest, TabFolgtDerTabReihenfolgeUndUeberspringtVerborgeneUndGesperrte) {
  EXPECT_EQ(form.ActiveControl(), a);  // the first tab stop takes the focus at the first showing
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), b);
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), c);
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), a);
  b->SetVisible(false);
  TasteAmFokus(Qt::Key_Tab);
  EXPECT_EQ(form.ActiveControl(), c);
  a->SetEnabled(false);
  TasteAmFokus(Qt::Key_Backtab, Qt::ShiftModifier);
  EXPECT_EQ(form.ActiveControl(), c);
}
