"""The real program on a display of its own, worked with the keyboard and the mouse."""

import os
import struct
import subprocess
import tempfile
import time
import unittest
from pathlib import Path

import numpy as np
import pydicom

BIN = Path(os.environ["ODENTRA_BIN"])
SAMPLES = BIN.parent / "samples"
VIEWER = BIN / "odentra-viewer"
SCREEN = (1280, 1024)
PATIENCE_SECONDS = 30


def wait_for(condition, what):
    deadline = time.monotonic() + PATIENCE_SECONDS
    while not (result := condition()):
        if time.monotonic() > deadline:
            raise AssertionError(f"gave up waiting for {what}")
        time.sleep(0.1)
    return result


def write_colour_picture(path):
    """A picture that no mirroring or turning leaves as it is. Colour is shown unchanged."""
    y, x = np.mgrid[:300, :420]
    picture = np.dstack([x % 251, y % 241, 16 + (x * y) % 239]).astype(np.uint8)
    data = pydicom.dcmread(SAMPLES / "visible-light.vl")
    data.Rows, data.Columns = picture.shape[:2]
    data.PixelData = picture.tobytes()
    data.save_as(path)
    return picture


class ViewerOnScreen(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory(ignore_cleanup_errors=True)
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)
        # Two of the libraries below Qt keep memory that the leak checker takes for lost.
        (self.folder / "leaks").write_text("leak:libdbus-1\nleak:libfontconfig\n")
        self.environment = dict(
            os.environ,
            LSAN_OPTIONS=f"suppressions={self.folder / 'leaks'}",
            QT_QPA_PLATFORM="xcb",
            QT_SCALE_FACTOR="1",
            QT_FONT_DPI="96",
            XDG_RUNTIME_DIR=folder.name,
            XDG_DATA_HOME=str(self.folder / "data"),
        )
        size = "{}x{}x24".format(*SCREEN)
        options = ("-displayfd", 1, "-nocursor", "-fbdir", self.folder, "-screen", 0, size)
        server = self.start("Xvfb", "-noreset", *options)
        self.environment["DISPLAY"] = ":" + server.stdout.readline().decode().strip()
        self.start("openbox", "--startup", f"touch {self.folder / 'managed'}")
        wait_for((self.folder / "managed").exists, "the window manager")

    def start(self, *command):
        process = subprocess.Popen(
            [str(part) for part in command], env=self.environment, stdout=subprocess.PIPE
        )
        self.addCleanup(process.communicate)
        self.addCleanup(process.terminate)
        return process

    def output(self, *command):
        command = [str(part) for part in command]
        return subprocess.run(command, env=self.environment, capture_output=True).stdout

    def window(self, title):
        search = ("xdotool", "search", "--onlyvisible", "--name", f"^{title}$")
        return int(wait_for(lambda: self.output(*search).split(), f"the window {title}")[0])

    def keys(self, title, *keys):
        self.output("xdotool", "windowactivate", "--sync", self.window(title), "key", *keys)

    def double_click(self, title):
        move = ("mousemove", "--window", self.window(title), 200, 200)
        self.output("xdotool", *move, "click", "--repeat", 2, "--delay", 20, 1)

    def screen(self):
        dump = (self.folder / "Xvfb_screen0").read_bytes()
        header = struct.unpack(">25I", dump[:100])
        width, height, row_bytes = header[4], header[5], header[12]
        rows = np.frombuffer(dump[-height * row_bytes :], np.uint8)
        return rows.reshape(height, width, -1)[:, :, 2::-1]

    def place_of(self, picture):
        """Where the screen shows exactly this picture."""
        screen = self.screen()
        height, width = picture.shape[:2]
        for y, x in np.argwhere((screen == picture[-1, -1]).all(axis=2)) - (height - 1, width - 1):
            if np.array_equal(screen[y : y + height, x : x + width], picture):
                return int(x), int(y)
        return None

    def expect(self, picture, what):
        wait_for(lambda: self.place_of(picture), what)

    def test_a_picture_is_shown_turned_and_replaced(self):
        picture = write_colour_picture(self.folder / "pattern.vl")
        viewer = self.start(VIEWER, self.folder / "pattern.vl")
        title = "Odentra Viewer"
        self.expect(picture, "the picture")
        self.keys(title, "alt+t", "m")
        self.expect(picture := np.fliplr(picture), "the mirrored picture")
        self.keys(title, "alt+t", "r")
        self.expect(picture := np.rot90(picture, -1), "the picture turned clockwise")
        self.keys(title, "alt+t", "f")
        self.expect(picture := np.rot90(picture, 2), "the picture upside down")

        normal = self.place_of(picture)
        centred = ((SCREEN[0] - picture.shape[1]) // 2, (SCREEN[1] - picture.shape[0]) // 2)
        self.double_click(title)
        wait_for(lambda: self.place_of(picture) == centred, "full screen")
        self.assertEqual(self.screen().sum(), picture.sum(), "all else is black")
        self.double_click(title)
        wait_for(lambda: self.place_of(picture) == normal, "the normal window")

        # As the file manager would.
        request = self.start(VIEWER, "--open", SAMPLES / "panoramic.pano")
        self.assertEqual(request.wait(PATIENCE_SECONDS), 0)
        self.window("Control panel")
        self.keys("panoramic.pano", "alt+f", "x")
        self.assertEqual(viewer.wait(PATIENCE_SECONDS), 0)
        self.assertTrue((self.folder / "data/applications/odentra-viewer.desktop").exists())

    def test_a_command_line_file_that_does_not_open_ends_the_program(self):
        (self.folder / "broken.dx").write_text("no image")
        viewer = self.start(VIEWER, self.folder / "broken.dx")
        self.keys("Error", "Return")
        self.assertEqual(viewer.wait(PATIENCE_SECONDS), 1)
        # The file types are registered before the file is opened.
        self.assertTrue((self.folder / "data/applications/odentra-viewer.desktop").exists())
        self.assertTrue((self.folder / "data/mime/packages/odentra-viewer.xml").exists())


if __name__ == "__main__":
    unittest.main()
