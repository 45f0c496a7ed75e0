// The window at work, driven as a user drives it: typing, arrows, clicks, answering dialogs.

#include <QClipboard>
#include <QGuiApplication>
#include <QMessageBox>

#include "FensterTest.h"
#include "Gruppen.h"
#include "Punkte.h"

namespace {

// The tests share these steps but no state: each gets a new window from FensterTest, with an empty
// series. A test sets a maximum capacity first, since the fields for load and measured value
// depend on it.
class Handler : public FensterTest {
 protected:
  // A valid maximum capacity brings the load, the static indication and the series input.
  void Hoechstlast(std::string_view text) { Ueberschreibe(*F().Edit_maxLast, text); }
  // The button follows the validity of the measured value, so the text must be typed before the
  // click. A take-over also rewrites the field with the set decimals, which later steps of a test
  // may read.
  void Uebernimm(std::string_view messwert) {
    Ueberschreibe(*F().Edit_Messw, messwert);
    Klicke(*F().Button_uebern);
  }
  // Home and Shift+End select the old text, so the paste replaces it. The new text arrives in one
  // piece, whereas typing runs the field's handler on each intermediate text.
  void Einfuegen(TControl& feld, const char* text) {
    QGuiApplication::clipboard()->setText(QString::fromUtf8(text));
    Taste(feld, Qt::Key_Home);
    Taste(feld, Qt::Key_End, Qt::ShiftModifier);
    Taste(feld, Qt::Key_V, Qt::ControlModifier);
  }
  std::string Text(TEdit* feld) { return feld->Text(); }
  // i counts the boxes seen since the test began. The ASSERT guards the index, but it leaves only
  // this helper; the calling test goes on.
  void ErwarteFehlerbericht(std::size_t i, const char* text) {
    ASSERT_GT(dialoge.Gesehen().size(), i);
    const GesehenerDialog& d = dialoge.Gesehen()[i];
    EXPECT_EQ(d.text, text);
    EXPECT_EQ(d.titel, Application.Title());
    EXPECT_EQ(d.symbol, QMessageBox::Critical);
    EXPECT_EQ(d.knoepfe, std::vector<std::string>{"OK"});
  }
};

// One typed text sets off a chain: the capacity's handler writes half of it, 1000 / 2 = 500, into
// the load, and the load's handler copies that into the static indication and the measured value.
// With all of these valid the input groups show; the results stay hidden until a value is taken
// over.
TEST_F(Handler, GueltigeHoechstlastSchlaegtDieHaelfteAlsLastVor) {
  Hoechstlast("1000");
  EXPECT_EQ(F().Edit_maxLast->Color(), clWhite);
  EXPECT_EQ(Text(F().Edit_Last), Blanks("·······500"));
  EXPECT_EQ(Text(F().Edit_statAnzeige), Blanks("·······500"));
  EXPECT_EQ(Text(F().Edit_Messw), Blanks("·······500"));
  EXPECT_EQ(F().Edit_Last->Color(), clWhite);
  EXPECT_EQ(F().Edit_statAnzeige->Color(), clWhite);
  EXPECT_EQ(F().Edit_Messw->Color(), clWhite);
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, true, true, true, false, false, false}));
}

// The arrow and the Up key both add one decimal. Capacity and load are rewritten from their
// values, 1000 to 1000.0 to 1000.00, and the changed load text is copied on into the measured
// value.
TEST_F(Handler, NachkommastellenSchreibenHoechstlastUndLastNeu) {
  Hoechstlast("1000");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  EXPECT_EQ(Text(F().Edit_NkStellen), "1");
  EXPECT_EQ(Text(F().Edit_maxLast), Blanks("····1000.0"));
  EXPECT_EQ(Text(F().Edit_Last), Blanks("·····500.0"));
  Taste(*F().Edit_NkStellen, Qt::Key_Up);
  EXPECT_EQ(Text(F().Edit_maxLast), Blanks("···1000.00"));
  EXPECT_EQ(Text(F().Edit_Last), Blanks("····500.00"));
  EXPECT_EQ(Text(F().Edit_Messw), Blanks("····500.00"));
}

// A text that is no valid capacity, and what one more decimal makes of it.
struct Teilwertfall {
  const char* getippt;
  const char* neu;
  TColor farbe;
  const char* last;  // nullptr: the load group stays hidden
};

class NachkommastellenTeilwert : public Handler, public testing::WithParamInterface<Teilwertfall> {};

// The colour is checked before the arrow click as well, to show that the rewriting itself turns an
// invalid field into a valid one or leaves it invalid.
TEST_P(NachkommastellenTeilwert, UngueltigeHoechstlastWirdAusIhremTeilwertNeuGeschrieben) {
  const Teilwertfall& fall = GetParam();
  Hoechstlast(fall.getippt);
  EXPECT_EQ(F().Edit_maxLast->Color(), clFuchsia);
  KlickePfeil(*F().UpDown_NkStellen, +1);
  EXPECT_EQ(Text(F().Edit_maxLast), Blanks(fall.neu));
  EXPECT_EQ(F().Edit_maxLast->Color(), fall.farbe);
  EXPECT_EQ(F().Edit_Last->Visible(), fall.last != nullptr);
  if (fall.last) EXPECT_EQ(Text(F().Edit_Last), Blanks(fall.last));
}

// "1,5" is read up to the comma: 1 is written as 1.0, which is valid, and its half 0.5 appears as
// the load. "abc" has no leading number and counts as 0, which is not a valid capacity, so the
// load stays hidden.
INSTANTIATE_TEST_SUITE_P(Faelle, NachkommastellenTeilwert,
                         testing::Values(Teilwertfall{"1,5", "·······1.0", clWhite, "·······0.5"},
                                         Teilwertfall{"abc", "·······0.0", clFuchsia, nullptr}));

TEST_F(Handler, GleicherTextLoestNichtsAus) {
  Hoechstlast("300");
  // The 7 serves as a probe: had the load's handler run again, it would have overwritten it with
  // 150.
  Ueberschreibe(*F().Edit_statAnzeige, "7");
  // 300.0 halves to the same load text: the load's handler does not run, so nothing is copied.
  Tippe(*F().Edit_maxLast, ".0");
  EXPECT_EQ(Text(F().Edit_maxLast), "300.0");
  EXPECT_EQ(Text(F().Edit_Last), Blanks("·······150"));
  EXPECT_EQ(Text(F().Edit_statAnzeige), "7");
}

// A typed load lasts only until a new capacity gives a different load text. The 1 is appended to
// 300, and the resulting load runs down the same chain as at the first entry, replacing the copied
// 77 too.
TEST_F(Handler, NeueHoechstlastUeberschreibtEineGetippteLast) {
  Hoechstlast("300");
  Ueberschreibe(*F().Edit_Last, "77");
  EXPECT_EQ(Text(F().Edit_statAnzeige), "77");
  Tippe(*F().Edit_maxLast, "1");
  // 3001 / 2 = 1500.5, rounded half away from zero.
  EXPECT_EQ(Text(F().Edit_Last), Blanks("······1501"));
  EXPECT_EQ(Text(F().Edit_statAnzeige), Blanks("······1501"));
  EXPECT_EQ(Text(F().Edit_Messw), Blanks("······1501"));
}

// Zero passes as a load but not as a measured value, so the copy turns the second field fuchsia
// and takes the button away. The button depends on the measured value's own validity: typing 5
// brings it back while the load stays 0.
TEST_F(Handler, LastNullIstGueltigAberKeinMesswert) {
  Hoechstlast("1000");
  Ueberschreibe(*F().Edit_Last, "0");
  EXPECT_EQ(F().Edit_Last->Color(), clWhite);
  EXPECT_EQ(Text(F().Edit_Messw), "0");
  EXPECT_EQ(F().Edit_Messw->Color(), clFuchsia);
  EXPECT_FALSE(F().Button_uebern->Visible());
  Ueberschreibe(*F().Edit_Messw, "5");
  EXPECT_EQ(F().Edit_Messw->Color(), clWhite);
  EXPECT_TRUE(F().Button_uebern->Visible());
}

// An invalid load is not copied on, so the measured value keeps the valid 500 from the capacity,
// and with it the button. The list is hidden but still receives the line; its deviation is 500 -
// (-5) = 505.
TEST_F(Handler, NegativeLastVerbirgtDieReiheAberNichtDieUebernahme) {
  Hoechstlast("1000");
  Ueberschreibe(*F().Edit_Last, "-5");
  EXPECT_EQ(F().Edit_Last->Color(), clFuchsia);
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, false, false, true, false, false, false}));
  // The take-over is still possible and measures against -5.
  Klicke(*F().Button_uebern);
  ASSERT_EQ(F().ListBox_Messr->Count(), 1);
  EXPECT_EQ(F().ListBox_Messr->Item(0), Blanks("·······500·g············505·g"));
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "1");
}

// 0.4 is valid as typed, so the click is possible. The take-over first rounds it to 0 in the
// field, which hides the button, but then carries on: the line gets 0 and 0 - 500 = -500, and the
// results appear.
TEST_F(Handler, MesswertDerZuNullWirdWirdTrotzdemUebernommen) {
  Hoechstlast("1000");
  Uebernimm("0.4");
  EXPECT_EQ(Text(F().Edit_Messw), Blanks("·········0"));
  EXPECT_EQ(F().Edit_Messw->Color(), clFuchsia);
  EXPECT_FALSE(F().Button_uebern->Visible());
  ASSERT_EQ(F().ListBox_Messr->Count(), 1);
  EXPECT_EQ(F().ListBox_Messr->Item(0), Blanks("·········0·g···········-500·g"));
  EXPECT_TRUE(F().Panel_Ergebnisse->Visible());
}

// The extra decimal must be set first, as 999.5 would otherwise be rounded to a whole number. The
// field keeps its value after a take-over, so a second click adds the same line. Two values are
// enough to show s, even when it is 0.
TEST_F(Handler, ZweimalUebernehmenGibtZweiGleicheZeilen) {
  Hoechstlast("2000");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  Uebernimm("999.5");
  Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->Items(), std::vector<std::string>(2, Blanks("·····999.5·g···········-0.5·g")));
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, true, true, true, true, true, false}));
  EXPECT_EQ(F().Label_StandardAbwZ->Caption(), Blanks("····0.00g"));
  EXPECT_EQ(F().Label_StandardAbwProz->Caption(), Blanks("···0.000·%"));
}

// The sum 3001 / 3 gives the mean 1000.33, 0.33 above the load of 1000. The deviations from the
// load are -0.5, 0.5 and 1; the root of their mean square, 1.5 / 3, is 0.71. Around the mean the
// squares sum to 1.1667; divided by n - 1 = 2, the root is s = 0.76. The percentage relates s to
// the capacity: 0.7638 / 2000 is 0.038 %.
TEST_F(Handler, DreiWerteFuellenDasErgebnisfeld) {
  Hoechstlast("2000");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  Ueberschreibe(*F().Edit_Last, "1000");
  for (const char* wert : {"999.5", "1000.5", "1001"}) Uebernimm(wert);
  const std::pair<TLabel*, const char*> erwartet[] = {
      {F().Label_ZahlWaegZ, "3"},           {F().Label_minAnzZ, "····999.5·g"},
      {F().Label_maxAnzZ, "···1001.0·g"},   {F().Label_MittelwertZ, "·1000.33g"},
      {F().Label_AbwMittelwZ, "····0.33g"}, {F().Label_mathAbwZ, "····0.71g"},
      {F().Label_StandardAbwZ, "····0.76g"}, {F().Label_StandardAbwProz, "···0.038·%"}};
  for (const auto& [label, text] : erwartet) {
    EXPECT_EQ(label->Caption(), Blanks(text)) << label->Name();
    // The value labels grow to the left: their right edges stay at 361.
    EXPECT_EQ(label->Left() + label->Width(), 361) << label->Name();
  }
}

// Only the unit itself drops out; the blank before it stays in the lines and results, hence the
// trailing dots in the expected texts.
TEST_F(Handler, LeereEinheit) {
  Hoechstlast("2000");
  Ueberschreibe(*F().ComboBox_Einheit, "");
  for (TLabel* l : {F().Label_maxLastEinh, F().Label_LastEinh, F().Label_statAnzEinh, F().Label_MesswEing})
    EXPECT_EQ(l->Caption(), "") << l->Name();
  Uebernimm("999");
  EXPECT_EQ(F().ListBox_Messr->Item(0), Blanks("·······999··············-1·"));
  EXPECT_EQ(F().Label_minAnzZ->Caption(), Blanks("······999·"));
}

// The labels beside the fields change at once, while a line already in the list keeps the unit it
// was taken over with. The next evaluation puts the new unit on the results without converting:
// 999 g is then shown as 999 kg.
TEST_F(Handler, EinheitGiltFuerSpaetereZeilenUndErgebnisse) {
  Hoechstlast("2000");
  Uebernimm("999");
  WaehleAus(*F().ComboBox_Einheit, 1);
  EXPECT_EQ(F().Label_LastEinh->Caption(), "kg");
  EXPECT_EQ(F().Label_minAnzZ->Caption(), Blanks("······999·g"));  // until the next evaluation
  Uebernimm("1001");
  EXPECT_EQ(F().ListBox_Messr->Items(), (std::vector<std::string>{Blanks("·······999·g·············-1·g"),
                                                                  Blanks("······1001·kg··············1·kg")}));
  EXPECT_EQ(F().Label_minAnzZ->Caption(), Blanks("······999·kg"));
}

// Each deletion evaluates the rest anew and drops the selection, so the delete button vanishes and
// a row must be clicked again. Rows move up: after row 1 is gone, the list holds 999 and 1001.
TEST_F(Handler, LoeschenBisEinsUndBisNichts) {
  Hoechstlast("2000");
  for (const char* wert : {"999", "1000", "1001"}) Uebernimm(wert);
  KlickeZeile(*F().ListBox_Messr, 1);
  EXPECT_TRUE(F().Button_WertLoe->Visible());
  Klicke(*F().Button_WertLoe);
  EXPECT_EQ(F().ListBox_Messr->Count(), 2);
  EXPECT_EQ(F().Label_maxAnzZ->Caption(), Blanks("·····1001·g"));
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, true, true, true, true, true, false}));

  // One remaining value has no standard deviation, so the s group goes while the other results
  // stay.
  KlickeZeile(*F().ListBox_Messr, 0);
  Klicke(*F().Button_WertLoe);
  EXPECT_EQ(F().ListBox_Messr->Items(), std::vector<std::string>{Blanks("······1001·g··············1·g")});
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, true, true, true, true, false, false}));

  // With the series empty the result panel goes too, but the input groups stay ready for a new
  // series.
  KlickeZeile(*F().ListBox_Messr, 0);
  Klicke(*F().Button_WertLoe);
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, true, true, true, false, false, false}));
}

// The new line is appended below, so index 0 still means the line the user clicked, and the button
// to delete it stays.
TEST_F(Handler, UebernahmeBehaeltDieAuswahl) {
  Hoechstlast("2000");
  Uebernimm("999");
  KlickeZeile(*F().ListBox_Messr, 0);
  Klicke(*F().Button_uebern);
  EXPECT_EQ(F().ListBox_Messr->ItemIndex(), 0);
  EXPECT_TRUE(F().Button_WertLoe->Visible());
}

// antworten is a plain function pointer, so the lambdas in the table must not capture anything.
struct Loeschantwort {
  const char* name;
  void (*antworten)(Dialoge&);
  bool geloescht;
};

class AlleLoeschen : public Handler, public testing::WithParamInterface<Loeschantwort> {};

TEST_P(AlleLoeschen, NurJaLeertDieReihe) {
  Hoechstlast("2000");
  Uebernimm("999");
  Uebernimm("1001");
  const auto vorher = Gruppen(F());
  // The answer has to be planned before the click, because the box is modal and the click returns
  // only once it is closed.
  GetParam().antworten(dialoge);
  Klicke(*F().Button_alleMesswLoe);
  ASSERT_EQ(dialoge.Gesehen().size(), 1u);
  const GesehenerDialog& frage = dialoge.Gesehen()[0];
  EXPECT_EQ(frage.titel, "Bestätigung");
  EXPECT_EQ(frage.text, "Die Messreihe wirklich löschen ?");
  EXPECT_EQ(frage.symbol, QMessageBox::Question);
  EXPECT_EQ(frage.knoepfe, (std::vector<std::string>{"&Ja", "&Nein"}));
  EXPECT_EQ(frage.standardKnopf, "&Ja");
  EXPECT_EQ(frage.escapeKnopf, "&Nein");
  // After a refusal both the lines and the visible groups must be as before the question.
  if (GetParam().geloescht) {
    EXPECT_EQ(F().ListBox_Messr->Count(), 0);
    EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, true, true, true, false, false, false}));
  } else {
    EXPECT_EQ(F().ListBox_Messr->Count(), 2);
    EXPECT_EQ(Gruppen(F()), vorher);
  }
}

// Return presses the default button and so deletes, while Esc and closing the box count as
// "&Nein". The five ways cover both buttons, both keys and the window's own close.
INSTANTIATE_TEST_SUITE_P(
    Antworten, AlleLoeschen,
    testing::Values(Loeschantwort{"Ja", [](Dialoge& d) { d.Antworte("&Ja"); }, true},
                    Loeschantwort{"Enter", [](Dialoge& d) { d.AntworteMitTaste(Qt::Key_Return); }, true},
                    Loeschantwort{"Nein", [](Dialoge& d) { d.Antworte("&Nein"); }, false},
                    Loeschantwort{"Esc", [](Dialoge& d) { d.AntworteMitTaste(Qt::Key_Escape); }, false},
                    Loeschantwort{"Schliessen", [](Dialoge& d) { d.Schliesse(); }, false}),
    [](const testing::TestParamInfo<Loeschantwort>& info) { return std::string(info.param.name); });

// The invalid load hides the list but leaves the results and the delete button, which belongs to
// their group. Deleting therefore has to work on a list the user cannot see.
TEST_F(Handler, AlleLoeschenAuchBeiVerborgenerListe) {
  Hoechstlast("2000");
  Uebernimm("999");
  Ueberschreibe(*F().Edit_Last, "x");
  EXPECT_FALSE(F().ListBox_Messr->Visible());
  dialoge.Antworte("&Ja");
  Klicke(*F().Button_alleMesswLoe);
  EXPECT_EQ(F().ListBox_Messr->Count(), 0);
  EXPECT_FALSE(F().Panel_Ergebnisse->Visible());
}

// While "1e400" is typed, 1e40 still fits a double and only the last 0 overflows, so each field
// opens one box. The other three fields need a valid capacity first, which also replaces the
// overflowing text left in the capacity field.
TEST_F(Handler, UeberlaufBeimTippenWirdGemeldetUndDasFeldBleibt) {
  for (TEdit* feld : {F().Edit_maxLast, F().Edit_Last, F().Edit_statAnzeige, F().Edit_Messw}) {
    if (feld != F().Edit_maxLast) Hoechstlast("2000");
    dialoge.Antworte("OK");
    Ueberschreibe(*feld, "1e400");
    EXPECT_EQ(Text(feld), "1e400");
    // The colour stays as "1e40" left it.
    EXPECT_EQ(feld->Color(), clWhite) << feld->Name();
    // Picks the latest box. With none seen the index wraps round to the largest size_t, and the
    // size check in the helper fails instead of reading past the end.
    ErwarteFehlerbericht(dialoge.Gesehen().size() - 1, "Gleitkommaüberlauf.");
  }
  // Four fields, four boxes: neither an intermediate text nor resetting the capacity reported
  // anything.
  EXPECT_EQ(dialoge.Gesehen().size(), 4u);
  // The window goes on working.
  Hoechstlast("2000");
  Uebernimm("999");
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "1");
}

// The typed number fits a double, but the rewritten text is rounded up to 1.8E+0308, above the
// largest double of about 1.797E+308. Reading it back overflows, and the handler ends before it
// can change the colour or the load.
TEST_F(Handler, GroessteHoechstlastUndMehrNachkommastellen) {
  Hoechstlast("1.79E+308");
  EXPECT_EQ(F().Edit_maxLast->Color(), clWhite);
  const std::string last = Text(F().Edit_Last);
  dialoge.Antworte("OK");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  ErwarteFehlerbericht(0, "Gleitkommaüberlauf.");
  EXPECT_EQ(Text(F().Edit_maxLast), Blanks("···1.8E+0308"));
  EXPECT_EQ(F().Edit_maxLast->Color(), clWhite);
  EXPECT_EQ(Text(F().Edit_Last), last);
}

// Pasted in one piece, since typing would pass through 1E+512, which is beyond the double range.
// The text itself is taken as infinity without a report; its half, +Inf, is written into the load
// but is no valid number there, so nothing further is shown.
TEST_F(Handler, UnendlicheHoechstlast) {
  Einfuegen(*F().Edit_maxLast, "1E+5120");
  EXPECT_EQ(F().Edit_maxLast->Color(), clWhite);
  EXPECT_EQ(Text(F().Edit_Last), Blanks("······+Inf"));
  EXPECT_EQ(F().Edit_Last->Color(), clFuchsia);
  EXPECT_EQ(Gruppen(F()), (Gruppenzustand{true, false, false, false, false, false, false}));
}

// Two values taken over with a valid capacity, a third taken over at capacity 0, and the report
// that one must cause.
struct Nullfall {
  const char* name;
  const char* werte[3];
  const char* meldung;
};

class HoechstlastNull : public Handler, public testing::WithParamInterface<Nullfall> {};

// The first two values bring up the s group with a percentage. At capacity 0 the third is still
// taken over and counted, but the evaluation breaks off at s / 0. The count is already new by
// then, while the percentage keeps its old text and the groups do not change.
TEST_P(HoechstlastNull, FehlerNachDerStandardabweichung) {
  Hoechstlast("2000");
  Uebernimm(GetParam().werte[0]);
  Uebernimm(GetParam().werte[1]);
  Hoechstlast("0");
  EXPECT_EQ(F().Edit_maxLast->Color(), clFuchsia);
  const auto vorher = Gruppen(F());
  const std::string prozent = F().Label_StandardAbwProz->Caption();
  dialoge.Antworte("OK");
  Uebernimm(GetParam().werte[2]);
  ErwarteFehlerbericht(0, GetParam().meldung);
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "3");
  EXPECT_EQ(F().Label_StandardAbwProz->Caption(), prozent);
  EXPECT_EQ(Gruppen(F()), vorher);
}

// The report depends on s: 999, 1001 and 1000 give s = 1, and 1 / 0 is a division by zero; three
// equal values give s = 0, and 0 / 0 is an invalid operation.
INSTANTIATE_TEST_SUITE_P(
    Faelle, HoechstlastNull,
    testing::Values(Nullfall{"verschiedeneWerte", {"999", "1001", "1000"}, "Gleitkommadivision durch Null."},
                    Nullfall{"gleicheWerte", {"1000", "1000", "1000"}, "Ungültige Gleitkommaoperation."}),
    [](const testing::TestParamInfo<Nullfall>& info) { return std::string(info.param.name); });

// With the second value s would appear for the first time. Its text is already written, the root
// of 2 as 1.4, but the percentage fails before the step that makes the group visible.
TEST_F(Handler, HoechstlastNullBeimZweitenWertLaesstSVerborgen) {
  Hoechstlast("2000");
  Uebernimm("999");
  Hoechstlast("0");
  dialoge.Antworte("OK");
  Uebernimm("1001");
  ErwarteFehlerbericht(0, "Gleitkommadivision durch Null.");
  EXPECT_EQ(F().Label_StandardAbwZ->Caption(), Blanks("·····1.4g"));
  EXPECT_FALSE(F().Label_StandardAbwZ->Visible());
  EXPECT_FALSE(F().Button_Protokoll->Visible());
}

TEST_F(Handler, VolleListeWeistDieZeileAb) {
  Hoechstlast("2000");
  // Lowers the list's limit to one line, so the second take-over fails at the insertion.
  F().ListBox_Messr->SetCapacity(1);
  Uebernimm("999");
  dialoge.Antworte("OK");
  Uebernimm("1001");
  ErwarteFehlerbericht(0, "Zeile kann nicht eingefügt werden.");
  // The field is formatted before the line is inserted, so it shows the padded text although the
  // value was refused. The count stays at 1 because no evaluation follows.
  EXPECT_EQ(Text(F().Edit_Messw), Blanks("······1001"));
  EXPECT_EQ(F().ListBox_Messr->Count(), 1);
  EXPECT_EQ(F().Label_ZahlWaegZ->Caption(), "1");
}

// Five decimals make 1000.00000 fill the ten-character number column. The mean (1000 + 999.5) / 2
// = 999.75 comes out right only if the value is read to its full length; it is shown with one
// decimal more than the setting.
TEST_F(Handler, LangerWerttextZaehltGanz) {
  Hoechstlast("2000");
  for (int i = 0; i < 5; ++i) KlickePfeil(*F().UpDown_NkStellen, +1);
  Uebernimm("1000");
  Uebernimm("999.5");
  EXPECT_EQ(F().ListBox_Messr->Item(0), Blanks("1000.00000·g········0.00000·g"));
  EXPECT_EQ(F().Label_maxAnzZ->Caption(), Blanks("1000.00000·g"));
  EXPECT_EQ(F().Label_minAnzZ->Caption(), Blanks("999.50000·g"));
  EXPECT_EQ(F().Label_MittelwertZ->Caption(), "999.750000g");
}

// Compared as text, 1000.0 would come before 999.95, since 1 sorts before 9; the labels must
// follow the numbers. Each extreme keeps the decimals it was taken over with, one for the first
// value and two for the second.
TEST_F(Handler, MinimumUndMaximumNachWertUeberNachkommastellenHinweg) {
  Hoechstlast("2000");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  Ueberschreibe(*F().Edit_Last, "1000");
  Uebernimm("1000");
  KlickePfeil(*F().UpDown_NkStellen, +1);
  Ueberschreibe(*F().Edit_Last, "1000");
  Uebernimm("999.95");
  EXPECT_EQ(F().Label_minAnzZ->Caption(), Blanks("···999.95·g"));
  EXPECT_EQ(F().Label_maxAnzZ->Caption(), Blanks("···1000.0·g"));
}

}  // namespace
