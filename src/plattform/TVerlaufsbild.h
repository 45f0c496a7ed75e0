#pragma once
// Values over time as diagrams side by side and one below the other: each with its title, its curves
// (points joined in the order of time, each point marked), bands of what is allowed drawn behind
// them, a legend, and labelled axes. The time axis shows days; a point outside the band of its
// diagram at its time is marked in red. The program alone fills it; the operator only looks.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "plattform/TColor.h"
#include "plattform/TControl.h"

struct TKurvenpunkt {
  std::int64_t zeit = 0;  // seconds since 1970-01-01 UTC
  double wert = 0;
  bool operator==(const TKurvenpunkt&) const = default;
};

struct TKurve {
  std::string name;  // in the legend
  TColor farbe = clNavy;
  std::vector<TKurvenpunkt> punkte;
  bool operator==(const TKurve&) const = default;
};

// What is allowed at each time; between two times the earlier bounds hold.
struct TBandpunkt {
  std::int64_t zeit = 0;
  double unten = 0, oben = 0;
  bool operator==(const TBandpunkt&) const = default;
};

struct TBand {
  std::string name;
  TColor farbe = clSilver;  // drawn light, with its edges in this colour
  std::vector<TBandpunkt> punkte;
  bool operator==(const TBand&) const = default;
};

struct TDiagramm {
  std::string titel;
  std::string yAchse;  // the quantity and its unit
  std::vector<TKurve> kurven;
  std::vector<TBand> baender;
  bool operator==(const TDiagramm&) const = default;
};

class TVerlaufsbild : public TGraphicControl {
 public:
  TVerlaufsbild(TWinControl* parent, std::string name);
  ~TVerlaufsbild() override;
  std::string_view ClassName() const override { return "TVerlaufsbild"; }

  // `spalten` diagrams in a row; the rows share the control's height.
  void SetDiagramme(std::vector<TDiagramm> diagramme, int spalten);
  const std::vector<TDiagramm>& Diagramme() const { return diagramme_; }
  int Spalten() const { return spalten_; }
  // The caption under every time axis.
  void SetZeitachse(std::string_view text);
  const std::string& Zeitachse() const { return zeitachse_; }

 private:
  std::vector<TDiagramm> diagramme_;
  int spalten_ = 1;
  std::string zeitachse_ = "Zeit";
};
