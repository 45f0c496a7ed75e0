#pragma once
// Everything the window code needs of the platform layer.

#include "plattform/MessageDlg.h"
#include "plattform/TApplication.h"
#include "plattform/TButton.h"
#include "plattform/TColor.h"
#include "plattform/TComboBox.h"
#include "plattform/TControl.h"
#include "plattform/TEdit.h"
#include "plattform/TFont.h"
#include "plattform/TForm.h"
#include "plattform/TFormularDialog.h"
#include "plattform/TImage.h"
#include "plattform/TLabel.h"
#include "plattform/TListBox.h"
#include "plattform/TMenu.h"
#include "plattform/TPanel.h"
#include "plattform/TUpDown.h"
