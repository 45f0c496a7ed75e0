"""What the package tests share: the .deb unpacked into a temporary root, as dpkg would install it."""
import contextlib
import subprocess
import sys
import tempfile


@contextlib.contextmanager
def ausgepackt(deb):
    with tempfile.TemporaryDirectory(prefix="paket-") as wurzel:
        subprocess.run(["dpkg-deb", "--extract", deb, wurzel], check=True)
        yield wurzel


def befund(fehler):
    """Ends the test: every finding on its own line, exit status 1 if there is any."""
    for f in fehler:
        print("FEHLER:", f)
    sys.exit(1 if fehler else 0)
