// The least a plain program does for count, mean and standard deviation: each line read once with
// strtod into a vector of doubles, then two passes over them. A baseline for bench_cli.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <vector>

int main(int argc, char** argv) {
  if (argc != 2) return 2;
  std::FILE* datei = std::fopen(argv[1], "r");
  if (datei == nullptr) return 1;
  std::vector<double> werte;
  char zeile[1024];
  while (std::fgets(zeile, sizeof zeile, datei) != nullptr) werte.push_back(std::strtod(zeile, nullptr));
  std::fclose(datei);
  if (werte.size() < 2) return 1;
  double summe = 0;
  for (double w : werte) summe += w;
  const double mittel = summe / static_cast<double>(werte.size());
  double quadrate = 0;
  for (double w : werte) quadrate += (w - mittel) * (w - mittel);
  std::printf("%zu %.17g %.17g\n", werte.size(), mittel, std::sqrt(quadrate / static_cast<double>(werte.size() - 1)));
  return 0;
}
