#pragma once
// The program's remembered settings (the last folder, the recent files), kept per user in the
// package's settings file (dateien/Benutzerordner.h). Reading a key never written gives the default.

#include <string>
#include <string_view>
#include <vector>

class TSettings {
 public:
  std::string ReadString(std::string_view key, std::string_view standard = {}) const;
  void WriteString(std::string_view key, std::string_view value);
  std::vector<std::string> ReadStrings(std::string_view key) const;
  void WriteStrings(std::string_view key, const std::vector<std::string>& values);
};
