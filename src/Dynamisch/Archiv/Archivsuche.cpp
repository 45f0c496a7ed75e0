#include "Dynamisch/Archiv/Archivsuche.h"

#include <utility>
#include <variant>

#include "archiv/Archivdatum.h"
#include "Dynamisch/Datei/Dateiablage.h"
#include "Unit_fuer_ALLE/Unit_fuer_ALLE.h"
#include "archiv/Archivwahl.h"
#include "pruefung/Pruefberichtsdatei.h"

namespace {

// A search field whose day is none: light enough to read the text on.
constexpr TColor kFeldFalsch = FarbeAusRGB(0xff, 0xdc, 0xdc);

// "Aus dem Archiv: Nr. 17 vom 17.12.2026 10:04, SHA-256 1a2b3c4d5e6f…"
std::string Herkunft(const Archiveintrag& e) {
  return "Aus dem Archiv: Nr. " + std::to_string(e.id) + " vom " + ZeitAnzeige(e.satz.geaendert) +
         ", SHA-256 " + e.satz.sha256.substr(0, 12) + "…";
}

bool GleicherOrt(const Archivort& a, const Archivort& b) { return a.art == b.art && a.ziel == b.ziel; }

}  // namespace

// The archive the searches use, opened beside the window and kept while the choice stays.
struct Archivsuche::Sitzung {
  Archivort ort;
  std::unique_ptr<Archiv> archiv;
};

namespace {

// The archive chosen now, opened once and kept while the choice stays; beside the window only.
Archivergebnis<Archiv*> Geoeffnet(Archivsuche::Sitzung& sitzung, const Archivort& ort);

}  // namespace

// What one search brought back to the window.
struct Archivsuche::Seitenergebnis {
  std::uint64_t auftrag = 0;
  std::size_t seite = 0;
  std::string archivText;  // which archive was searched
  std::optional<std::pair<std::string, Archivfehler>> fehler;  // what failed, and why
  std::vector<Archiveintrag> treffer;
  std::optional<Kettenkopf> kopf;
};

namespace {

Archivergebnis<Archiv*> Geoeffnet(Archivsuche::Sitzung& sitzung, const Archivort& ort) {
  if (sitzung.archiv && GleicherOrt(ort, sitzung.ort)) return sitzung.archiv.get();
  sitzung.archiv.reset();
  sitzung.ort = ort;
  auto geoeffnet = ArchivOeffnen(ort, Zugriff::lesen);
  if (auto* fehler = std::get_if<Archivfehler>(&geoeffnet)) return std::move(*fehler);
  sitzung.archiv = std::move(std::get<std::unique_ptr<Archiv>>(geoeffnet));
  return sitzung.archiv.get();
}

}  // namespace

Archivsuche::Archivsuche(TForm& fenster, TMenuItem& menue, const TMenuItem& nach) : hauptfenster_(fenster) {
  int stelle = menue.Count();
  for (int i = 0; i < menue.Count(); ++i)
    if (menue.Items(i) == &nach) stelle = i + 1;
  Menu_Archiv = menue.Insert(stelle, "Menu_Archiv", "Arc&hiv…");
  Menu_Archiv->OnClick = [this](TObject*) { FensterZeigen(); };
  verzoegerung_.SetInterval(kSuchverzoegerungMs);
  verzoegerung_.SetEnabled(false);
  verzoegerung_.OnTimer = [this](TObject*) {
    verzoegerung_.SetEnabled(false);
    Suchen();
  };
  suchanzeige_.SetInterval(kSuchanzeigeMs);
  suchanzeige_.SetEnabled(false);
  suchanzeige_.OnTimer = [this](TObject*) {
    suchanzeige_.SetEnabled(false);
    if (sucht_ && fenster_) fenster_->Label_Seite->SetCaption("sucht …");
  };
  sitzung_ = std::make_shared<Sitzung>();
}

Archivsuche::~Archivsuche() {
  verzoegerung_.SetEnabled(false);
  suchanzeige_.SetEnabled(false);
}

void Archivsuche::FensterZeigen() {
  if (!fenster_) {
    fenster_ = std::make_unique<TForm_Archiv>();
    Binden();
  }
  fenster_->ShowBeside(hauptfenster_);
  Suchen();
}

void Archivsuche::Binden() {
  TForm_Archiv& a = *fenster_;
  const auto spaeter = [this](TObject*) {
    verzoegerung_.SetEnabled(false);  // starts the wait anew
    verzoegerung_.SetEnabled(true);
  };
  for (TEdit* feld :
       {a.Edit_Seriennummer, a.Edit_Pruefling, a.Edit_Pruefer, a.Edit_Ort, a.Edit_Von, a.Edit_Bis})
    feld->OnChange = spaeter;
  a.ComboBox_Ergebnis->OnChange = [this](TObject*) { Suchen(); };
  const auto oeffnen = [this](TObject*) {
    if (const std::int64_t id = GewaehlteId(); id > 0) Oeffnen(id);
  };
  a.Button_Oeffnen->OnClick = oeffnen;
  a.Grid_Treffer->OnDblClick = oeffnen;
  a.Button_Verlauf->OnClick = [this](TObject*) {
    const int zeile = fenster_->Grid_Treffer->Row();
    if (zeile >= 0 && static_cast<std::size_t>(zeile) < treffer_.size())
      VerlaufZeigen(treffer_[static_cast<std::size_t>(zeile)].satz.seriennummer);
  };
  a.Button_Zurueck->OnClick = [this](TObject*) {
    if (seite_ > 0) Seite(seite_ - 1);
  };
  a.Button_Weiter->OnClick = [this](TObject*) {
    if (treffer_.empty()) return;
    anfaenge_.resize(seite_ + 1);
    anfaenge_.push_back(treffer_.back().Schluessel());
    Seite(seite_ + 1);
  };
}

// A failure of the archive: said in the window (the archive is opened afresh next time).
void Archivsuche::Fehlgeschlagen(const std::string& was, const Archivfehler& fehler) {
  treffer_.clear();
  if (!fenster_) return;
  fenster_->Anzeigen({}, 0, false);
  fenster_->KopfZeigen(std::nullopt);
  fenster_->ArchivNennen(was + ": " + fehler.grund, true);
}

void Archivsuche::Suchen() {
  verzoegerung_.SetEnabled(false);
  if (!fenster_) return;
  TForm_Archiv& a = *fenster_;
  Suche suche;
  suche.seriennummer = std::string(OhneRandblanks(a.Edit_Seriennummer->Text()));
  suche.pruefling = std::string(OhneRandblanks(a.Edit_Pruefling->Text()));
  suche.pruefer = std::string(OhneRandblanks(a.Edit_Pruefer->Text()));
  suche.ort = std::string(OhneRandblanks(a.Edit_Ort->Text()));
  if (const std::string ergebnis = a.ComboBox_Ergebnis->Text(); ergebnis == kErgebnisBestanden)
    suche.bestanden = true;
  else if (ergebnis == kErgebnisNichtBestanden)
    suche.bestanden = false;

  // A day that is none stops the search until it is mended; the list keeps what it showed.
  std::string falsch;
  for (auto [feld, ziel] : {std::pair{a.Edit_Von, &suche.von}, std::pair{a.Edit_Bis, &suche.bis}}) {
    const std::string text = feld->Text();
    const auto tag = TagAusEingabe(text);
    const bool gut = OhneRandblanks(text).empty() || tag;
    feld->SetColor(gut ? clWindow : kFeldFalsch);
    if (tag) *ziel = *tag;
    if (!gut && falsch.empty()) falsch = std::string(OhneRandblanks(text));
  }
  if (!falsch.empty()) {
    a.Hinweisen("„" + falsch + "“ ist kein Datum: bitte TT.MM.JJJJ oder JJJJ-MM-TT eingeben.");
    return;
  }
  a.Hinweisen("");
  suche_ = std::move(suche);
  anfaenge_ = {std::nullopt};
  Seite(0);
}

void Archivsuche::Seite(std::size_t seite) {
  if (!fenster_) return;
  gewuenscht_ = seite;
  ++auftrag_;
  sucht_ = true;
  suchanzeige_.SetEnabled(false);
  suchanzeige_.SetEnabled(true);
  if (!laeuft_) SeiteStarten();
}

// One search at a time beside the window: one that hangs on its server keeps no others waiting in a
// row, only the newest asked meanwhile, which starts when it ends.
void Archivsuche::SeiteStarten() {
  laeuft_ = true;
  hintergrund_.Ausfuehren(
      [sitzung = sitzung_, ort = GewaehlterArchivort(), suche = SucheDerSeite(gewuenscht_), seite = gewuenscht_,
       auftrag = auftrag_] {
        Seitenergebnis e{auftrag, seite, {}, {}, {}, {}};
        auto geoeffnet = Geoeffnet(*sitzung, ort);
        if (auto* fehler = std::get_if<Archivfehler>(&geoeffnet)) {
          e.fehler = {"Das Archiv kann nicht geöffnet werden", std::move(*fehler)};
          return e;
        }
        Archiv& archiv = *std::get<Archiv*>(geoeffnet);
        const std::string umstellung = archiv.Umstellung().empty() ? "" : " " + archiv.Umstellung();
        e.archivText = "Durchsucht wird: " + archiv.Beschreibung() + "." + umstellung;
        // One more than a page tells whether another follows.
        auto gefunden = archiv.Suchen(suche, kTrefferJeSeite + 1);
        if (auto* fehler = std::get_if<Archivfehler>(&gefunden)) {
          sitzung->archiv.reset();  // opened afresh next time
          e.fehler = {"Die Suche im Archiv ist fehlgeschlagen", std::move(*fehler)};
          return e;
        }
        e.treffer = std::move(std::get<std::vector<Archiveintrag>>(gefunden));
        if (auto kopf = archiv.Kopf(); std::holds_alternative<Kettenkopf>(kopf)) e.kopf = std::get<Kettenkopf>(kopf);
        return e;
      },
      [this](Seitenergebnis e) { SeiteZeigen(std::move(e)); });
}

Suche Archivsuche::SucheDerSeite(std::size_t seite) const {
  Suche suche = suche_;
  if (seite < anfaenge_.size()) suche.nach = anfaenge_[seite];
  return suche;
}

void Archivsuche::SeiteZeigen(Seitenergebnis e) {
  laeuft_ = false;
  if (e.auftrag != auftrag_) {  // typed on meanwhile: the newer search follows
    SeiteStarten();
    return;
  }
  sucht_ = false;
  suchanzeige_.SetEnabled(false);
  if (!fenster_) return;
  if (e.fehler) {
    Fehlgeschlagen(e.fehler->first, e.fehler->second);
    return;
  }
  fenster_->ArchivNennen(e.archivText, false);
  treffer_ = std::move(e.treffer);
  const bool weitere = treffer_.size() > kTrefferJeSeite;
  if (weitere) treffer_.resize(kTrefferJeSeite);
  seite_ = e.seite;
  fenster_->Anzeigen(treffer_, seite_ * kTrefferJeSeite, weitere);
  fenster_->KopfZeigen(e.kopf);
}

std::int64_t Archivsuche::GewaehlteId() const {
  const int zeile = fenster_ ? fenster_->Grid_Treffer->Row() : -1;
  if (zeile < 0 || static_cast<std::size_t>(zeile) >= treffer_.size()) return 0;
  return treffer_[static_cast<std::size_t>(zeile)].id;
}

void Archivsuche::Oeffnen(std::int64_t id) {
  hintergrund_.Ausfuehren(
      [sitzung = sitzung_, ort = GewaehlterArchivort(), id]() -> Archivergebnis<std::optional<Archiveintrag>> {
        auto geoeffnet = Geoeffnet(*sitzung, ort);
        if (auto* fehler = std::get_if<Archivfehler>(&geoeffnet)) return std::move(*fehler);
        auto geholt = std::get<Archiv*>(geoeffnet)->Holen(id);
        if (auto* f = std::get_if<Archivfehler>(&geholt); f && !f->beschaedigterSatz) sitzung->archiv.reset();
        return geholt;
      },
      [this, id](Archivergebnis<std::optional<Archiveintrag>> geholt) { Einsetzen(id, geholt); });
}

void Archivsuche::Einsetzen(std::int64_t id, const Archivergebnis<std::optional<Archiveintrag>>& geholt) {
  if (auto* fehler = std::get_if<Archivfehler>(&geholt)) {
    Melden("Der Datensatz Nr. " + std::to_string(id) + " kann nicht gelesen werden: " + fehler->grund);
    return;
  }
  const auto& eintrag = std::get<std::optional<Archiveintrag>>(geholt);
  if (!eintrag) {
    Melden("Im Archiv gibt es keinen Datensatz Nr. " + std::to_string(id) + ".");
    return;
  }
  const std::string herkunft = Herkunft(*eintrag);
  bool uebernommen = false;
  if (eintrag->satz.art == Satzart::reihe) {
    auto reihe = ReihendateiLesen(eintrag->satz.inhalt);
    if (const auto* fehler = std::get_if<Reihendateifehler>(&reihe)) {
      Melden("Die Messreihe Nr. " + std::to_string(id) + " im Archiv ist nicht lesbar. " +
             FehlerText(*fehler));
      return;
    }
    uebernommen = ReiheEinsetzen && ReiheEinsetzen(std::get<Reihendatei>(reihe));
    if (uebernommen && fenster_) fenster_->Label_Geoeffnet->SetCaption("Im Hauptfenster: " + herkunft);
  } else {
    auto bericht = PruefberichtLesen(eintrag->satz.inhalt);
    if (const auto* fehler = std::get_if<Reihendateifehler>(&bericht)) {
      Melden("Der Prüfbericht Nr. " + std::to_string(id) + " im Archiv ist nicht lesbar. " +
             FehlerText(*fehler));
      return;
    }
    uebernommen = BerichtEinsetzen && BerichtEinsetzen(std::get<Pruefbericht>(bericht), herkunft);
    if (uebernommen && fenster_) fenster_->Label_Geoeffnet->SetCaption("Im Prüfbericht: " + herkunft);
  }
}

void Archivsuche::VerlaufZeigen(const std::string& seriennummer) {
  hintergrund_.Ausfuehren(
      [sitzung = sitzung_, ort = GewaehlterArchivort(), seriennummer]() -> Archivergebnis<std::vector<Verlaufspunkt>> {
        auto geoeffnet = Geoeffnet(*sitzung, ort);
        if (auto* fehler = std::get_if<Archivfehler>(&geoeffnet)) return std::move(*fehler);
        auto verlauf = std::get<Archiv*>(geoeffnet)->Verlauf(seriennummer);
        if (std::holds_alternative<Archivfehler>(verlauf)) sitzung->archiv.reset();
        return verlauf;
      },
      [this, seriennummer](Archivergebnis<std::vector<Verlaufspunkt>> verlauf) { VerlaufEinsetzen(seriennummer, verlauf); });
}

void Archivsuche::VerlaufEinsetzen(const std::string& seriennummer,
                                   const Archivergebnis<std::vector<Verlaufspunkt>>& verlauf) {
  if (auto* fehler = std::get_if<Archivfehler>(&verlauf)) {
    Melden("Der Verlauf der Seriennummer „" + seriennummer + "“ kann nicht gelesen werden: " + fehler->grund);
    return;
  }
  std::string pruefling;  // as the newest record found of it names it
  for (const Archiveintrag& e : treffer_)
    if (e.satz.seriennummer == seriennummer && !e.satz.pruefling.empty()) {
      pruefling = e.satz.pruefling;
      break;
    }
  verlauf_ =
      std::make_unique<TForm_Verlauf>(seriennummer, pruefling, std::get<std::vector<Verlaufspunkt>>(verlauf));
  verlauf_->ShowBeside(hauptfenster_);
}
