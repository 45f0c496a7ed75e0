#pragma once
// A top-level window. It owns its controls; its client area scrolls when it is smaller than the
// extent of the visible controls (AutoScroll). Width and Height are the outer size, frame and
// caption bar included; a menu bar comes on top of them, so that the client area keeps its size.
// The control with the keyboard focus carries a frame that stands out on any background.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/Besitzer.h"
#include "plattform/TControl.h"
#include "plattform/TRect.h"

class QMenuBar;
class QScrollArea;
class TMainMenu;

enum TBorderIcon : unsigned { biSystemMenu = 1, biMinimize = 2, biMaximize = 4 };
using TBorderIcons = unsigned;

enum TPosition { poDesigned, poDesktopCenter };

// Left and top of a window of the given outer size centred on a desktop of the given size:
// halves truncated towards zero, a negative result replaced by 0.
TPoint DesktopCenterPosition(int desktopWidth, int desktopHeight, int width, int height);

class TForm : public TWinControl {
 public:
  explicit TForm(std::string name = "");
  ~TForm() override;
  std::string_view ClassName() const override { return "TForm"; }

  // Creates a control owned by this form, under the given parent (this form or a panel on it).
  template <class T>
  T* Create(TWinControl* parent, std::string name) {
    auto control = std::make_unique<T>(parent, std::move(name));
    T* raw = control.get();
    components_.push_back(std::move(control));
    return raw;
  }
  // A control on the form itself with its font and place: how the dialogs lay out their controls.
  template <class T>
  T* Platziert(std::string name, int left, int top, int width, int height, const TFont& font) {
    T* control = Create<T>(this, std::move(name));
    control->SetFont(font);
    control->SetBounds(left, top, width, height);
    return control;
  }
  TComponent* FindComponent(std::string_view name) const;

  // The form's menu bar, created on the first call; it is none of the form's components.
  TMainMenu* CreateMainMenu(std::string name);
  TMainMenu* Menu() const { return menu_.get(); }
  int ComponentCount() const { return static_cast<int>(components_.size()); }
  TComponent* Components(int index) const { return components_.at(static_cast<std::size_t>(index)).get(); }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  void SetBorderIcons(TBorderIcons icons);
  void SetPosition(TPosition position) { position_ = position; }
  void SetAutoScroll(bool autoScroll);

  // The client area: the window without frame and caption bar.
  int ClientWidth() const;
  int ClientHeight() const;
  void SetClientSize(int width, int height);

  // The largest right and bottom edge among the visible controls placed directly on the form.
  TPoint ScrollExtent() const;

  // Shows the form. The first showing centres it (poDesktopCenter) and puts the focus on the first
  // control in tab order that is visible, enabled and a tab stop.
  void Show();
  // Shows the form as a window beside `haupt` (the main window). Its first showing puts it where the
  // user last put it, while that place is still on a screen, else beside `haupt` (Fensterplatz.h).
  // A place the user gives it is remembered under the form's name when it is hidden or closed, when
  // the program ends and when the form goes.
  void ShowBeside(const TForm& haupt);
  void SetVisible(bool visible) override;
  void Close();

  // The control that holds the keyboard focus, or nullptr.
  TWinControl* ActiveControl() const;

  QWidget* ContainerWidget() const override;
  Besitzer* OwningForm() override { return &besitzer_; }
  bool Destroying() const { return destroying_; }

  // Layer-internal: a control changed its place, size or visibility.
  void ControlChanged(const TControl& control);
  // Layer-internal: the window system closed the window or reported its frame.
  void Closed();
  void FrameKnown();

 protected:
  void PlaceWidget() override;
  void ApplyColor() override;
  void ApplyFocusPolicy() override {}

 private:
  void ApplyTabOrder();
  void UpdateScrollArea();
  TWinControl* FirstTabStop() const;
  int MenuHeight() const;
  void RememberPlace();

  // Before the controls, which report to it until they are gone.
  Besitzer besitzer_{[this](const TControl& control) { ControlChanged(control); },
                     [this] { return destroying_; }};
  std::vector<std::unique_ptr<TComponent>> components_;
  QScrollArea* scrollArea_ = nullptr;
  QWidget* client_ = nullptr;
  QMenuBar* menuBar_ = nullptr;
  std::unique_ptr<TMainMenu> menu_;
  std::string caption_;
  TBorderIcons borderIcons_ = biSystemMenu | biMinimize | biMaximize;
  TPosition position_ = poDesigned;
  bool autoScroll_ = true;
  bool shownOnce_ = false;
  std::optional<TPoint> besidePlace_;  // where ShowBeside put it first
  bool frameAdjusted_ = false;
  bool destroying_ = false;
};
