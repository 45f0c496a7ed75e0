#pragma once
// The dialog behind the window's protocol button: a preview of the protocol with the actions
// "Drucken…", "Als PDF speichern…" and "Abbrechen". It works on its own copy of the data, so the
// protocol shows the series as it was at the moment of the click.
//
// Use from the window:  ProtokollDialog dialog(daten, this); dialog.exec();
// exec() returns Accepted once the protocol was printed or saved, Rejected on "Abbrechen".

#include <QDialog>
#include <QPrinter>
#include <functional>

#include "protokoll/ProtokollDaten.h"

class QFormLayout;
class QLabel;
class QPrintPreviewWidget;
class QPushButton;

class ProtokollDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ProtokollDialog(ProtokollDaten daten, QWidget* parent = nullptr);

  // Asks for the target of the PDF, given the proposed path; an empty result means cancelled.
  // By default a (non-native) file dialog that also asks before replacing an existing file.
  using PfadFrage = std::function<QString(QWidget* eltern, const QString& vorschlag)>;
  // Lets the user set up the printer; false means cancelled. By default the system print dialog.
  using DruckerFrage = std::function<bool(QWidget* eltern, QPrinter& drucker)>;
  void setPfadFrage(PfadFrage frage) { pfadFrage_ = std::move(frage); }
  void setDruckerFrage(DruckerFrage frage) { druckerFrage_ = std::move(frage); }

  // The identification of the test as the operator left it in the form.
  const Pruefkennung& kennung() const { return daten_.kennung; }

  // The proposed path of the PDF: the file name with date and time in the user's documents folder.
  QString pfadVorschlag() const;

  // Both return true when the protocol was printed or saved (and the dialog accepted).
  bool drucken();
  bool alsPdfSpeichern();

 private:
  // Runs a slot's work; an escaping error is shown in a message box.
  void abgesichert(const std::function<void()>& aktion);
  void fehlerZeigen(const QString& titel, const QString& text);
  // The form of the identification fields beside the preview; each edit redraws the preview.
  QWidget* kennungsFormular();
  // Prüfer, Ort, Prüfgewichte, the laboratory and the method carry over from one series to the next.
  // Names the characters of the identification the document cannot carry as typed; hidden when none.
  void zeichenPruefen();
  void vorgabenLaden();
  void vorgabenMerken() const;

  ProtokollDaten daten_;
  QPrinter vorschauDrucker_;
  QPrintPreviewWidget* vorschau_ = nullptr;
  QLabel* zeichenHinweis_ = nullptr;
  PfadFrage pfadFrage_;
  DruckerFrage druckerFrage_;
};

// The dialog's size on a screen with the given available area: 760 x 900 where it fits, never more
// than the area less the window frame. The preview gives way; the buttons below it keep their room.
QSize ProtokollDialogGroesse(const QRect& verfuegbar);

// The default questions, usable on their own.
QString PdfPfadErfragen(QWidget* eltern, const QString& vorschlag);
bool DruckerErfragen(QWidget* eltern, QPrinter& drucker);
