"""Other makers' signed grey images, Pixel Representation 1: read, shown and passed on as their
unsigned twins, whose values are 2^(bits - 1) higher."""

import unittest

import numpy as np
import pydicom
from pydicom import uid
from pydicom.dataset import Dataset

from support import FileTest, drive, read_picture, run, waves

STEPS = {"plain": (), "filter on": ("--set", "filterEnabled=1")}


def signed(values, bits):
    """The unsigned values as their signed twins, in two's complement of the sample's width."""
    kind = np.int8 if values.itemsize == 1 else np.int16
    return (values.astype(np.int32) - 2 ** (bits - 1)).astype(kind)


class SignedGrey(FileTest):
    def twins(self, extension, bits, syntax=uid.ExplicitVRLittleEndian, signed_only=None,
              **attributes):
        """The image of signed values and its unsigned twin, in folders of their own."""
        values = waves(bits)
        paths = []
        for name, pixels, representation in (("signed", signed(values, bits), 1),
                                              ("unsigned", values, 0)):
            extra = dict(attributes)
            if representation == 1:
                extra.update(signed_only or {})
            path = self.foreign(extension, pixels, bits, syntax, PixelRepresentation=representation,
                                **extra)
            folder = self.folder / name
            folder.mkdir(exist_ok=True)
            paths.append(path.rename(folder / path.name))
        return paths

    def pixels(self, path):
        out = self.folder / "pixels.raw"
        self.assertEqual(drive("open", path, "--pixels", out)[0], 0)
        return out.read_bytes()

    def assert_read_alike(self, signed_file, unsigned_file):
        self.assertEqual(self.pixels(signed_file), self.pixels(unsigned_file))
        for step, options in STEPS.items():
            with self.subTest(step=step):
                expected = self.picture(unsigned_file, *options).astype(int)
                shown = self.picture(signed_file, *options).astype(int)
                self.assertLessEqual(np.abs(shown - expected).max(), 1)
                self.assertGreater(expected.std(), 5)

    def test_signed_images_read_as_their_unsigned_twins(self):
        cases = [(extension, 12, {}) for extension in
                 (".cr", ".dx", ".pano", ".ceph", ".crpano", ".crceph")]
        cases += [(".dx", 8, {}), (".dx", 16, {}), (".cr", 16, {}), (".cr", 10, {}),
                  (".cr", 12, {"syntax": uid.ExplicitVRBigEndian}),
                  (".cr", 12, {"syntax": uid.ImplicitVRLittleEndian}),
                  (".cr", 12, {"PhotometricInterpretation": "MONOCHROME1"}),
                  (".dx", 12, {"PhotometricInterpretation": "MONOCHROME1"})]
        for extension, bits, attributes in cases:
            with self.subTest(extension, bits=bits, **{k: str(v) for k, v in attributes.items()}):
                self.assert_read_alike(*self.twins(extension, bits, **attributes))

    def test_a_window_moves_with_the_values(self):
        for extension in (".cr", ".dx"):
            for photometric in ("MONOCHROME2", "MONOCHROME1"):
                with self.subTest(extension, photometric=photometric):
                    self.assert_read_alike(*self.twins(
                        extension, 12, PhotometricInterpretation=photometric, WindowCenter=1748,
                        WindowWidth=1001, signed_only={"WindowCenter": -300}))

    def test_coded_signed_values_read_as_their_twin(self):
        # These tools code a 12-bit image at 16 bits: DCMTK the sign-extended words, GDCM signed
        # JPEG 2000.
        for tool in (("dcmcjpeg",), ("gdcmconv", "--jpeg"), ("gdcmconv", "--j2k")):
            with self.subTest(tool=tool):
                signed_file, unsigned_file = self.twins(".cr", 12)
                coded = self.folder / "coded.cr"
                run(*tool, signed_file, coded)
                self.assert_read_alike(coded, unsigned_file)

    def test_lossy_signed_values_are_limited_to_their_signed_range(self):
        signed_file = self.twins(".cr", 12)[0]
        coded, plain = self.folder / "coded.cr", self.folder / "plain.cr"
        run("gdcmconv", "--j2k", "--lossy", "-r", 10, signed_file, coded)
        run("gdcmconv", "--raw", coded, plain)
        words = np.frombuffer(pydicom.dcmread(plain).PixelData, np.int16)
        self.assertLess(words.min(), -2048, "a stream that overshoots the depth")
        self.assertGreater(words.max(), 2047)
        expected = np.clip(words, -2048, 2047) + 2048
        self.assertEqual(np.frombuffer(self.pixels(coded), np.uint16).tolist(), expected.tolist())

    def test_an_icon_follows_its_own_pixel_representation(self):
        values = waves(8)[:16, :24]
        for representation in (0, 1):
            with self.subTest(representation=representation):
                icon = Dataset()
                icon.Rows, icon.Columns = values.shape
                icon.SamplesPerPixel = 1
                icon.PhotometricInterpretation = "MONOCHROME2"
                icon.BitsAllocated, icon.BitsStored, icon.HighBit = 8, 8, 7
                icon.PixelRepresentation = representation
                icon.PixelData = (signed(values, 8) if representation else values).tobytes()
                signed_file = self.twins(".cr", 12, IconImageSequence=[icon])[0]
                out = self.folder / "icon.raw"
                self.assertEqual(drive("open", signed_file, "--mode", 2, "--pixels", out)[0], 0)
                self.assertEqual(out.read_bytes(), values.tobytes())

    def test_a_rewrite_is_the_unsigned_twin(self):
        # A scanned image writes no window of its own, so the template's would stay.
        extremes = {"SmallestImagePixelValue": -2048, "LargestImagePixelValue": 2047,
                    "SmallestPixelValueInSeries": -2048, "LargestPixelValueInSeries": 2047,
                    "PixelPaddingValue": -2048, "WindowCenter": -300, "WindowWidth": 1001}
        for extension in (".cr", ".sc"):
            with self.subTest(extension):
                signed_file, unsigned_file = self.twins(extension, 12, signed_only=extremes)
                self.assertEqual(pydicom.dcmread(signed_file)["SmallestImagePixelValue"].VR, "SS")
                rewritten = self.folder / f"rewritten{extension}"
                self.assertEqual(
                    drive("rewrite", signed_file, rewritten, "--compression", 0)[0], 0)
                data = pydicom.dcmread(rewritten)
                self.assertEqual(data.PixelRepresentation, 0)
                self.assertEqual(data.pixel_array.tolist(), waves(12).tolist())
                self.assertEqual([keyword for keyword in extremes if keyword in data], [])
                self.assertEqual(self.dcmtk(rewritten).tolist(),
                                 self.dcmtk(unsigned_file).tolist())

    def dcmtk(self, path):
        out = self.folder / "dcmtk.pgm"
        run("dcmj2pnm", path, out)
        return read_picture(out)


if __name__ == "__main__":
    unittest.main()
