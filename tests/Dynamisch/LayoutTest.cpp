// The 42 controls as the window is read: kind, parent, place, size, text, font, colours, visibility.
//
// Sizes that follow the font are those of the Liberation fonts that stand in for Arial and Courier
// New here; where Arial on Windows measures otherwise, the Windows value is in the comment. The
// places are the layout's own.

#include <QFontInfo>

#include "FensterTest.h"

namespace {

struct Erwartet {
  const char* name;
  TControl* (*mitglied)(TForm_Haupt&);
  const char* art;
  const char* eltern;
  int left, top, width, height;
  const char* text;  // caption or text; nullptr: none
  TFont font;
  bool sichtbar;
  bool aktiv;
};

// clang-format off
#define STEUERELEMENT(x) #x, [](TForm_Haupt& f) -> TControl* { return f.x; }
// clang-format on

const TFont kFensterschrift{"MS Sans Serif", -11, 0, clWindowText};
TFont Arial(int h, TFontStyles s, TColor c) { return TFont{"Arial", h, s, c}; }

// One control per line, in creation order.
// clang-format off
const Erwartet kSteuerelemente[] = {
    {STEUERELEMENT(Image_Logo), "TImage", "Form_Haupt", 144, 288, 121, 57, nullptr, kFensterschrift, true, true},
    {STEUERELEMENT(Label_Einheit), "TLabel", "Form_Haupt", 16, 84, 48, 15, "Einheit:", Arial(-13, fsBold, clWhite), true, true},  // Windows: 48 x 16
    {STEUERELEMENT(Label_NkStellen), "TLabel", "Form_Haupt", 232, 84, 129, 15, "Nachkomma-Stellen:", Arial(-13, fsBold, clWhite), true, true},  // 132 x 16
    {STEUERELEMENT(Label_maxLast), "TLabel", "Form_Haupt", 16, 116, 64, 15, "Höhstlast:", Arial(-13, fsBold, clWhite), true, true},  // 61 x 16
    {STEUERELEMENT(Label_maxLastEinh), "TLabel", "Form_Haupt", 164, 116, 10, 18, "g", Arial(-16, fsBold, clWhite), true, true},  // 10 x 19
    {STEUERELEMENT(Label_statAnzeige), "TLabel", "Form_Haupt", 208, 148, 114, 15, "statische Anzeige:", Arial(-13, fsBold, clYellow), false, true},  // 115 x 16
    {STEUERELEMENT(Label_statAnzEinh), "TLabel", "Form_Haupt", 404, 148, 10, 18, "g", Arial(-16, fsBold, clYellow), false, true},  // 10 x 19
    {STEUERELEMENT(Label_Last), "TLabel", "Form_Haupt", 16, 148, 32, 15, "Last:", Arial(-13, fsBold, clYellow), false, true},  // 30 x 16
    {STEUERELEMENT(Label_LastEinh), "TLabel", "Form_Haupt", 166, 148, 10, 18, "g", Arial(-16, fsBold, clYellow), false, true},  // 10 x 19
    {STEUERELEMENT(Label_Messreihe), "TLabel", "Form_Haupt", 488, 16, 181, 18, "dynamische Messreihe:", Arial(-16, fsBold, clWhite), false, true},  // 181 x 19
    {STEUERELEMENT(Label_nMessw), "TLabel", "Form_Haupt", 456, 452, 64, 15, "Messwert:", Arial(-13, fsBold, clWhite), false, true},  // 63 x 16
    {STEUERELEMENT(Label_MesswEing), "TLabel", "Form_Haupt", 604, 452, 10, 18, "g", Arial(-16, fsBold, clWhite), false, true},  // 10 x 19
    {STEUERELEMENT(Panel_Ergebnisse), "TPanel", "Form_Haupt", 16, 184, 401, 289, "", kFensterschrift, false, true},
    {STEUERELEMENT(Label_ZahlWaeg), "TLabel", "Panel_Ergebnisse", 16, 12, 154, 18, "Zahl der Wägungen:", Arial(-16, fsBold, clNavy), true, true},  // 154 x 19
    {STEUERELEMENT(Label_minAnz), "TLabel", "Panel_Ergebnisse", 16, 44, 96, 18, "min. Anzeige:", Arial(-16, 0, clNavy), true, true},  // 94 x 18
    {STEUERELEMENT(Label_maxAnz), "TLabel", "Panel_Ergebnisse", 16, 76, 101, 18, "max. Anzeige:", Arial(-16, 0, clNavy), true, true},  // 98 x 18
    {STEUERELEMENT(Label_Mittelwert), "TLabel", "Panel_Ergebnisse", 16, 116, 73, 18, "Mittelwert:", Arial(-16, 0, clNavy), true, true},  // 70 x 18
    {STEUERELEMENT(Label_AbwMittelw), "TLabel", "Panel_Ergebnisse", 16, 148, 128, 18, "Abw. des Mittelw.:", Arial(-16, 0, clNavy), true, true},  // 125 x 18
    {STEUERELEMENT(Label_StandardAbw), "TLabel", "Panel_Ergebnisse", 16, 188, 227, 22, "Standardabweichung (s):", Arial(-19, fsBold, clNavy), true, true},  // 233 x 22
    {STEUERELEMENT(Label_mathAbw), "TLabel", "Panel_Ergebnisse", 16, 252, 140, 18, "math. Abweichung.:", Arial(-16, 0, clNavy), true, true},  // 135 x 18
    {STEUERELEMENT(Label_minAnzZ), "TLabel", "Panel_Ergebnisse", 350, 44, 11, 22, "0", Arial(-19, fsBold, clPurple), true, true},
    {STEUERELEMENT(Label_ZahlWaegZ), "TLabel", "Panel_Ergebnisse", 350, 12, 11, 22, "0", Arial(-19, fsBold, clPurple), true, true},
    {STEUERELEMENT(Label_maxAnzZ), "TLabel", "Panel_Ergebnisse", 350, 76, 11, 22, "0", Arial(-19, fsBold, clPurple), true, true},
    {STEUERELEMENT(Label_MittelwertZ), "TLabel", "Panel_Ergebnisse", 350, 116, 11, 22, "0", Arial(-19, fsBold, clPurple), true, true},
    {STEUERELEMENT(Label_AbwMittelwZ), "TLabel", "Panel_Ergebnisse", 350, 148, 11, 22, "0", Arial(-19, fsBold, clPurple), true, true},
    {STEUERELEMENT(Label_StandardAbwZ), "TLabel", "Panel_Ergebnisse", 349, 188, 12, 24, "0", Arial(-21, fsBold, clBlack), true, true},
    {STEUERELEMENT(Label_StandardAbwProz), "TLabel", "Panel_Ergebnisse", 350, 212, 11, 22, "0", Arial(-19, fsBold, clPurple), true, true},
    {STEUERELEMENT(Label_mathAbwZ), "TLabel", "Panel_Ergebnisse", 350, 252, 11, 22, "0", Arial(-19, fsBold, clPurple), true, true},
    {STEUERELEMENT(Panel_Titel), "TPanel", "Form_Haupt", 24, 8, 385, 57, "Dynamisches Wägen", Arial(-35, 0, clAqua), true, true},
    // Edits and the combo box: line height of the font + 8 (Windows: 24 and 26).
    {STEUERELEMENT(ComboBox_Einheit), "TComboBox", "Form_Haupt", 120, 80, 41, 23, "g", Arial(-13, fsBold, clWindowText), true, true},
    {STEUERELEMENT(Edit_NkStellen), "TEdit", "Form_Haupt", 368, 80, 17, 23, "0", Arial(-13, fsBold, clWindowText), true, true},
    {STEUERELEMENT(UpDown_NkStellen), "TUpDown", "Form_Haupt", 385, 80, 15, 23, nullptr, kFensterschrift, true, true},
    {STEUERELEMENT(Edit_maxLast), "TEdit", "Form_Haupt", 88, 112, 73, 25, "     0.00", Arial(-15, fsBold, clWindowText), true, true},
    {STEUERELEMENT(Edit_statAnzeige), "TEdit", "Form_Haupt", 328, 144, 73, 25, "1000.00", Arial(-15, fsBold, clMaroon), false, true},
    {STEUERELEMENT(Edit_Last), "TEdit", "Form_Haupt", 88, 144, 73, 25, "1000.00", Arial(-15, fsBold, clMaroon), false, true},
    {STEUERELEMENT(ListBox_Messr), "TListBox", "Form_Haupt", 448, 64, 265, 377, nullptr, TFont{"Courier New", -13, fsBold, clWindowText}, false, true},
    {STEUERELEMENT(Edit_Kopfzeile), "TEdit", "Form_Haupt", 448, 40, 265, 23, "       Messwert:                Abweichung:", Arial(-13, fsBold, clWindowText), false, false},
    {STEUERELEMENT(Edit_Messw), "TEdit", "Form_Haupt", 528, 448, 73, 25, "1000.00", Arial(-15, fsBold, clWindowText), false, true},
    {STEUERELEMENT(Button_uebern), "TButton", "Form_Haupt", 632, 448, 83, 25, "übernehmen", Arial(-13, 0, clWindowText), false, true},
    {STEUERELEMENT(Button_WertLoe), "TButton", "Form_Haupt", 448, 480, 129, 25, "gew. Messwert löschen", Arial(-11, 0, clWindowText), false, true},
    {STEUERELEMENT(Button_alleMesswLoe), "TButton", "Form_Haupt", 586, 480, 129, 25, "alle Messwerte löschen", Arial(-11, 0, clWindowText), false, true},
    {STEUERELEMENT(Button_Protokoll), "TButton", "Form_Haupt", 32, 480, 369, 25, "Messergebnisse als Protokoll drucken oder als PDF-Datei speicheren", Arial(-11, 0, clWindowText), false, true},
};
// clang-format on

std::string TextVon(TControl& c) {
  if (auto* l = dynamic_cast<TLabel*>(&c)) return l->Caption();
  if (auto* e = dynamic_cast<TEdit*>(&c)) return e->Text();
  if (auto* k = dynamic_cast<TComboBox*>(&c)) return k->Text();
  if (auto* b = dynamic_cast<TButton*>(&c)) return b->Caption();
  if (auto* p = dynamic_cast<TPanel*>(&c)) return p->Caption();
  return "(kein Text)";
}

}  // namespace

class Layout : public FensterTest, public ::testing::WithParamInterface<int> {};

TEST_P(Layout, SteuerelementWieGelesen) {
  const Erwartet& e = kSteuerelemente[GetParam()];
  SCOPED_TRACE(e.name);
  ASSERT_EQ(F().ComponentCount(), 42);
  TControl* c = e.mitglied(F());
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(F().Components(GetParam()), c) << "creation order";
  EXPECT_EQ(c->Name(), e.name);
  EXPECT_EQ(c->ClassName(), e.art);
  EXPECT_EQ(c->Parent()->Name(), e.eltern);
  EXPECT_EQ(c->Left(), e.left);
  EXPECT_EQ(c->Top(), e.top);
  EXPECT_EQ(c->Width(), e.width);
  EXPECT_EQ(c->Height(), e.height);
  EXPECT_EQ(c->Widget()->geometry(), QRect(e.left, e.top, e.width, e.height));
  EXPECT_EQ(TextVon(*c), e.text ? e.text : "(kein Text)");
  EXPECT_EQ(c->Font(), e.font);
  EXPECT_EQ(c->Widget()->font().pixelSize(), -e.font.Height);
  EXPECT_EQ(c->Widget()->font().bold(), (e.font.Style & fsBold) != 0);
  // Arial by fontconfig's metric aliases, the window's default font by the program's own choice.
  if (e.font.Name == "Arial" || e.font.Name == "MS Sans Serif") {
    EXPECT_EQ(QFontInfo(c->Widget()->font()).family(), "Liberation Sans");
  }
  if (e.font.Name == "Courier New") {
    EXPECT_EQ(QFontInfo(c->Widget()->font()).family(), "Liberation Mono");
  }
  EXPECT_EQ(c->Visible(), e.sichtbar);
  EXPECT_EQ(c->Enabled(), e.aktiv);
}

INSTANTIATE_TEST_SUITE_P(Tabellen, Layout, ::testing::Range(0, 42),
                         [](const ::testing::TestParamInfo<int>& info) {
                           return std::string(kSteuerelemente[info.param].name);
                         });

TEST_F(FensterTest, FensterEigenschaften) {
  EXPECT_EQ(F().Name(), "Form_Haupt");
  EXPECT_EQ(Form_Haupt, &F());
  EXPECT_EQ(F().Caption(), "Erfassung und Auswertung von Messwerten");
  EXPECT_EQ(F().Widget()->windowTitle().toStdString(), "Erfassung und Auswertung von Messwerten");
  EXPECT_EQ(F().Width(), 740);
  EXPECT_EQ(F().Height(), 539);
  EXPECT_EQ(F().Color(), clTeal);
  const Qt::WindowFlags flags = F().Widget()->windowFlags();
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
}

TEST_F(FensterTest, FarbenAmStart) {
  for (TEdit* edit :
       {F().Edit_NkStellen, F().Edit_maxLast, F().Edit_statAnzeige, F().Edit_Last, F().Edit_Messw})
    EXPECT_EQ(edit->Color(), clWindow) << edit->Name();
  EXPECT_EQ(F().ComboBox_Einheit->Color(), clWindow);
  EXPECT_EQ(F().ListBox_Messr->Color(), clWindow);
  EXPECT_EQ(F().Panel_Titel->Color(), clBlack);
  EXPECT_EQ(F().Panel_Ergebnisse->Color(), clAqua);
  EXPECT_EQ(F().Panel_Ergebnisse->BevelOuter(), bvRaised);
  EXPECT_EQ(F().Panel_Titel->BevelOuter(), bvNone);
  EXPECT_EQ(FarbeBei(20, 300), QColor(0, 128, 128));  // the teal window
  EXPECT_EQ(FarbeBei(30, 20), QColor(0, 0, 0));       // the banner
  EXPECT_EQ(FarbeBei(63, 88), QColor(0, 128, 128));   // a label's own background, right of "Einheit:"
}

TEST_F(FensterTest, WertlabelsRechtsbuendigMitKanteBei361) {
  for (TLabel* z :
       {F().Label_ZahlWaegZ, F().Label_minAnzZ, F().Label_maxAnzZ, F().Label_MittelwertZ,
        F().Label_AbwMittelwZ, F().Label_StandardAbwZ, F().Label_StandardAbwProz, F().Label_mathAbwZ}) {
    EXPECT_EQ(z->Alignment(), taRightJustify) << z->Name();
    z->SetCaption("   1000.000");
    EXPECT_EQ(z->Left() + z->Width(), 361) << z->Name();
  }
  EXPECT_EQ(F().Label_Einheit->Alignment(), taLeftJustify);
}

TEST_F(FensterTest, EinheitenlabelWaechstNachRechtsUndZeigtLeerEinLeerzeichen) {
  F().Label_maxLastEinh->SetCaption("kg");
  EXPECT_EQ(F().Label_maxLastEinh->Left(), 164);
  EXPECT_EQ(F().Label_maxLastEinh->Width(), 19);
  F().Label_maxLastEinh->SetCaption("");
  EXPECT_EQ(F().Label_maxLastEinh->Width(), 5);  // one blank, Liberation Sans bold, 16 pixels
}

TEST_F(FensterTest, KopfzeileHat43ZeichenInZweiSpalten) {
  const std::string kopf = F().Edit_Kopfzeile->Text();
  ASSERT_EQ(kopf.size(), 43u);
  EXPECT_EQ(kopf.substr(7, 9), "Messwert:");
  EXPECT_EQ(kopf.substr(32, 11), "Abweichung:");
  EXPECT_EQ(F().Edit_maxLast->Text(), "     0.00");
}

TEST_F(FensterTest, EinheitenListeOhneAuswahl) {
  EXPECT_EQ(F().ComboBox_Einheit->Items(), (std::vector<std::string>{"g", "kg", "t"}));
  EXPECT_EQ(F().ComboBox_Einheit->ItemIndex(), -1);
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  EXPECT_EQ(F().UpDown_NkStellen->Min(), 0);
  EXPECT_EQ(F().UpDown_NkStellen->Max(), 9);
  EXPECT_EQ(F().UpDown_NkStellen->Position(), 0);
  EXPECT_EQ(F().UpDown_NkStellen->Associated(), F().Edit_NkStellen);
}
