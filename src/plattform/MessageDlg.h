#pragma once
// A modal question or message box, centred on the screen; returns the result of the button pressed.
//
// Caption by type: mtWarning "Warnung", mtError "Fehler", mtInformation "Information",
// mtConfirmation "Bestätigung", mtCustom the application title. The default button (Enter) is
// OK, else Yes, else the first; the escape button (Esc, closing the box) is Cancel, else No, else OK,
// else the last. The buttons stand in the order of TMsgDlgBtn. There is no help system: the help
// context is accepted and ignored.

#include <initializer_list>
#include <string_view>

enum TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

enum TMsgDlgBtn { mbYes, mbNo, mbOK, mbCancel, mbAbort, mbRetry, mbIgnore, mbAll, mbNoToAll, mbYesToAll };

class TMsgDlgButtons {
 public:
  TMsgDlgButtons(std::initializer_list<TMsgDlgBtn> buttons) {
    for (TMsgDlgBtn b : buttons) bits_ |= 1u << b;
  }
  bool Contains(TMsgDlgBtn b) const { return (bits_ >> b & 1u) != 0; }

 private:
  unsigned bits_ = 0;
};

using TModalResult = int;
inline constexpr TModalResult mrNone = 0;
inline constexpr TModalResult mrOk = 1;
inline constexpr TModalResult mrCancel = 2;
inline constexpr TModalResult mrAbort = 3;
inline constexpr TModalResult mrRetry = 4;
inline constexpr TModalResult mrIgnore = 5;
inline constexpr TModalResult mrYes = 6;
inline constexpr TModalResult mrNo = 7;
inline constexpr TModalResult mrAll = 8;
inline constexpr TModalResult mrNoToAll = 9;
inline constexpr TModalResult mrYesToAll = 10;

TModalResult MessageDlg(std::string_view text, TMsgDlgType type, TMsgDlgButtons buttons, int helpContext);

// The program ends while a question may wait (a signal from the session): every open box closes
// unanswered and no box is shown from now on; MessageDlg returns mrNone for each, which is no answer
// at all, neither Yes nor No.
void MeldungenBeenden();
