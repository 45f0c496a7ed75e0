// What the window tells beyond its own texts: why a field is fuchsia, the names that assistive
// technology reads, and Qt's own dialogs in German.

#include <QAccessible>
#include <QLineEdit>
#include <QMenu>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>

#include "FensterTest.h"

namespace {

// One row becomes one test. The name ends up in the test's name, so it must be unique and free of
// blanks; the field is a pointer to member because the table is built before a window exists.
struct Hinweisfall {
  const char* name;
  TEdit* TForm_Haupt::*feld;
  const char* getippt;
  const char* hinweis;  // "" for a valid field: no tooltip
};

class Hinweise : public FensterTest, public testing::WithParamInterface<Hinweisfall> {};

TEST_P(Hinweise, FuchsiaFeldSagtWarum) {
  const Hinweisfall& fall = GetParam();
  // A row for another field is judged with a maximum load of 2000 in force; a row for Edit_maxLast
  // overwrites it two lines further on.
  Ueberschreibe(*F().Edit_maxLast, "2000");
  TEdit* feld = F().*fall.feld;
  Ueberschreibe(*feld, fall.getippt);
  // The first character decides: an empty hint starts with the terminating zero and selects white.
  // So "0" stays white in Edit_Last but turns Edit_maxLast fuchsia.
  EXPECT_EQ(feld->Color(), *fall.hinweis ? clFuchsia : clWhite);
  EXPECT_EQ(feld->Widget()->toolTip().toStdString(), fall.hinweis);
}

INSTANTIATE_TEST_SUITE_P(
    Tabelle, Hinweise,
    testing::Values(
        Hinweisfall{"Komma", &TForm_Haupt::Edit_maxLast, "1,5", "Dezimalpunkt statt Komma verwenden"},
        Hinweisfall{"Null", &TForm_Haupt::Edit_maxLast, "0", "Zahl größer als 0 erwartet"},
        Hinweisfall{"Buchstaben", &TForm_Haupt::Edit_maxLast, "abc", "keine Zahl"},
        Hinweisfall{"Leer", &TForm_Haupt::Edit_Messw, "", "keine Zahl"},
        Hinweisfall{"NegativeLast", &TForm_Haupt::Edit_Last, "-5", "Zahl größer oder gleich 0 erwartet"},
        Hinweisfall{"NullIstEineLast", &TForm_Haupt::Edit_Last, "0", ""},
        Hinweisfall{"StatischeAnzeige", &TForm_Haupt::Edit_statAnzeige, "1.2.3", "keine Zahl"},
        Hinweisfall{"KeinMesswert", &TForm_Haupt::Edit_Messw, "-0.1", "Zahl größer als 0 erwartet"},
        Hinweisfall{"GueltigerMesswert", &TForm_Haupt::Edit_Messw, "999.5", ""}),
    [](const testing::TestParamInfo<Hinweisfall>& info) { return std::string(info.param.name); });

TEST_F(FensterTest, HinweisVerschwindetMitDemFuchsia) {
  Ueberschreibe(*F().Edit_maxLast, "1,5");
  // Without this stop the empty hint below could pass even if none had ever been set.
  ASSERT_FALSE(F().Edit_maxLast->Hint().empty());
  Ueberschreibe(*F().Edit_maxLast, "1.5");
  EXPECT_EQ(F().Edit_maxLast->Hint(), "");
  EXPECT_EQ(F().Label_maxLast->Caption(), "Höhstlast:");  // the window's own texts stay
}

// The placeholder makes a null interface readable when an exact text is compared. Qt keeps
// ownership of the interface, so nothing is deleted here.
std::string Zugang(TControl* c, QAccessible::Text art = QAccessible::Name) {
  QAccessibleInterface* schnittstelle = QAccessible::queryAccessibleInterface(c->Widget());
  return schnittstelle ? schnittstelle->text(art).toStdString() : "(keine Schnittstelle)";
}

TEST_F(FensterTest, JedesSteuerelementHatEinenZugaenglichenNamen) {
  for (int i = 0; i < F().ComponentCount(); ++i) {
    // The cast is unchecked and relies on the form's components being the controls that the layout
    // table lists.
    auto* c = static_cast<TControl*>(F().Components(i));
    EXPECT_NE(Zugang(c), "") << c->Name();
  }
  // The name comes without the colon of the caption "Höhstlast:". Only that colon goes: "math.
  // Abweichung.:" keeps its full stop below.
  EXPECT_EQ(Zugang(F().Edit_maxLast), "Höhstlast");
  // The unit box is announced by what it is; its text is its value.
  EXPECT_EQ(Zugang(F().ComboBox_Einheit), "Einheit");
  EXPECT_EQ(Zugang(F().ComboBox_Einheit, QAccessible::Value), "g");
  EXPECT_EQ(Zugang(F().Edit_Messw), "Messwert");
  EXPECT_EQ(Zugang(F().ListBox_Messr), "dynamische Messreihe");
  EXPECT_EQ(Zugang(F().Label_mathAbwZ), "math. Abweichung.");
  EXPECT_EQ(Zugang(F().Button_uebern), "übernehmen");
}

TEST_F(FensterTest, ErgebnisseUndZeilenSindZugaenglich) {
  Ueberschreibe(*F().Edit_maxLast, "2000");
  for (const char* wert : {"998", "1003"}) {
    Ueberschreibe(*F().Edit_Messw, wert);
    Taste(*F().Edit_Messw, Qt::Key_Return);
  }
  EXPECT_EQ(Zugang(F().Label_ZahlWaegZ), "Zahl der Wägungen");
  // A result label is named after the caption beside it, and its own text becomes the value.
  EXPECT_EQ(Zugang(F().Label_ZahlWaegZ, QAccessible::Value), "2");
  EXPECT_EQ(Zugang(F().Label_maxAnzZ, QAccessible::Value), "1003 g");
  QAccessibleTableInterface* liste =
      QAccessible::queryAccessibleInterface(F().ListBox_Messr->Widget())->tableInterface();
  ASSERT_NE(liste, nullptr);
  // Two rows must exist before cellAt(1, 0) may be asked for the second one, the entry for 1003.
  ASSERT_EQ(liste->rowCount(), 2);
  EXPECT_EQ(liste->cellAt(1, 0)->text(QAccessible::Name).toStdString(), F().ListBox_Messr->Item(1));
}

TEST_F(FensterTest, QtsEigeneDialogeSprechenDeutsch) {
  QPrinter drucker;
  QPrintDialog dialog(&drucker, F().Widget());
  // show() returns at once, whereas exec() would block the test in the dialog's own loop.
  dialog.show();
  std::vector<std::string> knoepfe;
  for (const QPushButton* knopf : dialog.findChildren<QPushButton*>())
    knoepfe.push_back(knopf->text().toStdString());
  EXPECT_NE(std::find(knoepfe.begin(), knoepfe.end(), "&Drucken"), knoepfe.end())
      << testing::PrintToString(knoepfe);
  EXPECT_NE(std::find(knoepfe.begin(), knoepfe.end(), "Abbrechen"), knoepfe.end());
  dialog.reject();

  // createStandardContextMenu() hands the menu to the caller, hence the unique_ptr.
  std::unique_ptr<QMenu> kontext(
      static_cast<QLineEdit*>(F().Edit_maxLast->Widget())->createStandardContextMenu());
  // rfind with position 0 tests for a prefix, because Qt can append the shortcut to the action's
  // text after a tab.
  EXPECT_EQ(kontext->actions().front()->text().toStdString().rfind("&Rückgängig", 0), 0u);
}

}  // namespace
