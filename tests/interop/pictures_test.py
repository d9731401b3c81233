"""From a file to its picture, through the driver."""

import os
import resource
import shutil
import unittest

import numpy as np
from numpy.testing import assert_array_equal

from support import SAMPLES, FileTest, drive, read_picture, run, waves


class Pictures(FileTest):
    def test_plain_radiograph_is_scaled_over_its_depth(self):
        for bits in (8, 10, 12, 14, 16):
            with self.subTest(bits=bits):
                pixels, raw = waves(bits), self.folder / "raw"
                picture = self.picture(self.foreign(".dx", pixels, bits), "--pixels", raw)
                self.assertEqual(raw.read_bytes(), pixels.tobytes())
                assert_array_equal(picture, pixels.astype(int) * 255 // (2**bits - 1))

    def test_colour_picture_equals_that_of_dcmtk_and_turns_like_an_array(self):
        for extension in (".vl", ".sc"):
            path = self.foreign(extension, waves(8, colour=True), 8)
            run("dcmj2pnm", path, self.folder / "theirs.ppm")
            theirs = read_picture(self.folder / "theirs.ppm")
            assert_array_equal(self.picture(path), theirs)
            assert_array_equal(self.picture(path, "--mirror", "--rotate", 270),
                               np.rot90(np.fliplr(theirs)))

    def test_every_sample_shows_its_anatomy_and_mirrors_exactly(self):
        for sample in sorted(SAMPLES.iterdir()):
            with self.subTest(sample.name):
                before = self.folder / "before.pnm"
                mirrored = self.picture(sample, "--picture", before, "--mirror")
                assert_array_equal(mirrored, np.fliplr(read_picture(before)))
                self.assertGreater(mirrored.std(), 20)

    def test_a_whole_turn_or_none_changes_nothing(self):
        fields = ("width", "height", "pixelSizeX", "pixelSizeY", "measurePixelSizeX",
                  "measurePixelSizeY", "corners", "mirrored", "rotationAngle")

        def shown(*steps):
            out = self.folder / "picture.pnm"
            code, report = drive("open", path, *steps, "--picture", out)
            self.assertEqual(code, 0)
            record = report["records"][0]
            return out.read_bytes(), {field: record[field] for field in fields}

        for path in (self.foreign(".dx", waves(12), 12, ImagerPixelSpacing=[0.25, 0.5]),
                     SAMPLES / "plate-panoramic.crpano"):
            with self.subTest(path.name):
                self.assertEqual(shown("--rotate", 0, "--rotate", 360), shown())

    def test_exit_code_tells_failure_from_wrong_usage(self):
        path = self.foreign(".dx", waves(8), 8)
        code, report = drive("open", path, "--set", "brightness=7", "--rotate", 90)
        record = report["records"][0]
        self.assertEqual((code, record["brightness"], record["width"]), (0, 7, 45))
        self.assertEqual(drive("open", SAMPLES / "panoramic.pano", "--rotate", 90)[0], 1)
        self.assertEqual(drive("open", "x.dcm"), (1, {"status": 1, "count": 1, "records": []}))
        for steps in (("--set", "nothing=1"), ("--rotate",), ("--mirror", "--pixels", "out")):
            self.assertEqual(drive("open", path, *steps)[0], 2)


class Surroundings(FileTest):
    def test_odd_path_and_unwritable_home_change_nothing(self):
        plain = self.foreign(".dx", waves(12), 12, ImagerPixelSpacing=[0.25, 0.5])
        folder = self.folder / "Zoë's \"$(x)\" 1,5"
        folder.mkdir()
        odd = shutil.copy(plain, folder / "rö ntgen.dx")
        # Not even root can write below a file.
        homes = dict.fromkeys(("HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"), f"{plain}/home")
        environment = {**os.environ, **homes}

        self.assertEqual(drive("rewrite", odd, odd, "--compression", 3, env=environment)[0], 0)
        assert_array_equal(self.picture(odd, env=environment), self.picture(plain))
        record = drive("open", odd, env=environment)[1]["records"][0]
        self.assertEqual((record["fileName"], record["pixelSizeY"]), ("rö ntgen.dx", 0.25))

    def test_full_disk_is_a_failure_that_damages_nothing(self):
        path = self.foreign(".dx", waves(12), 12)
        before = path.read_bytes()
        full = {"preexec_fn": lambda: resource.setrlimit(resource.RLIMIT_FSIZE, (1000, 1000))}
        for mode in (0, 3, 5):
            self.assertEqual(drive("rewrite", path, path, "--compression", mode, **full)[0], 1)
        self.assertEqual(drive("dataset", path, path, **full)[0], 1)
        self.assertEqual(drive("open", path, "--picture", "/dev/full")[0], 1)
        self.assertEqual((path.read_bytes(), os.listdir(self.folder)), (before, [path.name]))


if __name__ == "__main__":
    unittest.main()
