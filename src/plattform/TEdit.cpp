#include "plattform/TEdit.h"

#include <QFontMetrics>
#include <QKeyEvent>
#include <QLineEdit>
#include <limits>

#include "plattform/QtBruecke.h"

namespace {

class EditWidget : public QLineEdit {
 public:
  using QLineEdit::QLineEdit;

 protected:
  bool event(QEvent* ereignis) override {
    // With nothing of its own to undo or redo, the field leaves the keys to the window's menu.
    if (ereignis->type() == QEvent::ShortcutOverride) {
      auto* taste = static_cast<QKeyEvent*>(ereignis);
      if ((taste->matches(QKeySequence::Undo) && !isUndoAvailable()) ||
          (taste->matches(QKeySequence::Redo) && !isRedoAvailable())) {
        taste->ignore();
        return true;
      }
    }
    return QLineEdit::event(ereignis);
  }
};

}  // namespace

TEdit::TEdit(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name), true, clWindow) {
  edit_ = new EditWidget(ParentWidget());
  edit_->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  AttachWindowed(edit_);
  // Typing a character over a selection that holds the same character reports a change although the
  // text stays the same; only a real change of the text is one.
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this](const QString& text) {
    std::string neu = ZuUtf8(text);
    if (neu == gemeldet_) return;
    gemeldet_ = std::move(neu);
    Fire(OnChange);
  });
}

std::string TEdit::Text() const { return ZuUtf8(edit_->text()); }

void TEdit::SetText(std::string_view text) {
  if (Text() == text) return;
  edit_->setText(ZuQString(text));
}

void TEdit::SelectAll() { edit_->selectAll(); }

std::string TEdit::SelText() const { return ZuUtf8(edit_->selectedText()); }

void TEdit::SetSelText(std::string_view text) { edit_->insert(ZuQString(text)); }

void TEdit::ClearUndo() {
  // Setting the text anew empties the field's undo history; the same text is no change. It also
  // drops the selection and puts the caret at the end, so both are put back.
  const int anfang = edit_->selectionStart();
  const int laenge = edit_->selectionLength();
  const int schreibmarke = edit_->cursorPosition();
  edit_->setText(edit_->text());
  if (anfang < 0) {
    edit_->setCursorPosition(schreibmarke);
  } else if (schreibmarke == anfang) {
    edit_->setSelection(anfang + laenge, -laenge);  // selected backwards, the caret at its start
  } else {
    edit_->setSelection(anfang, laenge);
  }
}

int TEdit::FontHeight() const { return QFontMetrics(edit_->font()).height() + 8; }

void TEdit::SetBounds(int left, int top, int width, int /*height*/) {
  TWinControl::SetBounds(left, top, width, FontHeight());
}

void TEdit::ApplyFont() {
  TWinControl::ApplyFont();
  TWinControl::SetBounds(Left(), Top(), Width(), FontHeight());
}

void TEdit::ApplyColor() {
  // The disabled look stays the style's own.
  QPalette palette = edit_->palette();
  palette.setColor(QPalette::Active, QPalette::Base, ZuQColor(Color()));
  palette.setColor(QPalette::Inactive, QPalette::Base, ZuQColor(Color()));
  edit_->setPalette(palette);
}
