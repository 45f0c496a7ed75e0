#pragma once
// Expected texts are written with "·" for each blank, so that the blanks that matter can be counted.

#include <string>
#include <string_view>

inline std::string Blanks(std::string_view mitPunkten) {
  std::string text;
  const std::string_view punkt = "·";
  for (std::size_t i = 0; i < mitPunkten.size();) {
    if (mitPunkten.substr(i, punkt.size()) == punkt) {
      text += ' ';
      i += punkt.size();
    } else {
      text += mitPunkten[i++];
    }
  }
  return text;
}
