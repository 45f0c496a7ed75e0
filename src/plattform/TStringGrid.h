#pragma once
// A read-only table of text cells under a row of column captions, one colour per cell's text. The
// columns take the width of their widest text; the last one fills the rest. The program alone fills
// it: the operator can select and scroll, never edit.

#include <string>
#include <string_view>
#include <vector>

#include "plattform/TColor.h"
#include "plattform/TControl.h"
#include "plattform/TLabel.h"

class QTableWidget;

class TStringGrid : public TWinControl {
 public:
  TStringGrid(TWinControl* parent, std::string name);
  std::string_view ClassName() const override { return "TStringGrid"; }

  void SetColumns(const std::vector<std::string>& captions);
  int ColCount() const;
  // How the texts of a column stand in their cells, for cells set from then on.
  void SetColumnAlignment(int col, TAlignment alignment);
  std::string ColumnCaption(int col) const;

  int RowCount() const;
  void SetRowCount(int rows);  // new cells are empty, in the font's colour

  // Cells by column and row, from 0; outside the table: empty text, nothing set.
  std::string Cell(int col, int row) const;
  void SetCell(int col, int row, std::string_view text);
  TColor CellColor(int col, int row) const;
  void SetCellColor(int col, int row, TColor color);

  // The selected row, -1 when none; SetRow(-1) selects none. OnClick fires when the operator selects
  // another row, never when the program does.
  int Row() const;
  void SetRow(int row);
  TNotifyEvent OnClick;
  // A double click on a row, after it was selected.
  TNotifyEvent OnDblClick;

 protected:
  void ApplyColor() override;

 private:
  QTableWidget* table_;
  bool programmWaehlt_ = false;
  std::vector<TAlignment> alignments_;
};
