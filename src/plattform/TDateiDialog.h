#pragma once
// The file dialogs "Öffnen" and "Speichern unter": modal, German, Qt's own (not the desktop's), so
// that they look alike everywhere and tests can answer them. Execute returns true when the operator
// chose a file; FileName() is then its path. A filter is "Beschreibung (*.endung)", several
// separated by ";;"; FilterIndex() names the one chosen (0-based).

#include <string>
#include <vector>

class TFileDialog {
 public:
  std::string Title;
  std::string InitialDir;
  std::string Filter;
  std::string FileName;    // proposed before, chosen after Execute
  std::string DefaultExt;  // added to a chosen name without extension (Speichern only), no dot
  int FilterIndex = 0;

 protected:
  bool Run(bool speichern, bool mehrere = false, std::vector<std::string>* alle = nullptr);
};

class TOpenDialog : public TFileDialog {
 public:
  bool MultiSelect = false;  // several files may be chosen at once
  std::vector<std::string> Files;  // every file chosen, in order; FileName is the first

  bool Execute() { return Run(false, MultiSelect, &Files); }
};

// Asks before replacing an existing file.
class TSaveDialog : public TFileDialog {
 public:
  bool Execute() { return Run(true); }
};
