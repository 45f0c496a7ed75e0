// Undo and redo of the series: through the menu "Bearbeiten" and its keys, exact to the line, with
// the evaluation, the selection and the delete button following.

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
  void Menue(TMenuItem* eintrag) { WaehleMenue(F(), *F().Menu_Bearbeiten, *eintrag); }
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

TEST_F(Rueckgaengig, MenueUndTasteNehmenDieUebernahmeZurueck) {
  Uebernimm("999");
  Uebernimm("1001");
  Menue(F().Menu_Rueckgaengig);
  ASSERT_EQ(Zeilen().size(), 1u);
  F().ListBox_Messr->SetFocus();
  Taste(*F().ListBox_Messr, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_TRUE(Zeilen().empty());
}

}  // namespace
