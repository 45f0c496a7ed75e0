// Program entry. The program reads no command line.

#include "Dynamisch/TForm_Haupt.h"

int main() {
  Application.Initialize();
  Application.CreateForm(Form_Haupt);
  Application.Run();
  return 0;
}
