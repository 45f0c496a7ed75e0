// Undo and redo of the series: through the menu "Bearbeiten" and its keys, exact to the line, with
// the evaluation, the selection and the delete button following.

#include <QMenuBar>

#include "FensterTest.h"
#include "Gruppen.h"
#include "Punkte.h"

namespace {

class Rueckgaengig : public FensterTest {
 protected:
  void SetUp() override {
    FensterTest::SetUp();
    Ueberschreibe(*F().Edit_maxLast, "2000");
  }
  void Uebernimm(std::string_view wert) {
    Ueberschreibe(*F().Edit_Messw, wert);
    Taste(*F().Edit_Messw, Qt::Key_Return);
  }
  void Menue(TMenuItem* eintrag) { WaehleMenue(F(), *Z().bearbeitung.Menu_Bearbeiten, *eintrag); }
  // Shortcuts need the active window; the offscreen platform does not give it back after a message
  // box, as a window manager does.
  void WiederAktiv() {
    F().Widget()->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(F().Widget()));
  }
  std::vector<std::string> Zeilen() { return F().ListBox_Messr->Items(); }
  std::vector<std::string> Ergebnisse() {
    std::vector<std::string> texte;
    for (TLabel* l :
         {F().Label_ZahlWaegZ, F().Label_minAnzZ, F().Label_maxAnzZ, F().Label_MittelwertZ,
          F().Label_AbwMittelwZ, F().Label_mathAbwZ, F().Label_StandardAbwZ, F().Label_StandardAbwProz})
      texte.push_back(l->Caption());
    return texte;
  }
};

TEST_F(Rueckgaengig, AllesLoeschenWirdMitDerAuswertungZurueckgenommen) {
  for (const char* wert : {"998", "999.5", "1003"}) Uebernimm(wert);
  const auto zeilen = Zeilen();
  const auto ergebnisse = Ergebnisse();
  dialoge.Antworte("&Ja");
  Klicke(*F().Button_alleMesswLoe);
  ASSERT_TRUE(Zeilen().empty());
  EXPECT_FALSE(F().Panel_Ergebnisse->Visible());
  WiederAktiv();

  Taste(*F().Edit_Messw, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Zeilen(), zeilen);
  EXPECT_EQ(Ergebnisse(), ergebnisse);
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, true, true, true, true, true, false}));

  Taste(*F().Edit_Messw, Qt::Key_Y, Qt::ControlModifier);
  EXPECT_TRUE(Zeilen().empty());
  EXPECT_FALSE(F().Button_Protokoll->Visible());
}

TEST_F(Rueckgaengig, GeloeschteZeileKommtAnIhrenPlatzZurueck) {
  for (const char* wert : {"998", "999", "1001"}) Uebernimm(wert);
  const auto zeilen = Zeilen();
  KlickeZeile(*F().ListBox_Messr, 1);
  Klicke(*F().Button_WertLoe);
  Menue(Z().bearbeitung.Menu_Rueckgaengig);
  EXPECT_EQ(Zeilen(), zeilen);
  EXPECT_EQ(F().ListBox_Messr->ItemIndex(), -1);
  EXPECT_FALSE(F().Button_WertLoe->Visible());
  Menue(Z().bearbeitung.Menu_Wiederholen);
  EXPECT_EQ(Zeilen().size(), 2u);
  EXPECT_EQ(Zeilen()[1], zeilen[2]);
}

TEST_F(Rueckgaengig, NeinIstKeineAenderung) {
  Uebernimm("998");
  dialoge.Antworte("&Nein");
  Klicke(*F().Button_alleMesswLoe);
  Menue(Z().bearbeitung.Menu_Rueckgaengig);  // takes back the take-over
  EXPECT_TRUE(Zeilen().empty());
  EXPECT_FALSE(Z().bearbeitung.Menu_Rueckgaengig->Enabled());
}

TEST_F(Rueckgaengig, ZuerstDasGetippteDannDieReihe) {
  Uebernimm("998");
  Tippe(*F().Edit_Messw, "12");
  Taste(*F().Edit_Messw, Qt::Key_Z, Qt::ControlModifier);  // the typing
  EXPECT_EQ(F().Edit_Messw->Text(), Blanks("·······998"));
  EXPECT_EQ(Zeilen().size(), 1u);
  Taste(*F().Edit_Messw, Qt::Key_Z, Qt::ControlModifier);  // now the take-over
  EXPECT_TRUE(Zeilen().empty());
  // Both redo keys.
  Taste(*F().Edit_Messw, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Zeilen().size(), 1u);
}

TEST_F(Rueckgaengig, AuswahlBleibtBeiIhrerZeile) {
  for (const char* wert : {"998", "999"}) Uebernimm(wert);
  KlickeZeile(*F().ListBox_Messr, 1);
  Uebernimm("1001");
  Menue(Z().bearbeitung.Menu_Rueckgaengig);
  EXPECT_EQ(F().ListBox_Messr->ItemIndex(), 1);
  EXPECT_TRUE(F().Button_WertLoe->Visible());
  KlickeZeile(*F().ListBox_Messr, 0);
  Klicke(*F().Button_WertLoe);
  Menue(Z().bearbeitung.Menu_Rueckgaengig);
  KlickeZeile(*F().ListBox_Messr, 1);
  Menue(Z().bearbeitung.Menu_Rueckgaengig);  // the take-over of the selected line
  EXPECT_EQ(F().ListBox_Messr->ItemIndex(), -1);
  EXPECT_FALSE(F().Button_WertLoe->Visible());
}

TEST_F(Rueckgaengig, MenueBearbeiten) {
  TMenuItem* menue = Z().bearbeitung.Menu_Bearbeiten;
  std::vector<std::string> eintraege;
  for (int i = 0; i < menue->Count(); ++i) eintraege.push_back(menue->Items(i)->Caption());
  EXPECT_EQ(eintraege, (std::vector<std::string>{"&Rückgängig", "&Wiederholen", "-", "gew. Messwert löschen",
                                                 "alle Messwerte löschen"}));
  EXPECT_EQ(F().Menu()->Items()->Items(1), menue);  // after "Datei"
  EXPECT_FALSE(Z().bearbeitung.Menu_Rueckgaengig->Enabled());
  EXPECT_FALSE(Z().bearbeitung.Menu_Wiederholen->Enabled());

  // The deletions are offered while their buttons are.
  Uebernimm("998");
  Menue(Z().bearbeitung.Menu_WertLoe);
  EXPECT_FALSE(Z().bearbeitung.Menu_WertLoe->Enabled());
  EXPECT_EQ(Zeilen().size(), 1u);
  dialoge.Antworte("&Ja");
  Menue(Z().bearbeitung.Menu_alleMesswLoe);
  EXPECT_TRUE(Zeilen().empty());
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  EXPECT_EQ(dialoge.Gesehen()[0].text, "Die Messreihe wirklich löschen ?");
  EXPECT_EQ(dialoge.Gesehen()[0].standardKnopf, "&Ja");
}

TEST_F(Rueckgaengig, MenueleisteUeberDemUnveraendertenClientbereich) {
  auto* leiste = F().Widget()->findChild<QMenuBar*>();
  ASSERT_NE(leiste, nullptr);
  EXPECT_EQ(leiste->geometry().top(), 0);
  const QWidget* client = F().ContainerWidget();
  EXPECT_EQ(client->mapTo(F().Widget(), QPoint(0, 0)), QPoint(0, leiste->height()));
  // The client area is that of the window without a menu: 740 x 539 less frame and caption bar.
  EXPECT_EQ(F().ClientWidth(), 740 - 8);
  EXPECT_EQ(F().ClientHeight(), 539 - 27);
  EXPECT_EQ(F().Height(), 539);
}

// A slip taken back and the right value typed, as an operator corrects it: after every way to undo
// and redo, the next value replaces the field's text instead of joining it.
enum class Weg { strgZ, strgY, strgUmschaltZ, menueRueckgaengig, menueWiederholen };

struct Korrekturfall {
  const char* name;
  std::vector<Weg> schritte;        // after 1499 and Return
  std::vector<std::string> zeilen;  // after 1498 and Return
};

class Korrektur : public Rueckgaengig, public testing::WithParamInterface<Korrekturfall> {
 protected:
  void Gehe(Weg weg) {
    switch (weg) {
      case Weg::strgZ:
        return TasteAmFokus(Qt::Key_Z, Qt::ControlModifier);
      case Weg::strgY:
        return TasteAmFokus(Qt::Key_Y, Qt::ControlModifier);
      case Weg::strgUmschaltZ:
        return TasteAmFokus(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
      case Weg::menueRueckgaengig:
        return Menue(Z().bearbeitung.Menu_Rueckgaengig);
      case Weg::menueWiederholen:
        return Menue(Z().bearbeitung.Menu_Wiederholen);
    }
  }
};

TEST_P(Korrektur, NaechsterWertErsetztDenAlten) {
  const Korrekturfall& fall = GetParam();
  Ueberschreibe(*F().Edit_maxLast, "3000");
  F().Edit_Messw->SetFocus();
  WiederAktiv();
  Ueberschreibe(*Fokus(), "1499");
  TasteAmFokus(Qt::Key_Return);
  for (Weg weg : fall.schritte) {
    Gehe(weg);
    ASSERT_EQ(Fokus(), F().Edit_Messw);
    EXPECT_EQ(F().Edit_Messw->SelText(), F().Edit_Messw->Text());
  }
  Tippe(*Fokus(), "1498");
  EXPECT_EQ(F().Edit_Messw->Text(), "1498");
  EXPECT_EQ(F().Edit_Messw->Color(), clWhite);
  TasteAmFokus(Qt::Key_Return);
  std::vector<std::string> zeilen;
  for (const std::string& z : fall.zeilen) zeilen.push_back(Blanks(z));
  EXPECT_EQ(Zeilen(), zeilen);
}

const std::string k1499 = "······1499·g·············-1·g";
const std::string k1498 = "······1498·g·············-2·g";

INSTANTIATE_TEST_SUITE_P(
    Wege, Korrektur,
    testing::Values(Korrekturfall{"StrgZ", {Weg::strgZ}, {k1498}},
                    Korrekturfall{"MenueRueckgaengig", {Weg::menueRueckgaengig}, {k1498}},
                    Korrekturfall{"StrgY", {Weg::strgZ, Weg::strgY}, {k1499, k1498}},
                    Korrekturfall{"StrgUmschaltZ", {Weg::strgZ, Weg::strgUmschaltZ}, {k1499, k1498}},
                    Korrekturfall{
                        "MenueWiederholen", {Weg::menueRueckgaengig, Weg::menueWiederholen}, {k1499, k1498}},
                    Korrekturfall{"ZweimalZurueckEinmalVor", {Weg::strgZ, Weg::strgY, Weg::strgZ}, {k1498}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
