#include "messreihe-auswerten/Ausgabestrom.h"

Ausgabestrom::Ausgabestrom(std::FILE* ziel) : ziel_(ziel) {
  // A block and the longest piece appended after it (an entry line of at most a few KiB) fit without
  // growing the buffer.
  if (ziel_ != nullptr) puffer_.reserve(kBlock + (kBlock >> 2));
}

bool Ausgabestrom::Leeren() {
  if (!fehlgeschlagen_ && std::fwrite(puffer_.data(), 1, puffer_.size(), ziel_) != puffer_.size())
    fehlgeschlagen_ = true;
  puffer_.clear();
  return !fehlgeschlagen_;
}

bool Ausgabestrom::Abschliessen() {
  if (ziel_ == nullptr) return true;
  if (Leeren() && std::fflush(ziel_) != 0) fehlgeschlagen_ = true;
  return !fehlgeschlagen_;
}
