"""Other makers' grey files stored the other way round, "MONOCHROME1": shown, previewed and passed
on as the same anatomy stored the usual way round."""

import unittest

import numpy as np
import pydicom

from support import SAMPLES, FileTest, drive, read_picture, run, waves

# Our samples of the grey types, which become another maker's files once they carry its names and no
# private block.
KINDS = (".cr", ".crceph", ".ceph", ".crpano", ".pano", ".crio", ".dx", ".io", ".sc")
STEPS = {"plain": (), "filter on": ("--set", "filterEnabled=1"), "preview": ("--mode", "2")}


def turn_over(data):
    """Stores the same anatomy the other way round: each value v as top - v (top = 2^bits - 1), a
    window centre c, about which the window is symmetric at c - 0.5, as 2^bits - c, and a VOI LUT T
    given for the stored values x as T'(x) = top - T(top - x)."""
    top = 2**data.BitsStored - 1
    stored = np.frombuffer(data.PixelData, np.uint8 if data.BitsAllocated == 8 else np.uint16)
    data.PixelData = (top - stored).astype(stored.dtype).tobytes()
    data.PhotometricInterpretation = "MONOCHROME1"
    if "WindowCenter" in data:
        data.WindowCenter = 2**data.BitsStored - float(data.WindowCenter)
    if "VOILUTSequence" in data:
        table = np.array(data.VOILUTSequence[0].LUTData)
        assert table.max() <= top, "a table within the levels of the image"
        data.VOILUTSequence[0].LUTData = [int(entry) for entry in top - table[::-1]]


class OtherMakersMonochrome1(FileTest):
    def twins(self, sample, **attributes):
        """The sample as another maker would store it, both ways round."""
        paths = []
        for name in ("upright", "turned"):
            data = pydicom.dcmread(sample)
            del data[0x00090000:0x000A0000]
            data.file_meta.ImplementationClassUID = "1.2.826.0.1.3680043.9.7.2"
            data.file_meta.ImplementationVersionName = "OTHERWRITER_2"
            data.update(attributes)
            if name == "turned":
                turn_over(data)
                if "IconImageSequence" in data:
                    turn_over(data.IconImageSequence[0])
            folder = self.folder / name
            folder.mkdir(exist_ok=True)
            paths.append(folder / sample.name)
            data.save_as(paths[-1])
        return paths

    def assert_same_pictures(self, upright, turned):
        for step, options in STEPS.items():
            with self.subTest(step=step):
                expected = self.picture(upright, *options).astype(int)
                shown = self.picture(turned, *options).astype(int)
                self.assertLessEqual(np.abs(shown - expected).max(), 1)
                self.assertGreater(expected.std(), 5)

    def test_each_grey_type_shows_the_same_picture(self):
        samples = [path for path in sorted(SAMPLES.iterdir()) if path.suffix in KINDS]
        self.assertEqual({path.suffix for path in samples}, set(KINDS))
        for sample in samples:
            with self.subTest(sample.name):
                self.assert_same_pictures(*self.twins(sample))

    def test_a_window_for_presentation_follows_the_values(self):
        for sample in ("extraoral.dx", "intraoral.io"):
            with self.subTest(sample):
                presented = {"PresentationIntentType": "FOR PRESENTATION",
                             "WindowCenter": 1800.5, "WindowWidth": 2500}
                self.assert_same_pictures(*self.twins(SAMPLES / sample, **presented))

    def test_a_narrow_window_of_monochrome1_shows_as_its_twin(self):
        """Centre c over the values v of "MONOCHROME1" is centre 2^bits - c over 2^bits - 1 - v. The
        LUT keeps a centre to 1/16 of 12 bits, so centres at those steps tell a level apart."""
        values = np.arange(4096, dtype=np.uint16).reshape(64, 64)
        for extension in (".cr", ".dx"):
            for centre, width in ((704, 9), (1232, 101), (1234.5, 40), (2000, 40), (2048, 1001)):
                with self.subTest(extension, centre=centre, width=width):
                    turned = self.foreign(extension, values, 12, WindowCenter=centre,
                                          WindowWidth=width,
                                          PhotometricInterpretation="MONOCHROME1")
                    shown = self.picture(turned).astype(int)
                    upright = self.foreign(extension, 4095 - values, 12,
                                           WindowCenter=4096 - centre, WindowWidth=width)
                    expected = self.picture(upright).astype(int)
                    self.assertLessEqual(np.abs(shown - expected).max(), 1)
                    self.assertGreater(expected.std(), 5)

    def test_a_rewritten_picture_shows_in_other_viewers_as_its_source(self):
        taken = {"AcquisitionDate": "20240314", "AcquisitionTime": "101500"}
        turned = {"PhotometricInterpretation": "MONOCHROME1"}
        inverse = {"PresentationLUTShape": "INVERSE"}
        # A plate may also state the shape that goes with its photometric interpretation, and a
        # picture stored the usual way round may ask for the negative.
        cases = [(".sc", 4095 - waves(12), turned), (".vl", 4095 - waves(12), turned),
                 (".cr", 4095 - waves(12), turned | inverse),
                 (".cr", waves(12), inverse), (".sc", waves(12), inverse)]
        for extension, pixels, attributes in cases:
            with self.subTest(extension, **attributes):
                source = self.foreign(extension, pixels, 12, **taken, **attributes)
                rewritten = self.folder / f"rewritten{extension}"
                self.assertEqual(drive("rewrite", source, rewritten, "--compression", 0)[0], 0)
                self.assertEqual(pydicom.dcmread(rewritten).PhotometricInterpretation,
                                 "MONOCHROME2")
                # DCMTK rounds on its own when it inverts; it shows all levels, or from the
                # lowest value to the highest.
                for window in ((), ("+Wm",)):
                    expected = self.dcmtk(source, *window).astype(int)
                    shown = self.dcmtk(rewritten, *window)
                    self.assertLessEqual(np.abs(shown - expected).max(), 1, window)
                    self.assertGreater(expected.std(), 5)
                self.assertEqual(self.gdcm(rewritten).tolist(), self.gdcm(source).tolist())

    def test_a_rewrite_keeps_the_values_given_for_pixels_only_where_those_stay(self):
        """Extremes, padding and a window that the new image does not write itself were given for
        the stored values. Our rewrite holds another maker's turned values the usual way round, so
        it leaves them out; values that the family's software wrote last are read as stored."""
        given = {"SmallestImagePixelValue": 5, "LargestImagePixelValue": 4090,
                 "PixelPaddingValue": 4095, "WindowCenter": 1000, "WindowWidth": 501}
        ours = {"ImplementationClassUID": "1.3.761.4.57.50.6.13.0.0",
                "ImplementationVersionName": "OTHERWRITER_2_"}
        for extension, writer, kept in ((".sc", {}, False), (".cr", {}, False),
                                        (".sc", ours, True)):
            with self.subTest(extension, kept=kept):
                source = self.foreign(extension, 4095 - waves(12), 12,
                                      AcquisitionDate="20240314",
                                      PhotometricInterpretation="MONOCHROME1", **given)
                data = pydicom.dcmread(source)
                data.file_meta.update(writer)
                data.save_as(source)
                rewritten = self.folder / f"rewritten{extension}"
                self.assertEqual(drive("rewrite", source, rewritten, "--compression", 0)[0], 0)
                data = pydicom.dcmread(rewritten)
                upright = waves(12) if not kept else 4095 - waves(12)
                self.assertEqual(data.pixel_array.tolist(), upright.tolist())
                left = {keyword: data[keyword].value for keyword in given if keyword in data}
                self.assertEqual(left, given if kept else {})

    def test_a_negative_written_again_reopens_as_the_negative_of_its_source(self):
        """Our rewrite of another maker's image keeps that maker's names, but holds its values in
        the usual sense."""
        kinds = (".cr", ".dx", ".pano", ".ceph", ".crpano", ".crceph", ".crio")
        for sample in (path for path in sorted(SAMPLES.iterdir()) if path.suffix in kinds):
            for source in self.twins(sample):
                with self.subTest(sample.name, twin=source.parent.name):
                    negative = self.folder / "negative" / sample.name
                    negative.parent.mkdir(exist_ok=True)
                    self.assertEqual(drive("rewrite", source, negative, "--compression", 0,
                                           "--negative")[0], 0)
                    self.assertEqual(pydicom.dcmread(negative).PhotometricInterpretation,
                                     "MONOCHROME1")
                    for step, options in (("plain", ()), ("filter on", STEPS["filter on"])):
                        expected = self.picture(source, "--set", "negative=1", *options)
                        shown = self.picture(negative, *options).astype(int)
                        self.assertLessEqual(np.abs(shown - expected).max(), 1, step)
                        self.assertGreater(expected.std(), 5)

    def dcmtk(self, path, *options):
        out = self.folder / "dcmtk.pgm"
        run("dcmj2pnm", *options, path, out)
        return read_picture(out)

    def gdcm(self, path):
        """The values as GDCM gives them the usual way round."""
        upright, out = self.folder / "gdcm.dcm", self.folder / "gdcm.pgm"
        run("gdcmconv", "--photometric-interpretation", "MONOCHROME2", path, upright)
        run("gdcmimg", "-i", upright, "-o", out)
        kind, size, top, values = out.read_bytes().split(b"\n", 3)
        self.assertEqual((kind, top), (b"P5", b"65535"))
        return np.frombuffer(values, ">u2")


if __name__ == "__main__":
    unittest.main()
