"""8-bit grey images in implicit VR, which has no OB: written again as Bits Allocated 8 over an OW
of their bytes, as other programs read them."""

import unittest

import pydicom
from pydicom import uid
from pydicom.dataset import Dataset

from support import FileTest, drive, read_picture, run, waves

TYPES = (".pano", ".sc", ".dx", ".crio", ".cr")
PREVIEW = 2


def grey_icon(photometric):
    """A thumbnail of an odd pixel count, so that its bytes need padding."""
    values = waves(8)[:7, :9]
    icon = Dataset()
    icon.Rows, icon.Columns = values.shape
    icon.SamplesPerPixel = 1
    icon.PhotometricInterpretation = photometric
    icon.BitsAllocated, icon.BitsStored, icon.HighBit = 8, 8, 7
    icon.PixelRepresentation = 0
    icon.PixelData = values.tobytes() + b"\0"
    return icon


class EightBitGreyInImplicitVr(FileTest):
    def pixels(self, path, *options):
        out = self.folder / "pixels.raw"
        self.assertEqual(drive("open", path, *options, "--pixels", out)[0], 0)
        return out.read_bytes()

    def assert_eight_bits_in_a_padded_value(self, data, count):
        self.assertEqual((data.BitsAllocated, data.BitsStored, data.HighBit), (8, 8, 7))
        self.assertEqual(len(data.PixelData), count + count % 2)

    def assert_dcmtk_shows(self, path, data):
        for command in (["dcmdump", path], ["dcmj2pnm", path, self.folder / "dcmtk.pgm"]):
            self.assertEqual(run(*command).stderr.decode(), "")
        # Without a window DCMTK maps the 8 bits as they are.
        shown = data.pixel_array if data.PhotometricInterpretation == "MONOCHROME2" \
            else 255 - data.pixel_array
        self.assertEqual(read_picture(self.folder / "dcmtk.pgm").tolist(), shown.tolist())

    def assert_gdcm_takes(self, path, expected):
        run("gdcminfo", path)
        plain = self.folder / f"gdcm{path.suffix}"
        run("gdcmconv", "--raw", path, plain)
        self.assertEqual(pydicom.dcmread(plain).pixel_array.tobytes(), expected)

    def assert_icon_is_read_alike(self, data, path, expected):
        icon = data.IconImageSequence[0]
        self.assert_eight_bits_in_a_padded_value(icon, len(expected))
        icon.file_meta = data.file_meta
        self.assertEqual(icon.pixel_array.tobytes(), expected)
        self.assertEqual(self.pixels(path, "--mode", PREVIEW), expected)

    def test_a_rewrite_is_read_alike_by_other_programs(self):
        for extension in TYPES:
            for photometric in ("MONOCHROME2", "MONOCHROME1"):
                with self.subTest(extension, photometric=photometric):
                    template = self.foreign(extension, waves(8), 8, uid.ImplicitVRLittleEndian,
                                            PhotometricInterpretation=photometric,
                                            IconImageSequence=[grey_icon(photometric)])
                    expected = self.pixels(template)
                    rewritten = self.folder / f"rewritten{extension}"
                    self.assertEqual(drive("rewrite", template, rewritten, "--compression", 0),
                                     (0, {"status": 0}))

                    data = pydicom.dcmread(rewritten)
                    self.assertTrue(data.file_meta.TransferSyntaxUID.is_implicit_VR)
                    self.assert_eight_bits_in_a_padded_value(data, len(expected))
                    self.assertEqual(data.pixel_array.tobytes(), expected)
                    self.assert_dcmtk_shows(rewritten, data)
                    self.assert_gdcm_takes(rewritten, expected)
                    self.assertEqual(self.pixels(rewritten), expected)
                    icon = self.pixels(template, "--mode", PREVIEW)
                    self.assert_icon_is_read_alike(data, rewritten, icon)


if __name__ == "__main__":
    unittest.main()
