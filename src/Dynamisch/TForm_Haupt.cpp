#include "Dynamisch/TForm_Haupt.h"

TForm_Haupt* Form_Haupt = nullptr;

TForm_Haupt::TForm_Haupt() : TForm("Form_Haupt") {
  Form_Haupt = this;  // set before the controls are read
  LayoutLesen();
  EreignisseBinden();
  MenueLesen();
  VerlaufBinden();
  TastaturBinden();
  HinweiseBinden();
  BarrierefreiheitLesen();
  WaageBinden();
  WaagenMenueLesen();
}

TForm_Haupt::~TForm_Haupt() {
  if (Form_Haupt == this) Form_Haupt = nullptr;
}
