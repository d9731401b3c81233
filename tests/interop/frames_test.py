"""Other makers' images of several frames: read as their first frame, and written again as that
frame alone, which other programs then find as the one frame that the file holds."""

import subprocess
import unittest

import numpy as np
import pydicom

from support import FileTest, drive, run, waves

TYPES = (".dx", ".cr", ".pano", ".crio", ".sc", ".vl")
COLOUR = (".sc", ".vl")
# The values that a single-frame image must not carry: the count and the values one a frame.
MULTI_FRAME = ("NumberOfFrames", "FrameIncrementPointer", "FrameTimeVector")
JPEG_2000 = 5


class MultiFrameTemplates(FileTest):
    def template(self, extension, count, colour):
        """Frames that differ, so that another than the first would show; and the first."""
        bits = 8 if colour else 12
        frames = np.stack([np.roll(waves(bits, colour), 9 * k, axis=1) for k in range(count)])
        path = self.foreign(extension, frames[0], bits, NumberOfFrames=count,
                            FrameIncrementPointer=0x00181065, FrameTimeVector=[40.0] * count,
                            PixelData=frames.tobytes())
        return path, frames[0]

    def pixels(self, path):
        out = self.folder / "pixels.raw"
        self.assertEqual(drive("open", path, "--pixels", out)[0], 0)
        return out.read_bytes()

    def assert_dcmtk_finds_one_frame(self, path):
        folder = self.folder / "dcmtk"
        folder.mkdir()
        result = run("dcmj2pnm", "--all-frames", path, folder / "frame")
        self.assertEqual(result.stderr.decode(), "")
        self.assertEqual(len(list(folder.iterdir())), 1)
        for picture in folder.iterdir():
            picture.unlink()
        folder.rmdir()

    def assert_gdcm_finds_two_dimensions(self, path):
        self.assertIn("NumberOfDimensions: 2\n", run("gdcminfo", path).stdout.decode())

    def assert_pixel_data_is_whole(self, path):
        # dciodvfy reports what it finds on standard error and ends with 0 either way.
        report = subprocess.run(["dciodvfy", path], capture_output=True, check=False)
        lines = (report.stdout + report.stderr).decode().splitlines()
        self.assertEqual([line for line in lines if "PixelData" in line or "Frame" in line], [])

    def test_a_rewrite_holds_the_first_frame_alone(self):
        cases = [(extension, count, colour) for extension in TYPES for count in (2, 3)
                 for colour in (False, True) if extension in COLOUR or not colour]
        for extension, count, colour in cases:
            template, first = self.template(extension, count, colour)
            source = template.read_bytes()
            expected = self.pixels(template)
            for compression in (0, 3, JPEG_2000):
                with self.subTest(extension, frames=count, colour=colour,
                                  compression=compression):
                    rewritten = self.folder / f"rewritten{extension}"
                    self.assertEqual(drive("rewrite", template, rewritten, "--compression",
                                           compression), (0, {"status": 0}))
                    self.assertEqual(template.read_bytes(), source)
                    self.assertEqual(self.pixels(rewritten), expected)
                    data = pydicom.dcmread(rewritten)
                    self.assertEqual([keyword for keyword in MULTI_FRAME if keyword in data], [])

                    # DCMTK and pydicom decode no JPEG 2000 here, so they read GDCM's decoding.
                    plain = rewritten
                    if compression == JPEG_2000:
                        plain = self.folder / f"plain{extension}"
                        run("gdcmconv", "--raw", rewritten, plain)
                    self.assert_dcmtk_finds_one_frame(plain)
                    self.assert_gdcm_finds_two_dimensions(plain)
                    if compression in (0, JPEG_2000):
                        self.assertEqual(pydicom.dcmread(plain).pixel_array.tolist(),
                                         first.tolist())
                    if compression == 0:
                        self.assert_pixel_data_is_whole(rewritten)


if __name__ == "__main__":
    unittest.main()
