#pragma once
// Text lines kept compactly: the characters of all lines one after the other in blocks of up to
// 1 MiB, and for each line where it lies. A line costs its characters and 12 bytes, where a std::string
// of a list's line costs 32 bytes and a heap block of its own. Appending never moves what is kept
// (a new block is begun when the last one is full), so the first line added to a long list costs no
// more than any other. Standard library only.

#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Zeilenpuffer {
 public:
  using value_type = std::string_view;

  Zeilenpuffer() = default;
  Zeilenpuffer(std::initializer_list<std::string_view> zeilen);
  explicit Zeilenpuffer(const std::vector<std::string>& zeilen);
  Zeilenpuffer(const Zeilenpuffer& andere);
  Zeilenpuffer(Zeilenpuffer&&) noexcept = default;
  Zeilenpuffer& operator=(Zeilenpuffer andere) noexcept;
  ~Zeilenpuffer() = default;

  std::size_t size() const { return orte_.size(); }
  bool empty() const { return orte_.empty(); }
  // Valid until a line is erased or the lines are cleared.
  std::string_view operator[](std::size_t index) const {
    const Ort& ort = orte_[index];
    return {bloecke_[ort.block].zeichen.get() + ort.anfang, ort.laenge};
  }
  std::string_view front() const { return (*this)[0]; }
  std::string_view back() const { return (*this)[size() - 1]; }

  void push_back(std::string_view zeile) { insert(size(), zeile); }
  void insert(std::size_t index, std::string_view zeile);
  void erase(std::size_t index);
  void clear();
  void reserve(std::size_t zeilen) { orte_.reserve(zeilen); }

  class const_iterator {
   public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string_view;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string_view;
    const_iterator() = default;
    const_iterator(const Zeilenpuffer* puffer, std::size_t index) : puffer_(puffer), index_(index) {}
    std::string_view operator*() const { return (*puffer_)[index_]; }
    const_iterator& operator++() {
      ++index_;
      return *this;
    }
    const_iterator operator++(int) { return {puffer_, index_++}; }
    friend bool operator==(const_iterator a, const_iterator b) { return a.index_ == b.index_; }

   private:
    const Zeilenpuffer* puffer_ = nullptr;
    std::size_t index_ = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, size()}; }

  // A copy of every line, for what keeps the lines as strings.
  operator std::vector<std::string>() const;  // NOLINT: implicit, where a list's lines were a vector

  friend bool operator==(const Zeilenpuffer& a, const Zeilenpuffer& b);
  friend bool operator==(const Zeilenpuffer& a, const std::vector<std::string>& b);

 private:
  static constexpr std::size_t kBlockgroesse = std::size_t{1} << 20;
  struct Block {
    std::unique_ptr<char[]> zeichen;
    std::size_t groesse = 0, belegt = 0;
  };
  struct Ort {
    std::uint32_t block, anfang, laenge;
  };
  // Room for `laenge` characters at the end of the last block, or in a new one.
  Ort Platz(std::size_t laenge);

  std::vector<Block> bloecke_;
  std::vector<Ort> orte_;
  std::size_t belegt_ = 0, geloescht_ = 0;  // characters in the blocks, and those of erased lines
};
