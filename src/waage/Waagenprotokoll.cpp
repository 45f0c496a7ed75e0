#include "waage/Waagenprotokoll.h"

#include "waage/Protokollfamilien.h"

namespace {

class Frei : public Waagenprotokoll {
 public:
  explicit Frei(std::vector<std::string> unruheMarken) : unruheMarken_(std::move(unruheMarken)) {}
  Waagenanzeige Lesen(std::string_view zeile) const override {
    return WaagenzeileLesen(zeile, unruheMarken_);
  }

 private:
  std::vector<std::string> unruheMarken_;
};

// Lines too long for any family are refused before a family reads them.
class Begrenzt : public Waagenprotokoll {
 public:
  explicit Begrenzt(std::unique_ptr<Waagenprotokoll> familie) : familie_(std::move(familie)) {}
  Waagenanzeige Lesen(std::string_view zeile) const override {
    if (zeile.size() > kMaxZeilenlaenge) return Waagenanzeige{Zeilenart::zuLang, {}, {}, {}};
    return familie_->Lesen(zeile);
  }

 private:
  std::unique_ptr<Waagenprotokoll> familie_;
};

std::unique_ptr<Waagenprotokoll> Familie(Protokoll protokoll, const std::vector<std::string>& unruheMarken) {
  switch (protokoll) {
    case Protokoll::befehlssatz:
      return BefehlssatzProtokoll();
    case Protokoll::festeBreite:
      return FesteBreiteProtokoll();
    case Protokoll::kommagetrennt:
      return KommagetrenntProtokoll();
    case Protokoll::stxStatus:
      return StxStatusProtokoll();
    case Protokoll::frei:
      break;
  }
  return std::make_unique<Frei>(unruheMarken);
}

}  // namespace

std::unique_ptr<Waagenprotokoll> ProtokollErzeugen(Protokoll protokoll,
                                                   const std::vector<std::string>& unruheMarken) {
  return std::make_unique<Begrenzt>(Familie(protokoll, unruheMarken));
}
