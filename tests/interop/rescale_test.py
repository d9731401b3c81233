"""Other makers' plates with a modality rescale s * v + b: their window and VOI LUT are given for
the rescaled values. Each is shown, and written again, as its twin that holds the same window or
table for the stored values under the identity rescale. A radiograph of the other types is refused
with a Modality LUT, as it is with any rescale but the identity."""

import shutil
import unittest
from pathlib import Path

import numpy as np
import pydicom
from pydicom.dataset import Dataset
from pydicom.pixel_data_handlers.util import apply_modality_lut, apply_voi_lut

from support import FileTest, drive, read_picture, run, waves

PLATES = (".cr", ".crio", ".crpano", ".crceph")
RADIOGRAPHS = (".dx", ".dxfp", ".pano", ".ceph", ".io", ".iofp", ".nsq")
STEPS = {"plain": (), "filter on": ("--set", "filterEnabled=1")}
# Another maker's monochrome plate of pydicom's own test files: window 1600/2800 over slope 0.684
# and intercept 200.
PYDICOM_PLATE = Path("/usr/lib/python3/dist-packages/pydicom/data/test_files/dicomdirtests/"
                     "77654033/CR1/6154")


def curve(count):
    """A table of 16-bit entries that rises unevenly."""
    return [int(65535 * (i / (count - 1)) ** 0.7) for i in range(count)]


def table_item(entries, first, signed_descriptor):
    item = Dataset()
    item.add_new(0x00283002, "SS" if signed_descriptor else "US",
                 [len(entries), first if signed_descriptor else first % 65536, 16])
    item.add_new(0x00283006, "US", entries)
    return item


def rescaled(given, slope, intercept, wrapped=False):
    """The attributes that say what `given` says of the stored values, for the output of the rescale
    instead: a window (c, w) by PS3.3 C.11.2.1.2 as s(c - 0.5) + 0.5 + b and s(w - 1) + 1, a table
    with first mapped value m as each entry s times over, from s * m + b. A negative first mapped
    value is written as the unsigned word of the same bits when `wrapped`."""
    out = {"RescaleSlope": slope, "RescaleIntercept": intercept, "RescaleType": "OD"}
    if "WindowCenter" in given:
        out["WindowCenter"] = slope * (given["WindowCenter"] - 0.5) + 0.5 + intercept
        out["WindowWidth"] = slope * (given["WindowWidth"] - 1) + 1
    else:
        entries, first = given["table"]
        spread = [entry for entry in entries for _ in range(slope)]
        first = slope * first + intercept
        out["VOILUTSequence"] = [table_item(spread, first, first < 0 and not wrapped)]
    return out


def identity(given):
    if "WindowCenter" in given:
        return dict(given)
    entries, first = given["table"]
    return {"VOILUTSequence": [table_item(entries, first, first < 0)]}


def presented_by_pydicom(data):
    """From 0 to 1. A table is indexed by whole rescaled values; a window spans the rescaled range
    of the stored values."""
    rescaled_values = apply_modality_lut(data.pixel_array, data)
    if "VOILUTSequence" in data:
        return apply_voi_lut(np.trunc(rescaled_values).astype(np.int64), data) / 65535
    shown = apply_voi_lut(rescaled_values, data)
    bits = data.BitsStored
    low, high = (0, 2**bits - 1) if data.PixelRepresentation == 0 else (-2**(bits - 1),
                                                                          2**(bits - 1) - 1)
    slope, intercept = float(data.get("RescaleSlope", 1)), float(data.get("RescaleIntercept", 0))
    return (shown - (low * slope + intercept)) / ((high - low) * slope)


WINDOW = {"WindowCenter": 1748, "WindowWidth": 1001}
LOW_TABLE = {"table": (curve(2000), 200)}  # mapped from below 0 by intercept -1000
TABLE = {"table": (curve(2000), 1000)}
SIGNED_TABLE = {"table": (curve(2000), -1000)}

# (what the twin says of the stored values, intercept, pixel attributes, written the unsigned way)
CASES = [(WINDOW, -1000, {}, False), (WINDOW, 1024, {}, False),
         (LOW_TABLE, -1000, {}, False), (LOW_TABLE, -1000, {}, True), (TABLE, 1024, {}, False),
         ({"WindowCenter": -300, "WindowWidth": 1001}, -1000, {"PixelRepresentation": 1}, False),
         (SIGNED_TABLE, 1024, {"PixelRepresentation": 1}, False),
         (TABLE, 1024, {"PhotometricInterpretation": "MONOCHROME1"}, False)]


class RescaledPlates(FileTest):
    def plate(self, name, extension, attributes, pixel_attributes):
        values = waves(12)
        if pixel_attributes.get("PixelRepresentation") == 1:
            values = (values.astype(np.int32) - 2048).astype(np.int16)
        path = self.foreign(extension, values, 12, **pixel_attributes, **attributes)
        folder = self.folder / name
        folder.mkdir(exist_ok=True)
        return path.rename(folder / path.name)

    def twins(self, extension, given, slope, intercept, pixel_attributes, wrapped):
        return (self.plate("rescaled", extension,
                           rescaled(given, slope, intercept, wrapped), pixel_attributes),
                self.plate("twin", extension, identity(given), pixel_attributes))

    def assert_alike(self, shown, expected, tolerance=1):
        self.assertLessEqual(np.abs(shown.astype(int) - expected.astype(int)).max(), tolerance)
        self.assertGreater(expected.std(), 5)

    def assert_shown_alike(self, plate, twin):
        for step, options in STEPS.items():
            with self.subTest(step=step):
                self.assert_alike(self.picture(plate, *options), self.picture(twin, *options))

    def assert_witnesses_agree(self, plate, twin, wrapped):
        """The pair says the same by DCMTK and, unless its first mapped value is wrapped, which
        pydicom takes as it is written, by pydicom."""
        self.assert_alike(self.dcmtk(plate), self.dcmtk(twin))
        if wrapped:
            return
        presented = [presented_by_pydicom(pydicom.dcmread(path)) for path in (plate, twin)]
        self.assertLessEqual(np.abs(presented[0] - presented[1]).max(), 1e-6)

    def assert_rewrites_alike(self, plate, twin):
        rewrites = []
        for path in (plate, twin):
            rewrites.append(path.with_name(f"{path.stem}-rewritten{path.suffix}"))
            self.assertEqual(drive("rewrite", path, rewrites[-1], "--compression", 0)[0], 0)
        data = pydicom.dcmread(rewrites[0])
        self.assertEqual([data.get(keyword) for keyword in
                          ("RescaleIntercept", "RescaleSlope", "RescaleType", "WindowCenter")],
                         [0, 1, "US", None])
        self.assert_alike(self.dcmtk(rewrites[0]), self.dcmtk(rewrites[1]))
        self.assert_alike(self.picture(rewrites[0]), self.picture(rewrites[1]))

    def test_a_window_or_table_shows_as_its_twin_for_the_stored_values(self):
        for number, (given, intercept, pixel_attributes, wrapped) in enumerate(CASES):
            for slope in (1, 2):
                for extension in PLATES:
                    with self.subTest(extension, intercept=intercept, slope=slope,
                                      window="WindowCenter" in given, wrapped=wrapped,
                                      **pixel_attributes):
                        plate, twin = self.twins(extension, given, slope, intercept,
                                                 pixel_attributes, wrapped)
                        if extension == PLATES[0]:
                            self.assert_witnesses_agree(plate, twin, wrapped)
                        self.assert_shown_alike(plate, twin)
                        # Each type is written again in turn.
                        if extension == PLATES[(number + slope) % len(PLATES)]:
                            self.assert_rewrites_alike(plate, twin)

    @unittest.skipUnless(PYDICOM_PLATE.exists(), "pydicom's test files are not installed")
    def test_pydicom_plate_shows_as_its_twin(self):
        source = pydicom.dcmread(PYDICOM_PLATE)
        self.assertEqual((source.RescaleSlope, source.RescaleIntercept), (0.684, 200))
        for extension in PLATES:
            with self.subTest(extension):
                folder = self.folder / extension[1:]
                folder.mkdir()
                plate = folder / f"plate{extension}"
                shutil.copy(PYDICOM_PLATE, plate)
                twin = folder / f"twin{extension}"
                data = pydicom.dcmread(PYDICOM_PLATE)
                data.WindowCenter = round((1600 - 200) / 0.684, 6)
                data.WindowWidth = round(2800 / 0.684, 6)
                data.RescaleSlope, data.RescaleIntercept = 1, 0
                data.save_as(twin)
                self.assert_alike(self.dcmtk(plate), self.dcmtk(twin))
                self.assert_shown_alike(plate, twin)
                self.assert_rewrites_alike(plate, twin)

    def test_a_rescale_that_cannot_be_taken_back_is_refused(self):
        cases = [{"RescaleSlope": 0}, {"RescaleSlope": -1},
                 {"ModalityLUTSequence": [table_item(curve(4096), 0, False)]}]
        for attributes in cases:
            for extension in PLATES:
                with self.subTest(extension, **{key: str(value)[:20] for key, value in
                                                attributes.items()}):
                    plate = self.plate("refused", extension, {**WINDOW, **attributes}, {})
                    self.assertEqual(drive("open", plate, "--picture", self.folder / "x.pnm")[0],
                                     1)

    def test_a_radiograph_that_needs_a_modality_lut_is_refused(self):
        """A window given for a table's output 16 v shows white much of what it shows grey for the
        stored values v. The radiograph types take no rescale, and so refuse the table, whatever its
        items; without it, the file opens."""
        window = {"WindowCenter": 2000, "WindowWidth": 1000}
        tables = {"table": [table_item([16 * v for v in range(4096)], 0, False)], "no items": []}
        for extension in RADIOGRAPHS:
            with self.subTest(extension):
                tabled = {name: self.plate(name, extension,
                                           {**window, "ModalityLUTSequence": items}, {})
                          for name, items in tables.items()}
                for path in tabled.values():
                    self.assertEqual(drive("open", path, "--picture", self.folder / "x.pnm"),
                                     (1, {"status": 16, "count": 0, "records": []}))
                plain = self.plate("plain", extension, window, {})
                self.assertEqual(drive("open", plain)[0], 0)
                if extension == RADIOGRAPHS[0]:
                    # DCMTK as a witness of what the table does.
                    self.assertGreater(self.dcmtk(tabled["table"]).mean() -
                                       self.dcmtk(plain).mean(), 80)
                    self.picture(plain)

    def dcmtk(self, path):
        """The picture by the file's first window or, without one, its first VOI LUT. Our files hold
        a table's entries within the levels of the image, whatever bits its descriptor states."""
        out = self.folder / "dcmtk.pgm"
        voi = ("+Wi", 1) if "WindowCenter" in pydicom.dcmread(path) else ("+Wl", 1, "+Mv")
        run("dcmj2pnm", *voi, path, out)
        return read_picture(out)


if __name__ == "__main__":
    unittest.main()
