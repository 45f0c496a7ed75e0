#pragma once
// Texts in test names and failure messages: a blank shows as ·, a tab as ⇥, so that the
// significant blanks of number texts can be counted.

#include <string>
#include <string_view>

inline std::string Sichtbar(std::string_view text) {
  std::string s = "\"";
  for (char c : text) {
    if (c == ' ') {
      s += "\xC2\xB7";
    } else if (c == '\t') {
      s += "\xE2\x87\xA5";
    } else {
      s += c;
    }
  }
  return s + "\"";
}
