#pragma once
// Drives controls of the platform layer as a user does, through real Qt input events.

#include <QRect>
#include <QTest>
#include <string_view>

class TControl;
class TComboBox;
class TForm;
class TListBox;
class TMenuItem;
class TUpDown;

// Types the text (UTF-8, umlauts too) into the control at its cursor, one key press per character.
void Tippe(TControl& control, std::string_view text);
// Selects the whole text of the edit field (Home, Shift+End) and types the new text over it;
// an empty text deletes it.
void Ueberschreibe(TControl& control, std::string_view text);
// One key press and release, sent to the control (its edit field for a combo box).
void Taste(TControl& control, Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier);
// A key press and release sent to whatever holds the keyboard focus.
void TasteAmFokus(Qt::Key taste, Qt::KeyboardModifiers mit = Qt::NoModifier);
// A left mouse click in the middle of the control.
void Klicke(TControl& control);
// Makes the window the active one, as a click into it would, for Qt's windows and for the widgets
// alike: the offscreen platform does not give the activation back by itself after a message box or
// another window, as a window manager would. False when the window does not become active.
bool Aktiviere(TForm& form);
// A left mouse click on the line of the list, with the modifier keys held.
void KlickeZeile(TListBox& liste, int zeile, Qt::KeyboardModifiers mit = Qt::NoModifier);
// Where the line stands in the list's viewport.
QRect ZeilenFeld(TListBox& liste, int zeile);
// Opens the drop-down list of the combo box and clicks the item.
void WaehleAus(TComboBox& combo, int item);
// A click on the upper (+1) or lower (-1) arrow of the up-down control.
void KlickePfeil(TUpDown& updown, int richtung);
// Opens the menu of the form's menu bar with a click and clicks the entry in it; a menu left open
// (the entry was disabled) is closed as by Esc.
void WaehleMenue(TForm& form, TMenuItem& menue, TMenuItem& eintrag);
