#!/usr/bin/python3
"""The window as a screen reader meets it: the real program on an X server of its own, read and driven
through the AT-SPI bus, as Orca does. Run inside `dbus-run-session --`, which gives the test a session
bus of its own; the program is the first argument.

Every control is announced by what it is; a result is read with its figure, related to its caption,
and a change of it is announced.
"""

import os
import subprocess
import sys
import tempfile
import time
import unittest
import warnings


sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts"))
from xserver import x_server  # noqa: E402


X_SERVER, os.environ["DISPLAY"] = x_server()

import pyatspi  # noqa: E402  (after the display is known)
from gi.repository import GLib  # noqa: E402

PROGRAMM = sys.argv[1] if len(sys.argv) > 1 else "Dynamisch"
WARTEZEIT = 30.0  # seconds at most for the program to appear or an event to arrive


def pumpe(bis, frist=WARTEZEIT):
    """Runs the events of the bus until bis() holds; False when the time ran out."""
    kontext = GLib.MainContext.default()
    ende = time.monotonic() + frist
    while time.monotonic() < ende:
        while kontext.iteration(False):
            pass
        if bis():
            return True
        time.sleep(0.02)
    return False


def baum(objekt):
    yield objekt
    for kind in objekt:
        if kind is not None:
            yield from baum(kind)


def beziehungen(objekt, art):
    return [r.getTarget(i) for r in objekt.getRelationSet() if r.getRelationType() == art
            for i in range(r.getNTargets())]


def text(objekt):
    t = objekt.queryText()
    return t.getText(0, t.characterCount)


class Fenster(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.ordner = tempfile.TemporaryDirectory()
        o = cls.ordner.name
        umgebung = dict(os.environ, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1",
                        HOME=o, XDG_CONFIG_HOME=o + "/config", XDG_DATA_HOME=o + "/data",
                        XDG_RUNTIME_DIR=o)
        # Under AddressSanitizer: xkbcommon hands strndup buffers that end without a NUL, which the
        # strict string checks count as an overflow of the system library.
        if "ASAN_OPTIONS" in umgebung:
            umgebung["ASAN_OPTIONS"] += ":strict_string_checks=0"
        cls.programm = subprocess.Popen([PROGRAMM], env=umgebung)
        cls.ereignisse = []
        cls.horcher = lambda e: cls.ereignisse.append((e.type, e.source, e.any_data))
        for art in ("object:text-changed:insert", "object:property-change:accessible-description"):
            pyatspi.Registry.registerEventListener(cls.horcher, art)
        cls.fenster = None

        def gefunden():
            for anwendung in pyatspi.Registry.getDesktop(0):
                if anwendung is not None and anwendung.name == os.path.basename(PROGRAMM).capitalize():
                    for f in anwendung:
                        if f is not None and f.name == "Erfassung und Auswertung von Messwerten":
                            cls.fenster = f
            return cls.fenster is not None

        if not pumpe(gefunden):
            cls.programm.kill()
            raise RuntimeError("the program did not appear on the accessibility bus")

    @classmethod
    def tearDownClass(cls):
        pyatspi.Registry.deregisterEventListener(cls.horcher, "object:text-changed:insert",
                                                 "object:property-change:accessible-description")
        cls.programm.terminate()
        try:
            cls.programm.wait(timeout=WARTEZEIT)
        except subprocess.TimeoutExpired:
            cls.programm.kill()
            cls.programm.wait()
        cls.ordner.cleanup()

    def objekte(self, rolle, name=None):
        return [o for o in baum(self.fenster)
                if o.getRoleName() == rolle and (name is None or o.name == name)]

    def eines(self, rolle, name):
        gefunden = self.objekte(rolle, name)
        self.assertEqual(len(gefunden), 1, f"{rolle} {name!r}")
        return gefunden[0]

    def figur(self, beschriftung, name):
        """The label named name that shows the figure of a result, found by its caption."""
        zu = beziehungen(self.eines("label", beschriftung), pyatspi.RELATION_LABEL_FOR)
        gefunden = [f for f in zu if f.name == name]
        self.assertEqual(len(gefunden), 1, f"{beschriftung} {name}")
        return gefunden[0]

    def tippe(self, name, wert):
        self.eines("text", name).queryEditableText().setTextContents(wert)

    def uebernimm(self, wert, zahl):
        """Types a value into "Messwert:" and presses "übernehmen"; back once the list has zahl lines."""
        self.tippe("Messwert", wert)
        self.eines("push button", "übernehmen").queryAction().doAction(0)
        liste = self.eines("table", "dynamische Messreihe").queryTable()
        self.assertTrue(pumpe(lambda: liste.nRows == zahl), f"{wert} not taken over")

    def test_1_jedes_steuerelement_sagt_was_es_ist(self):
        # (role, name): the controls that were announced by their content or not at all.
        for rolle, name in [("combo box", "Einheit"),
                            ("push button", "Nachkomma-Stellen erhöhen"),
                            ("push button", "Nachkomma-Stellen verringern"),
                            ("table column header", "Messwert und Abweichung"),
                            ("text", "Nachkomma-Stellen"),
                            ("text", "Höhstlast"),
                            ("table", "dynamische Messreihe"),
                            ("push button", "übernehmen")]:
            with self.subTest(rolle=rolle, name=name):
                self.eines(rolle, name)
        # No control of the window, hidden or shown, goes unnamed.
        rollen = ("label", "text", "combo box", "push button", "table", "table column header")
        for objekt in baum(self.fenster):
            if objekt.getRoleName() in rollen:
                with self.subTest(rolle=objekt.getRoleName(), beschreibung=objekt.description):
                    self.assertNotEqual(objekt.name.strip(), "")
        # The unit box's text is its value, in its edit field.
        einheit = self.objekte("combo box")
        self.assertEqual([text(k) for k in einheit[0] if k.getRoleName() == "text"], ["g"])

    def test_2_ergebnisse_werden_gelesen_und_angesagt(self):
        self.tippe("Höhstlast", "2000")
        self.uebernimm("998", 1)
        del self.ereignisse[:]
        self.uebernimm("1003", 2)

        zahl = self.figur("Zahl der Wägungen:", "Zahl der Wägungen")
        self.assertTrue(pumpe(lambda: any(t == "object:text-changed:insert" and q == zahl and d == "2"
                                          for t, q, d in self.ereignisse)),
                        "no announcement of the new number of weighings")
        self.assertIn(("object:property-change:accessible-description", zahl),
                      [(t, q) for t, q, _ in self.ereignisse])
        # (caption, figure with its unit) of every result after 998 and 1003 g with the load 1000.
        for beschriftung, name, wert in [
                ("Zahl der Wägungen:", "Zahl der Wägungen", "2"),
                ("min. Anzeige:", "min. Anzeige", "998 g"),
                ("max. Anzeige:", "max. Anzeige", "1003 g"),
                ("Mittelwert:", "Mittelwert", "1000.5g"),
                ("Abw. des Mittelw.:", "Abw. des Mittelw.", "0.5g"),
                ("Standardabweichung (s):", "Standardabweichung (s)", "3.5g"),
                ("math. Abweichung.:", "math. Abweichung.", "2.5g")]:
            with self.subTest(beschriftung=beschriftung):
                figur = self.figur(beschriftung, name)
                self.assertEqual(text(figur), wert)
                self.assertEqual(figur.description, wert)
                self.assertEqual([b.name for b in beziehungen(figur, pyatspi.RELATION_LABELLED_BY)],
                                 [beschriftung])
        # The caption of s names a second figure: s in per cent of the maximum capacity.
        prozent = self.figur("Standardabweichung (s):", "Standardabweichung (s) in Prozent")
        self.assertEqual((text(prozent), prozent.description), ("0.177 %", "0.177 %"))


if __name__ == "__main__":
    warnings.simplefilter("ignore", DeprecationWarning)  # pyatspi's own calls into Atspi
    try:
        unittest.main(argv=sys.argv[:1], verbosity=2)
    finally:
        X_SERVER.terminate()
        X_SERVER.wait()
