// The table of texts: captions, cells with their colour and alignment, nothing beyond its edges.

#include <QTableWidget>

#include "Testfenster.h"

class StringGridTest : public Testfenster {
 protected:
  void SetUp() override {
    tabelle->SetBounds(100, 10, 300, 120);
    tabelle->SetColumns({"Kriterium", "Grenze"});
    // Set for the column before any row exists; cells filled later still take it, as the check on
    // the Qt item shows.
    tabelle->SetColumnAlignment(1, taRightJustify);
    Testfenster::SetUp();
  }
  TStringGrid* tabelle = form.Create<TStringGrid>(&form, "Tabelle");
};

TEST_F(StringGridTest, ZellenMitFarbeUndAusrichtung) {
  EXPECT_EQ(tabelle->ColCount(), 2);
  EXPECT_EQ(tabelle->ColumnCaption(0), "Kriterium");
  tabelle->SetRowCount(2);
  // Cells are addressed by column, then row, while the Qt table's item() below takes row, then
  // column. With (1, 1) both mean the same cell.
  tabelle->SetCell(0, 1, "Abweichung");
  tabelle->SetCell(1, 1, "±0.5 g");
  tabelle->SetCellColor(1, 1, clRed);
  EXPECT_EQ(tabelle->Cell(0, 1), "Abweichung");
  EXPECT_EQ(tabelle->Cell(1, 1), "±0.5 g");
  EXPECT_EQ(tabelle->Cell(0, 0), "");
  EXPECT_EQ(tabelle->CellColor(1, 1), clRed);
  EXPECT_EQ(tabelle->CellColor(0, 1), clWindowText);
  const auto* zelle = static_cast<QTableWidget*>(tabelle->Widget())->item(1, 1);
  EXPECT_EQ(zelle->foreground().color(), QColor(255, 0, 0));
  EXPECT_TRUE(zelle->textAlignment() & Qt::AlignRight);
  EXPECT_FALSE(zelle->flags() & Qt::ItemIsEditable) << "the operator cannot edit";
}

TEST_F(StringGridTest, AusserhalbDerTabelleGeschiehtNichts) {
  tabelle->SetRowCount(1);
  // With two columns and one row, column 2, row 1 and row -1 all lie outside. Writing there is
  // ignored and does not enlarge the table; reading gives an empty text.
  tabelle->SetCell(2, 0, "x");
  tabelle->SetCell(0, 1, "x");
  tabelle->SetCellColor(0, -1, clRed);
  EXPECT_EQ(tabelle->RowCount(), 1);
  EXPECT_EQ(tabelle->Cell(2, 0), "");
  tabelle->SetRowCount(0);
  EXPECT_EQ(tabelle->RowCount(), 0);
}

TEST_F(StringGridTest, DoppelklickAufEineZeile) {
  tabelle->SetRowCount(2);
  tabelle->SetCell(0, 0, "erste");
  tabelle->SetCell(0, 1, "zweite");
  int doppelt = 0;
  tabelle->OnDblClick = [&](TObject*) { ++doppelt; };
  auto* qt = static_cast<QTableWidget*>(tabelle->Widget());
  // Here the row comes first: index(1, 0) is the second row. visualRect gives viewport
  // coordinates, so the clicks must go to the viewport and not to the table widget.
  const QPoint mitte = qt->visualRect(qt->model()->index(1, 0)).center();
  // A single click must not count as a double one; only the double click raises the event, once,
  // with its row as the current one.
  QTest::mouseClick(qt->viewport(), Qt::LeftButton, {}, mitte);
  EXPECT_EQ(doppelt, 0);
  QTest::mouseDClick(qt->viewport(), Qt::LeftButton, {}, mitte);
  EXPECT_EQ(doppelt, 1);
  EXPECT_EQ(tabelle->Row(), 1);
}
