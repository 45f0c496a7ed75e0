"""An X server of its own for a program driven from a script or a test."""

import os
import subprocess


def x_server():
    """Starts Xvfb on a display nobody uses and waits until it takes connections; returns the server's
    process and the display's name."""
    lesen, schreiben = os.pipe()
    server = subprocess.Popen(["Xvfb", "-displayfd", str(schreiben), "-screen", "0", "1024x768x24",
                               "-nolisten", "tcp"], pass_fds=[schreiben])
    os.close(schreiben)
    with os.fdopen(lesen) as antwort:
        nummer = antwort.readline().strip()
    if not nummer:
        server.kill()
        raise RuntimeError("Xvfb did not start")
    return server, ":" + nummer
