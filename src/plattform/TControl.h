#pragma once
// The common ground of every control: name, owner form, parent, place and size in pixels of the
// parent's client area, visibility, enabled state and font. A control wraps one Qt widget; the
// window code never sees Qt. Events are plain std::function objects; the control runs them
// inside the application's error guard (see TApplication.h).

#include <functional>
#include <string>
#include <string_view>

#include "plattform/TFont.h"
#include "plattform/TObject.h"

class Besitzer;
class QWidget;
class TWinControl;

// Keys as the window code sees them: the virtual-key codes of the few keys it handles, whatever the
// keyboard layout. The keypad's decimal key is VK_DECIMAL also where the layout types a comma with it.
inline constexpr unsigned short VK_RETURN = 0x0D;  // Return, and Enter on the keypad
inline constexpr unsigned short VK_DELETE = 0x2E;
inline constexpr unsigned short VK_DECIMAL = 0x6E;

enum TShiftStateFlag : unsigned { ssShift = 1, ssAlt = 2, ssCtrl = 4 };
using TShiftState = unsigned;

// A key pressed in a control; a handler that sets Key to 0 has taken it, and the control does not
// see it.
using TKeyEvent = std::function<void(TObject* Sender, unsigned short& Key, TShiftState Shift)>;

class TComponent : public TObject {
 public:
  explicit TComponent(std::string name) : name_(std::move(name)) {}
  TComponent(const TComponent&) = delete;
  TComponent& operator=(const TComponent&) = delete;

  const std::string& Name() const { return name_; }
  virtual std::string_view ClassName() const = 0;

 private:
  std::string name_;
};

class TControl : public TComponent {
 public:
  TWinControl* Parent() const { return parent_; }
  // The form that owns the control.
  Besitzer* Owner() const { return owner_; }

  int Left() const { return (ApplyPendingSize(), left_); }
  int Top() const { return (ApplyPendingSize(), top_); }
  int Width() const { return (ApplyPendingSize(), width_); }
  int Height() const { return (ApplyPendingSize(), height_); }
  // Controls that size themselves (labels, edits) may override the size asked for here.
  virtual void SetBounds(int left, int top, int width, int height);

  bool Visible() const { return visible_; }
  virtual void SetVisible(bool visible);  // writing the value it already has does nothing
  bool Enabled() const { return enabled_; }
  void SetEnabled(bool enabled);

  const TFont& Font() const { return font_; }
  void SetFont(const TFont& font);

  // The tooltip shown while the mouse rests on the control; empty: none. Screen readers get it as
  // the control's description.
  const std::string& Hint() const { return hint_; }
  void SetHint(std::string_view hint);

  // The name under which assistive technology announces the control (and its parts).
  virtual void SetAccessibleName(std::string_view name);

  // Windowed controls (edits, buttons, panels, ...) can take the focus and always lie above the
  // labels and pictures of the same parent.
  virtual bool IsWindowed() const = 0;

  // The Qt widget behind the control, for the layer itself and for tests that drive it.
  QWidget* Widget() const { return widget_; }

 protected:
  TControl(TWinControl* parent, std::string name);
  // Called once by the derived constructor with the widget it created under ParentWidget().
  void Attach(QWidget* widget);
  QWidget* ParentWidget() const;
  // Applies the font to the widget; text colour roles differ between kinds of control.
  virtual void ApplyFont();
  // Runs a bound event inside the application's error guard; does nothing while the form dies.
  void Fire(const TNotifyEvent& event);
  virtual void PlaceWidget();
  void SetVisibleFlag(bool visible) { visible_ = visible; }
  // A control that sizes itself may leave its size open while nobody sees it: it is made before the
  // geometry is read.
  virtual void ApplyPendingSize() const {}

 private:
  TWinControl* parent_;
  Besitzer* owner_;
  QWidget* widget_ = nullptr;
  int left_ = 0, top_ = 0, width_ = 0, height_ = 0;
  bool visible_ = true;
  bool enabled_ = true;
  TFont font_;
  std::string hint_;
};

// A control with a window of its own: it can contain other controls and take part in the tab order.
class TWinControl : public TControl {
 public:
  bool IsWindowed() const override { return true; }

  // Position in the tab order among the windowed controls of the same parent.
  int TabOrder() const { return tabOrder_; }
  void SetTabOrder(int order) { tabOrder_ = order; }
  bool TabStop() const { return tabStop_; }
  void SetTabStop(bool tabStop);

  // Moves the keyboard focus into the control.
  void SetFocus();

  // Return, Delete and the keypad's decimal key pressed while the control has the focus; other keys
  // are not reported.
  TKeyEvent OnKeyDown;

  // Background colour of the control (for containers: the colour their labels are drawn on).
  TColor Color() const { return color_; }
  void SetColor(TColor color);  // writing the colour it already has does nothing

  // The widget that holds the children of this control.
  virtual QWidget* ContainerWidget() const;
  // The form that owns the children of this control.
  virtual Besitzer* OwningForm();

 protected:
  TWinControl(TWinControl* parent, std::string name, bool tabStop, TColor color);
  // Attach for windowed controls: also applies colour and focus policy.
  void AttachWindowed(QWidget* widget);
  virtual void ApplyColor();
  virtual void ApplyFocusPolicy();
  // Runs OnKeyDown inside the error guard; true when the handler took the key.
  bool FireKeyDown(unsigned short key, TShiftState shift);

 private:
  int tabOrder_ = -1;
  bool tabStop_;
  TColor color_;
};

// A control drawn on its parent: labels and pictures.
class TGraphicControl : public TControl {
 public:
  bool IsWindowed() const override { return false; }

 protected:
  TGraphicControl(TWinControl* parent, std::string name) : TControl(parent, std::move(name)) {}
};
