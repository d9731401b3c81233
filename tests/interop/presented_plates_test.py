"""Another maker's plate named `.cr`: its values are already processed, and its window or VOI LUT
is given for them at the depth of their bits. It shows as DCMTK shows it, as the arithmetic of
PS3.3 C.11.2 applied to it gives, and as the same file named `.dx`. A picture counts as the same
when the grey levels differ by at most 2 on average: the display keeps a window to a step of the
levels, and rounds where the others do not."""

import shutil
import unittest
from pathlib import Path

import numpy as np
import pydicom

from support import SOP_CLASSES, FileTest, drive, read_picture, run

PYDICOM_PLATES = Path("/usr/lib/python3/dist-packages/pydicom/data/test_files/dicomdirtests/"
                      "77654033")
TOLERANCE = 2


def values_between(low, high):
    """A smooth picture of odd size whose values run from `low` to `high`."""
    y, x = np.mgrid[:45, :67]
    return (low + (1 + np.sin(x / 11 + y / 7)) / 2 * (high - low)).astype(np.uint16)


def presented(data):
    """The picture, 0 to 255, by PS3.3 C.11.2: the modality rescale, then the first window (linear
    function) or the VOI LUT, else all levels that the stored bits hold; MONOCHROME1 is turned."""
    bits = data.BitsStored
    stored = data.pixel_array.astype(float)
    slope, intercept = float(data.get("RescaleSlope", 1)), float(data.get("RescaleIntercept", 0))
    rescaled = stored * slope + intercept
    if "WindowCenter" in data:
        centre, width = float(data.WindowCenter), float(data.WindowWidth)
        shown = np.clip((rescaled - (centre - 0.5)) / (width - 1) + 0.5, 0, 1)
    elif "VOILUTSequence" in data:
        item = data.VOILUTSequence[0]
        count, first, entry_bits = item.LUTDescriptor
        index = np.clip(np.floor(rescaled).astype(int) - first, 0, count - 1)
        shown = np.array(item.LUTData)[index] / (2**entry_bits - 1)
    else:
        shown = stored / (2**bits - 1)
    if data.PhotometricInterpretation == "MONOCHROME1":
        shown = 1 - shown
    return shown * 255


def table_item(entries, first):
    item = pydicom.Dataset()
    item.LUTDescriptor = [len(entries), first, 16]
    item.add_new(0x00283006, "US", entries)
    return item


def curve(count):
    """A table of 16-bit entries that rises unevenly."""
    return [int(65535 * (i / (count - 1)) ** 0.6) for i in range(count)]


def plates_with_a_window():
    """(bits, low and high value, window) for each depth: over all levels, and over part of them
    with two windows."""
    cases = []
    for bits in (10, 12, 14, 16):
        levels = 2**bits
        cases += [(bits, (0, levels - 1), (0.45 * levels, 0.55 * levels)),
                  (bits, (0.1 * levels, 0.35 * levels), (0.22 * levels, 0.23 * levels)),
                  (bits, (0, 0.3 * levels), (0.15 * levels, 0.3 * levels))]
    # Values up to 511 in 10 bits, the window over them.
    return cases + [(10, (0, 511), (256, 500))]


class PresentedPlates(FileTest):
    def plate(self, extension, pixels, bits, name="plate", **attributes):
        path = self.foreign(extension, pixels, bits, **attributes)
        folder = self.folder / name
        folder.mkdir(exist_ok=True)
        return path.rename(folder / path.name)

    def dcmtk(self, path, *options):
        out = self.folder / "dcmtk.pgm"
        run("dcmj2pnm", *options, path, out)
        return read_picture(out)

    def assert_alike(self, shown, expected, tolerance=TOLERANCE):
        difference = np.abs(shown.astype(float) - expected.astype(float)).mean()
        self.assertLessEqual(difference, tolerance)

    def dx_twin(self, path):
        """The same file as an extra-oral radiograph."""
        data = pydicom.dcmread(path)
        data.SOPClassUID = data.file_meta.MediaStorageSOPClassUID = SOP_CLASSES[".dx"]
        twin = path.with_name("twin.dx")
        data.save_as(twin)
        return twin

    def assert_shown_as_by_others(self, path, dcmtk_options, tolerance=TOLERANCE):
        """The `.cr` file as DCMTK and the standard's arithmetic show it, and, without a rescale,
        which an extra-oral radiograph refuses, as its `.dx` twin."""
        shown = self.picture(path)
        expected = self.dcmtk(path, *dcmtk_options)
        self.assertGreater(expected.std(), 5)
        self.assert_alike(shown, expected, tolerance)
        data = pydicom.dcmread(path)
        self.assert_alike(shown, presented(data), tolerance)
        if (data.get("RescaleSlope", 1), data.get("RescaleIntercept", 0)) == (1, 0):
            self.assert_alike(shown, self.picture(self.dx_twin(path)), tolerance)

    @unittest.skipUnless(PYDICOM_PLATES.exists(), "pydicom's test files are not installed")
    def test_pydicom_plates_show_through_their_window(self):
        """12 bits, MONOCHROME1, window 1600/2800 over slope 0.684 and intercept 200."""
        for name in ("CR1/6154", "CR2/6247", "CR3/6278"):
            with self.subTest(name):
                plate = self.folder / "plate.cr"
                shutil.copy(PYDICOM_PLATES / name, plate)
                self.assert_shown_as_by_others(plate, ("+Wi", 1))

    def test_a_window_applies_to_the_values_at_every_depth(self):
        for bits, (low, high), (centre, width) in plates_with_a_window():
            for photometric in ("MONOCHROME2", "MONOCHROME1"):
                with self.subTest(bits=bits, values=(low, high), window=(centre, width),
                                  photometric=photometric):
                    plate = self.plate(".cr", values_between(low, high), bits,
                                       WindowCenter=round(centre, 2), WindowWidth=round(width, 2),
                                       PhotometricInterpretation=photometric)
                    self.assert_shown_as_by_others(plate, ("+Wi", 1))

    def test_a_voi_table_or_a_window_over_a_rescale_applies_to_the_values(self):
        values = values_between(500, 2500)
        cases = {"table": ({"VOILUTSequence": [table_item(curve(1500), 700)]}, ("+Wl", 1)),
                 "intercept": ({"RescaleIntercept": -1000, "RescaleSlope": 1, "RescaleType": "US",
                                "WindowCenter": 400, "WindowWidth": 1200}, ("+Wi", 1))}
        for name, (attributes, dcmtk_options) in cases.items():
            with self.subTest(name):
                plate = self.plate(".cr", values, 12, **attributes)
                self.assert_shown_as_by_others(plate, dcmtk_options)

    def test_without_a_window_the_values_show_over_their_depth(self):
        for bits in (10, 12, 16):
            with self.subTest(bits=bits):
                levels = 2**bits
                plate = self.plate(".cr", values_between(0.2 * levels, 0.6 * levels), bits)
                self.assert_shown_as_by_others(plate, (), tolerance=1)

    def test_a_rewrite_reopens_as_its_source_shows(self):
        source = self.plate(".cr", values_between(300, 3000), 12, WindowCenter=1500,
                            WindowWidth=1800)
        rewritten = self.folder / "rewritten.cr"
        self.assertEqual(drive("rewrite", source, rewritten, "--compression", 0)[0], 0)
        self.assertIn("VOILUTSequence", pydicom.dcmread(rewritten))
        expected = self.dcmtk(source, "+Wi", 1)
        self.assertGreater(expected.std(), 5)
        self.assert_alike(self.picture(rewritten), expected)
        self.assert_alike(self.picture(rewritten), presented(pydicom.dcmread(source)))


if __name__ == "__main__":
    unittest.main()
