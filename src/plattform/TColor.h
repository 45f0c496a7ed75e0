#pragma once
// Colours as the window names them. A colour is either a fixed RGB value or one of the system's
// colours (the edit background, the window text), which the desktop theme decides.

#include <cstdint>

enum class TColor : std::uint32_t {};

constexpr TColor FarbeAusRGB(int rot, int gruen, int blau) {
  return TColor(static_cast<std::uint32_t>(rot) | static_cast<std::uint32_t>(gruen) << 8 |
                static_cast<std::uint32_t>(blau) << 16);
}

// System colours carry the high bit; the low byte says which one.
constexpr std::uint32_t kSystemfarbe = 0x80000000u;
constexpr bool IstSystemfarbe(TColor c) { return (static_cast<std::uint32_t>(c) & kSystemfarbe) != 0; }
constexpr int Rot(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) & 0xFF); }
constexpr int Gruen(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) >> 8 & 0xFF); }
constexpr int Blau(TColor c) { return static_cast<int>(static_cast<std::uint32_t>(c) >> 16 & 0xFF); }

inline constexpr TColor clBlack = FarbeAusRGB(0, 0, 0);
inline constexpr TColor clMaroon = FarbeAusRGB(128, 0, 0);
inline constexpr TColor clGreen = FarbeAusRGB(0, 128, 0);
inline constexpr TColor clOlive = FarbeAusRGB(128, 128, 0);
inline constexpr TColor clNavy = FarbeAusRGB(0, 0, 128);
inline constexpr TColor clPurple = FarbeAusRGB(128, 0, 128);
inline constexpr TColor clTeal = FarbeAusRGB(0, 128, 128);
inline constexpr TColor clGray = FarbeAusRGB(128, 128, 128);
inline constexpr TColor clSilver = FarbeAusRGB(192, 192, 192);
inline constexpr TColor clRed = FarbeAusRGB(255, 0, 0);
inline constexpr TColor clLime = FarbeAusRGB(0, 255, 0);
inline constexpr TColor clYellow = FarbeAusRGB(255, 255, 0);
inline constexpr TColor clBlue = FarbeAusRGB(0, 0, 255);
inline constexpr TColor clFuchsia = FarbeAusRGB(255, 0, 255);
inline constexpr TColor clAqua = FarbeAusRGB(0, 255, 255);
inline constexpr TColor clWhite = FarbeAusRGB(255, 255, 255);

inline constexpr TColor clWindow = TColor(kSystemfarbe | 5);      // background of edits and lists
inline constexpr TColor clWindowText = TColor(kSystemfarbe | 8);  // text in edits, lists, buttons
inline constexpr TColor clBtnFace = TColor(kSystemfarbe | 15);    // face of buttons and dialogs
