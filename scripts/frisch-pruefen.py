#!/usr/bin/env python3
"""The README's promise where a newcomer really starts, and the package where only it is installed.

1. A fresh Debian 12 (debootstrap, variant minbase, with only git, make, ca-certificates and sudo), a
   user with sudo rights, the committed state of this checkout cloned into the user's home: `make run`
   must bring up the window (on an X server of this script's, a screenshot taken) and install nothing
   that only the tests need; then `make test` must pass; then `make package` builds the .deb.
2. A second bare chroot: the .deb installed with apt, the window started (screenshots of the window
   and of its menu "Datei"), a protocol printed into a PDF by the batch program and rendered as PNG, the
   package purged, nothing of it left.
3. The screenshots of the package on the bare system compared pixel by pixel with the same program
   built in the first chroot, with a desktop's DejaVu fonts installed there as on a workstation.

Needs root (debootstrap, chroot, mounts) and Debian's mirror. Everything lands in FOLDER (default
build-frisch): the chroots, the pictures, frisch.log with every command's output, and the figures
(time, disk, packages) of each step, printed at the end.

    frisch-pruefen.py [FOLDER]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from xserver import x_server  # noqa: E402

QUELLE = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
ORDNER = os.path.abspath(sys.argv[1] if len(sys.argv) > 1 else os.path.join(QUELLE, "build-frisch"))
BENUTZER = "neu"
PROJEKT = f"/home/{BENUTZER}/dynamisches-waegen"
# What only `make test` (and the targets beyond it) may install; `make run` must not.
NUR_FUER_TESTS = ("postgresql-15", "clang", "valgrind", "lintian", "libgtest-dev", "xvfb", "locales")
FENSTERTITEL = "Erfassung und Auswertung von Messwerten"
WERTE = "999.5\n1000.5\n1001.0\n"

protokoll = None
zahlen = []  # (step, seconds, MiB added to the chroot, remark)


def log(text):
    print(text, flush=True)
    protokoll.write(text + "\n")
    protokoll.flush()


def lauf(befehl, pruefen=True, **weitere):
    """Runs a command of this host; its output goes to the log."""
    log("$ " + " ".join(befehl))
    ergebnis = subprocess.run(befehl, stdout=protokoll, stderr=subprocess.STDOUT, **weitere)
    if pruefen and ergebnis.returncode != 0:
        raise SystemExit(f"frisch-pruefen: fehlgeschlagen ({ergebnis.returncode}): {' '.join(befehl)}\n"
                         f"Ausgabe in {protokoll.name}")
    return ergebnis.returncode


def spiegel():
    """The Debian mirror this host's apt uses, so that both chroots get the same packages as the host."""
    for datei in ("/etc/apt/sources.list.d/debian.sources", "/etc/apt/sources.list"):
        if os.path.exists(datei):
            for zeile in open(datei, encoding="utf-8"):
                teile = zeile.split()
                if teile[:1] == ["URIs:"] or teile[:1] == ["deb"]:
                    uri = teile[1] if teile[0] == "URIs:" else next(t for t in teile[1:] if "://" in t)
                    if "security" not in uri:
                        return uri
    return "http://deb.debian.org/debian"


class Chroot:
    """A minbase Debian 12 made from a kept tarball, with /proc, /sys, /dev and the X server's socket
    folder of the host mounted; unmounted again by `weg`."""

    def __init__(self, name):
        self.wurzel = os.path.join(ORDNER, name)

    def anlegen(self, basis):
        if os.path.lexists(self.wurzel):
            self.weg(loeschen=True)
        os.makedirs(self.wurzel)
        lauf(["tar", "-xpf", basis, "-C", self.wurzel])
        os.chmod(self.wurzel, 0o755)  # the root folder as on a real system, for the user too
        # The host's apt sources (the same snapshot of Debian) and name service.
        for datei in ("/etc/resolv.conf", "/etc/apt/sources.list", "/etc/apt/sources.list.d"):
            if os.path.exists(datei):
                ziel = self.wurzel + datei
                if os.path.isdir(datei):
                    shutil.rmtree(ziel, ignore_errors=True)
                    shutil.copytree(datei, ziel)
                else:
                    shutil.copy(datei, ziel)
        # The X server of this script is reached by its abstract socket; the host's /tmp/.X11-unix is not
        # shared, so that an X server a test starts in the chroot cannot take a host's socket.
        for quelle, art in (("/proc", "proc"), ("/sys", "sysfs"), ("/dev", "bind"), ("/dev/pts", "bind"),
                            ("/dev/shm", "bind")):
            ziel = self.wurzel + quelle
            os.makedirs(ziel, exist_ok=True)
            if art == "bind":
                lauf(["mount", "--bind", quelle, ziel])
            else:
                lauf(["mount", "-t", art, art, ziel])
        return self

    def eingehaengt(self):
        with open("/proc/mounts", encoding="utf-8") as f:
            return [zeile.split()[1] for zeile in f if zeile.split()[1].startswith(self.wurzel + "/")]

    def weg(self, loeschen=False):
        """Unmounts what is mounted inside, also what a killed earlier run left, the deepest first."""
        for ziel in sorted(self.eingehaengt(), key=len, reverse=True):
            subprocess.run(["umount", "-l", ziel], stderr=subprocess.DEVNULL)
        if loeschen:
            # Never follow a mount that is still there into the host.
            if self.eingehaengt():
                raise SystemExit(f"frisch-pruefen: {self.wurzel} hat noch Einhängepunkte")
            shutil.rmtree(self.wurzel)

    def als(self, wer, befehl, display="", pruefen=True, hintergrund=False, eigenes_netz=False):
        """A shell command in the chroot, as root or as the user, with a newcomer's environment: no
        locale set, the X server of this script. `eigenes_netz`: in a network namespace of its own with
        only the loopback device, so that the X servers, ports and abstract sockets of its tests never
        meet those of the host."""
        umgebung = ["env", "-i", "PATH=/usr/local/bin:/usr/bin:/bin:/usr/sbin:/sbin", "TERM=dumb",
                    f"HOME={'/root' if wer == 'root' else '/home/' + wer}", f"USER={wer}"]
        if display:
            umgebung.append(f"DISPLAY={display}")
        aufruf = ["chroot", f"--userspec={wer}:{wer}", self.wurzel, *umgebung, "bash", "-c", befehl]
        if eigenes_netz:
            aufruf = ["unshare", "--net", "sh", "-c", 'ip link set lo up && exec "$@"', "netz", *aufruf]
        if hintergrund:
            log("$ (im Hintergrund) " + befehl)
            return subprocess.Popen(aufruf, stdout=protokoll, stderr=subprocess.STDOUT)
        log(f"$ [{os.path.basename(self.wurzel)} als {wer}] {befehl}")
        ergebnis = subprocess.run(aufruf, stdout=protokoll, stderr=subprocess.STDOUT)
        if pruefen and ergebnis.returncode != 0:
            raise SystemExit(f"frisch-pruefen: fehlgeschlagen ({ergebnis.returncode}) in "
                             f"{os.path.basename(self.wurzel)}: {befehl}\nAusgabe in {protokoll.name}")
        return ergebnis.returncode

    def pakete(self):
        ausgabe = subprocess.run(["chroot", self.wurzel, "dpkg-query", "-W", "-f", "${Package}\n"],
                                 capture_output=True, text=True, check=True).stdout
        return set(ausgabe.split())

    def mib(self):
        ausgabe = subprocess.run(["du", "-sxm", self.wurzel], capture_output=True, text=True, check=True).stdout
        return int(ausgabe.split()[0])


def schritt(name, chroot, aktion, bemerkung=""):
    vorher, beginn = chroot.mib(), time.monotonic()
    log(f"== {name}")
    ergebnis = aktion()
    dauer = time.monotonic() - beginn
    zahlen.append((name, dauer, chroot.mib() - vorher, bemerkung() if callable(bemerkung) else bemerkung))
    return ergebnis


def fenster_da(display, titel, sekunden, prozess):
    """Waits until a window of that title is mapped on the display; gives its id."""
    ende = time.monotonic() + sekunden
    while time.monotonic() < ende:
        if prozess.poll() is not None:
            raise SystemExit(f"frisch-pruefen: beendet mit Status {prozess.returncode}, bevor ein Fenster kam")
        suche = subprocess.run(["xdotool", "search", "--onlyvisible", "--name", titel], capture_output=True,
                               text=True, env={**os.environ, "DISPLAY": display})
        if suche.returncode == 0 and suche.stdout.split():
            return suche.stdout.split()[0]
        time.sleep(1)
    raise SystemExit(f"frisch-pruefen: kein Fenster „{titel}“ nach {sekunden} s")


def bild(display, datei):
    """Two pictures half a second apart (the second as NAME-2.png): the text cursor blinks once a
    second, so one of them shows it and one does not, whichever moment the first was taken."""
    time.sleep(1.5)  # the first paint and the menu's opening
    lauf(["import", "-display", display, "-window", "root", datei])
    time.sleep(0.5)
    lauf(["import", "-display", display, "-window", "root", zweites(datei)])


def zweites(datei):
    return os.path.splitext(datei)[0] + "-2.png"


def fenster_aufnehmen(chroot, wer, programm, display, name):
    """Starts the window in the chroot, takes a picture of it and of its menu "Datei", ends it."""
    prozess = chroot.als(wer, programm, display=display, hintergrund=True)
    fenster = fenster_da(display, FENSTERTITEL, 1800, prozess)
    x = {**os.environ, "DISPLAY": display}
    bild(display, os.path.join(ORDNER, f"{name}-fenster.png"))
    subprocess.run(["xdotool", "windowactivate", "--sync", fenster], env=x)
    subprocess.run(["xdotool", "key", "--window", fenster, "alt+d"], env=x)
    bild(display, os.path.join(ORDNER, f"{name}-menue.png"))
    # Closed as a user does: the menu shut, then "Beenden" by its shortcut.
    subprocess.run(["xdotool", "key", "--window", fenster, "Escape"], env=x)
    subprocess.run(["xdotool", "key", "--window", fenster, "ctrl+q"], env=x)
    try:
        if prozess.wait(timeout=60) != 0:
            raise SystemExit(f"frisch-pruefen: {programm} endete mit Status {prozess.returncode}")
    except subprocess.TimeoutExpired:
        prozess.kill()
        raise SystemExit("frisch-pruefen: das Fenster endete nicht auf Ctrl+Q")


def gleich(a, b):
    """Whether two pictures of `bild` are the same pixel for pixel, the text cursor in the same phase
    (one of the four pairs); a picture of the difference of the first pair beside them."""
    unterschied = os.path.splitext(b)[0] + "-unterschied.png"
    for i, (x, y) in enumerate((x, y) for x in (a, zweites(a)) for y in (b, zweites(b))):
        vergleich = subprocess.run(["compare", "-metric", "AE", x, y, unterschied if i == 0 else "null:"],
                                   capture_output=True, text=True)
        pixel = vergleich.stderr.strip().split()[0] if vergleich.stderr.strip() else "?"
        log(f"   {os.path.basename(x)} gegen {os.path.basename(y)}: {pixel} Pixel verschieden")
        if pixel == "0":
            return True
    return False


def basis_tarball():
    """The minbase system, made once and kept as a tarball: each run unpacks it afresh."""
    tarball = os.path.join(ORDNER, "basis-bookworm-minbase.tar")
    if not os.path.exists(tarball):
        with tempfile.TemporaryDirectory(dir=ORDNER) as ordner:
            lauf(["debootstrap", "--variant=minbase", "--include=git,make,ca-certificates,sudo", "bookworm",
                  ordner, spiegel()])
            lauf(["tar", "-cpf", tarball + ".neu", "-C", ordner, "."])
        os.rename(tarball + ".neu", tarball)
    return tarball


def main():
    global protokoll
    if os.geteuid() != 0:
        raise SystemExit("frisch-pruefen: braucht root (debootstrap, chroot, mount); mit sudo aufrufen")
    os.makedirs(ORDNER, exist_ok=True)
    protokoll = open(os.path.join(ORDNER, "frisch.log"), "w", encoding="utf-8")
    if subprocess.run(["git", "-C", QUELLE, "status", "--porcelain"], capture_output=True, text=True).stdout:
        log("Hinweis: geprüft wird der letzte Commit; Änderungen im Arbeitsbaum gehen nicht mit.")
    basis = basis_tarball()
    server, display = x_server()
    neu = bare = None
    try:
        # 1. The newcomer's machine.
        neu = Chroot("neuling").anlegen(basis)
        neu.als("root", f"useradd --create-home --shell /bin/bash {BENUTZER} && "
                        f"echo '{BENUTZER} ALL=(ALL) NOPASSWD: ALL' > /etc/sudoers.d/{BENUTZER}")
        lauf(["git", "clone", "--quiet", "--no-hardlinks", QUELLE, neu.wurzel + PROJEKT])
        neu.als("root", f"chown -R {BENUTZER}:{BENUTZER} {PROJEKT}")
        vorher = neu.pakete()
        schritt("make run (bis das Fenster steht)", neu,
                lambda: fenster_aufnehmen(neu, BENUTZER, f"cd {PROJEKT} && make run", display, "neuling"),
                lambda: f"{len(neu.pakete() - vorher)} Pakete")
        zuviel = sorted(set(NUR_FUER_TESTS) & (neu.pakete() - vorher))
        if zuviel:
            raise SystemExit(f"frisch-pruefen: make run installierte, was nur die Tests brauchen: {zuviel}")
        if os.path.isdir(neu.wurzel + "/var/lib/postgresql/15/main"):
            raise SystemExit("frisch-pruefen: make run legte einen PostgreSQL-Cluster an")
        nach_run = neu.pakete()
        # What make test installs first, with the network; then make test itself (which finds it all
        # installed) apart from the host's network.
        schritt("make test", neu, lambda: (neu.als(BENUTZER, f"cd {PROJEKT} && scripts/install-deps test"),
                                           neu.als(BENUTZER, f"cd {PROJEKT} && make test", eigenes_netz=True)),
                lambda: f"{len(neu.pakete() - nach_run)} Pakete dazu")
        if os.path.isdir(neu.wurzel + "/etc/postgresql/15/main"):
            raise SystemExit("frisch-pruefen: make test legte einen PostgreSQL-Cluster des Systems an")
        schritt("make package", neu, lambda: neu.als(BENUTZER, f"cd {PROJEKT} && make package"))
        debs = [d for d in os.listdir(neu.wurzel + PROJEKT + "/build-paket") if d.endswith(".deb")]
        deb = os.path.join(ORDNER, debs[0])
        shutil.copy(neu.wurzel + PROJEKT + "/build-paket/" + debs[0], deb)
        # A workstation has a desktop's fonts beside those of the package: the window must not change.
        neu.als("root", "DEBIAN_FRONTEND=noninteractive apt-get install -y -qq fonts-dejavu-core fonts-dejavu-extra")
        fenster_aufnehmen(neu, BENUTZER, f"{PROJEKT}/build-paket/src/Dynamisch/Dynamisch", display, "arbeitsplatz")

        # 2. The package where nothing else is.
        bare = Chroot("nur-paket").anlegen(basis)
        shutil.copy(deb, bare.wurzel + "/tmp/")
        schritt("apt install des Pakets", bare, lambda: bare.als(
            "root", f"apt-get update -qq && DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "
                    f"--no-install-recommends /tmp/{debs[0]}"))
        bare.als("root", f"useradd --create-home {BENUTZER}")
        schritt("Fenster aus dem Paket", bare,
                lambda: fenster_aufnehmen(bare, BENUTZER, "Dynamisch", display, "nur-paket"))
        bare.als(BENUTZER, f"cd && printf '{WERTE}' > werte.txt && messreihe-auswerten --last 1000 "
                           f"--hoechstlast 2000 --nachkommastellen 1 --pdf protokoll.pdf werte.txt")
        shutil.copy(bare.wurzel + f"/home/{BENUTZER}/protokoll.pdf", os.path.join(ORDNER, "nur-paket-protokoll.pdf"))
        lauf(["pdftoppm", "-png", "-r", "80", "-f", "1", "-l", "1", "-singlefile",
              os.path.join(ORDNER, "nur-paket-protokoll.pdf"), os.path.join(ORDNER, "nur-paket-protokoll")])
        schritt("apt purge", bare, lambda: bare.als(
            "root", "DEBIAN_FRONTEND=noninteractive apt-get purge -y -qq --autoremove dynamisches-waegen"))
        reste = [p for p in ("/usr/bin/Dynamisch", "/usr/bin/messreihe-auswerten", "/usr/bin/messreihe-archiv",
                             "/usr/lib/dynamisches-waegen", "/usr/share/doc/dynamisches-waegen")
                 if os.path.lexists(bare.wurzel + p)]
        if reste:
            raise SystemExit(f"frisch-pruefen: nach purge noch da: {reste}")

        # 3. The same pictures on both systems.
        verschieden = [name for name in ("fenster", "menue")
                       if not gleich(os.path.join(ORDNER, f"arbeitsplatz-{name}.png"),
                                     os.path.join(ORDNER, f"nur-paket-{name}.png"))]
        if verschieden:
            raise SystemExit(f"frisch-pruefen: Bilder verschieden: {verschieden} (siehe *-unterschied.png)")
    finally:
        for chroot in (neu, bare):
            if chroot:
                chroot.weg()
        server.terminate()
        log("\nSchritt                               Zeit      Platte     ")
        for name, dauer, mib, bemerkung in zahlen:
            log(f"{name:36} {dauer / 60:5.1f} min {mib:6d} MiB  {bemerkung}")
    log("frisch-pruefen: alles bestanden")


if __name__ == "__main__":
    main()
