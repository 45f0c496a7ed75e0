#pragma once
// An output written in blocks while it is made: however many entry lines it carries, no more than a
// block of it is held in memory.

#include <cstddef>
#include <cstdio>
#include <string>

class Ausgabestrom {
 public:
  // Without a target everything stays in Text(), for an output that becomes part of another.
  explicit Ausgabestrom(std::FILE* ziel = nullptr);

  // The output is appended here.
  std::string& Text() { return puffer_; }
  // After each piece: a full block goes out. False once a write has failed; the rest is then dropped.
  bool Weiter() {
    if (ziel_ != nullptr && puffer_.size() >= kBlock) return Leeren();
    return !fehlgeschlagen_;
  }
  // The rest goes out and the target is flushed; true when every byte was written.
  bool Abschliessen();

 private:
  static constexpr std::size_t kBlock = std::size_t{1} << 16;

  bool Leeren();

  std::FILE* ziel_;
  std::string puffer_;
  bool fehlgeschlagen_ = false;
};
