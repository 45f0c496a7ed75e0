// The continuous output with status bytes: STX, the status words A, B and C, six digits of the shown
// weight (gross or net) without point or sign, optionally six digits of the tare, CR and an optional
// checksum. Where the point stands, the sign, motion and the range come from the status bytes alone;
// the digits are never read as a whole number.
//
// From the makers' manuals:
// - Kern FTC user manual, "5.2 TOLEDO Continuous mode" (easymanua.ls, page 42) and the IND445 user
//   manual, "5.2 TOLEDO Continuous mode" (manualshelf.com, page 50): STX SWA SWB SWC, six digits of
//   the weight, six of the tare, CR, checksum (two's complement of the 7-bit sum, including STX and
//   CR).
// - Cardinal 225 installation and technical manual, "Continuous output formats, Toledo"
//   (easymanua.ls, page 126): the short format without the tare digits.
// - Scale E15609900A user's manual, "Status Byte Definition" (tables 6-9 to 6-11, page 6-5): status
//   byte A bits 0 to 2 the place of the point, 000 XXXX00, 001 XXXXX0, 010 XXXXXX, 011 XXXXX.X,
//   100 XXXX.XX, 101 XXX.XXX, 110 XX.XXXX, 111 X.XXXXX; status byte B bit 0 gross 0 / net 1, bit 1
//   sign negative, bit 2 out of range, bit 3 motion, bit 4 lb 0 / kg 1, bit 6 power-up not zeroed;
//   status byte C bit 0 grams.
// - Fairbanks FB3000 operator's manual, "Toledo Data Format" (manualsdir.com, page 55): the same
//   bits of status word B.
//
// The checksum follows the CR that ends the line, so it stands before the next frame's STX; it is
// passed over, not checked. Frames with dummy zeros (codes 000 and 001) are refused: what the digits
// then mean is not the shown weight.

#include "waage/Protokollfamilien.h"
#include "waage/Zeilenteile.h"

namespace {

class StxStatus : public Waagenprotokoll {
 public:
  Waagenanzeige Lesen(std::string_view zeile) const override {
    const std::size_t stx = zeile.rfind(kStx);
    if (stx == std::string_view::npos) return Nur(zeile.empty() ? Zeilenart::leer : Zeilenart::unlesbar);
    // Before STX at most the checksum of the frame before.
    if (stx > 1) return Nur(Zeilenart::unlesbar);
    const std::string_view rahmen = zeile.substr(stx + 1);
    if (rahmen.size() != 9 && rahmen.size() != 15) return Nur(Zeilenart::unlesbar);
    for (const char c : rahmen.substr(3))
      if (!Ziffer(c)) return Nur(Zeilenart::unlesbar);
    // Bit 7 is parity on lines of 7 data bits.
    const int a = rahmen[0] & 0x7f, b = rahmen[1] & 0x7f, c = rahmen[2] & 0x7f;
    const bool negativ = b & 0x02;
    if (b & 0x04) return Nur(negativ ? Zeilenart::unterlast : Zeilenart::ueberlast);
    if (b & 0x40) return Nur(Zeilenart::beschaeftigt);
    if (b & 0x08) return Nur(Zeilenart::unruhig);
    const int stellencode = a & 0x07;
    if (stellencode < 2) return Nur(Zeilenart::unlesbar);
    const std::size_t nachkomma = std::size_t(stellencode - 2);
    const std::string_view ziffern = rahmen.substr(3, 6);
    std::string zahl = negativ ? "-" : "";
    zahl += ziffern.substr(0, 6 - nachkomma);
    if (nachkomma > 0) zahl += "." + std::string(ziffern.substr(6 - nachkomma));
    const char* einheit = (c & 0x01) ? "g" : (b & 0x10) ? "kg" : "lb";
    return Wert(std::move(zahl), einheit);
  }
};

}  // namespace

std::unique_ptr<Waagenprotokoll> StxStatusProtokoll() { return std::make_unique<StxStatus>(); }
