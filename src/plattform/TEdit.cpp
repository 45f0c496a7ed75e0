#include "plattform/TEdit.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <limits>

#include "plattform/QtBruecke.h"

TEdit::TEdit(TWinControl* parent, std::string name) : TWinControl(parent, std::move(name), true, clWindow) {
  edit_ = new QLineEdit(ParentWidget());
  edit_->setMaxLength(std::numeric_limits<int>::max());  // no length limit
  AttachWindowed(edit_);
  QObject::connect(edit_, &QLineEdit::textChanged, edit_, [this] { Fire(OnChange); });
}

std::string TEdit::Text() const { return ZuUtf8(edit_->text()); }

void TEdit::SetText(std::string_view text) {
  if (Text() == text) return;
  edit_->setText(ZuQString(text));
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
