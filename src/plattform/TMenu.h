#pragma once
// The window's menu bar and its menus. A TMainMenu belongs to a form (TForm::CreateMainMenu) and
// stands above the form's client area, which keeps its size. Its Items() are the menus of the bar;
// each TMenuItem is an entry, a separator (caption "-") or, once it has sub-items, a menu of its own.
//
// OnClick fires when the operator chooses the entry, by mouse, by its access key ("&x" in the
// caption) or by one of its shortcuts; for an item with sub-items it fires just before they are shown,
// the place to bring their Enabled states up to date. It runs inside the application's error guard.
// The shortcuts of an entry work while its form is active, also when no menu is open.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/TControl.h"

class QAction;
class QLabel;
class QWidget;

// The platform's standard keys for common commands (Ctrl+Z for undo, ...), as the desktop has them.
enum TStandardShortCut { scNone, scNew, scOpen, scSave, scSaveAs, scPrint, scQuit, scUndo, scRedo };

class TMenuItem : public TComponent {
 public:
  TMenuItem(std::string name, std::string_view caption, QWidget* shortcutWindow);
  std::string_view ClassName() const override { return "TMenuItem"; }

  const std::string& Caption() const { return caption_; }
  void SetCaption(std::string_view caption);

  bool Enabled() const;
  void SetEnabled(bool enabled);

  // An entry with AutoCheck shows a check mark that choosing the entry turns on or off, before
  // OnClick fires.
  bool AutoCheck() const;
  void SetAutoCheck(bool autoCheck);
  bool Checked() const;
  void SetChecked(bool checked);

  // The main shortcut, shown beside the caption, and further keys in portable text ("Ctrl+Y").
  void SetShortCut(TStandardShortCut shortCut);
  void AddSecondaryShortCut(std::string_view keys);

  // Sub-items: at the end, or before the sub-item at index.
  TMenuItem* Add(std::string name, std::string_view caption);
  TMenuItem* Insert(int index, std::string name, std::string_view caption);
  int Count() const { return static_cast<int>(items_.size()); }
  TMenuItem* Items(int index) const { return items_.at(static_cast<std::size_t>(index)).get(); }
  TMenuItem* Find(std::string_view caption) const;
  void Clear();

  // Chooses the entry as the operator would.
  void Click();

  TNotifyEvent OnClick;

  // The Qt action behind the entry, for the layer itself and for tests that drive it.
  QAction* Action() const { return action_; }

 private:
  friend class TMainMenu;
  // The root of a menu bar: its sub-items go into the bar.
  TMenuItem(std::string name, QWidget* bar, QWidget* shortcutWindow);

  QWidget* Container();
  void UpdateShortCuts();

  std::string caption_;
  QAction* action_ = nullptr;     // owned by Qt, with the menu that shows it
  QWidget* container_ = nullptr;  // the bar or the drop-down menu of the sub-items
  QWidget* shortcutWindow_;
  TStandardShortCut shortCut_ = scNone;
  std::vector<std::string> secondary_;
  std::vector<std::unique_ptr<TMenuItem>> items_;
};

class TMainMenu : public TComponent {
 public:
  TMainMenu(std::string name, QWidget* bar, QWidget* shortcutWindow);
  std::string_view ClassName() const override { return "TMainMenu"; }

  // The menus of the bar, in their order from left to right.
  TMenuItem* Items() { return &root_; }

  // A short notice at the right end of the bar, for news that must not stop the operator (a modal
  // box would); `erklaerung` is its tooltip. An empty text hides it. The bar keeps its height.
  void SetHinweis(std::string_view text, std::string_view erklaerung = {});
  std::string Hinweis() const;
  std::string HinweisErklaerung() const;

 private:
  TMenuItem root_;
  QWidget* bar_;
  QLabel* hinweis_ = nullptr;  // owned by the bar, made with the first notice
};
