#pragma once
// A list of text lines, not sorted, one line selectable, a vertical scroll bar when the lines do
// not fit. OnClick fires when the operator changes the selection, by mouse or keyboard; never when
// the program changes the lines. Adding, inserting or deleting a line costs the same whatever the
// number of lines: only the lines in view are laid out and drawn. The lines are kept compactly
// (Zeilenpuffer), as text, and turned into Qt's text only for the lines in view.

#include <cstddef>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "Unit_fuer_ALLE/Zeilenpuffer.h"
#include "plattform/TControl.h"

class Listenansicht;
class Zeilenmodell;

// The list cannot take another line.
class EListBoxVoll : public std::runtime_error {
 public:
  EListBoxVoll() : std::runtime_error("Zeile kann nicht eingefügt werden") {}
};

class TListBox : public TWinControl {
 public:
  // The most lines a list takes by default; Add beyond it throws EListBoxVoll.
  static constexpr std::size_t kStandardKapazitaet = 10'000'000;

  TListBox(TWinControl* parent, std::string name);
  std::string_view ClassName() const override { return "TListBox"; }

  int Count() const;
  std::string Item(int index) const;  // std::out_of_range for an index outside 0..Count()-1
  const Zeilenpuffer& Items() const;  // valid until the lines next change

  void Add(std::string_view line);  // at the end; EListBoxVoll when the list is full
  // Before the line at index (Count(): at the end); the selection stays on its line.
  void Insert(int index, std::string_view line);
  // Many lines at the end in one step; EListBoxVoll, and no line added, when they do not all fit.
  void AddStrings(const std::vector<std::string>& lines);
  void AddStrings(const Zeilenpuffer& lines);
  // The same, taking the lines over without copying them when the list is empty (a series opened
  // whole); `lines` is left empty or as it was.
  void AddStrings(Zeilenpuffer&& lines);
  void Delete(int index);  // an index outside 0..Count()-1 (e.g. -1) deletes nothing
  void Clear();

  // The title of the list's one column, which the list does not show; assistive technology reads it
  // as the column's header.
  void SetColumnTitle(std::string_view title);

  // Scrolls the list just so far that the line can be seen.
  void ScrollIntoView(int index);

  int ItemIndex() const;  // the selected line, -1 when none

  std::size_t Capacity() const { return capacity_; }
  void SetCapacity(std::size_t capacity) { capacity_ = capacity; }

  TNotifyEvent OnClick;

  // Told of every change of the lines, by whatever means, after it was made: Add and AddStrings
  // (index = the first new line), Insert, Delete, Clear. Not an event of the operator: it runs
  // outside the error guard and must not throw.
  struct Change {
    enum Kind { added, inserted, deleted, cleared } kind;
    int index;
    const Zeilenpuffer* lines;  // the lines added or inserted, else nullptr
  };
  std::function<void(const Change&)> OnItemsChange;

 protected:
  void ApplyColor() override;

 private:
  void Einfuegen(Change::Kind kind, int index, std::string_view line);
  void Anfuegen(const Zeilenpuffer& lines);

  Zeilenmodell* zeilen_;
  Listenansicht* list_;
  std::size_t capacity_ = kStandardKapazitaet;
  bool programmAendert_ = false;
};
