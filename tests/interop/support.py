"""What the tests of whole files share: files as other programs write them, and our driver."""

import json
import os
import subprocess
import tempfile
import unittest
from pathlib import Path

import numpy as np
from pydicom import uid
from pydicom.dataset import Dataset, FileMetaDataset

BIN = Path(os.environ["ODENTRA_BIN"])
SAMPLES = BIN.parent / "samples"

SOP_CLASSES = {
    ".dx": "1.2.840.10008.5.1.4.1.1.1.1",
    ".dxfp": "1.2.840.10008.5.1.4.1.1.1.1",
    ".io": "1.2.840.10008.5.1.4.1.1.1.3",
    ".iofp": "1.2.840.10008.5.1.4.1.1.1.3",
    ".nsq": "1.2.840.10008.5.1.4.1.1.1.3",
    ".pano": "1.2.840.10008.5.1.4.1.1.1.1",
    ".ceph": "1.2.840.10008.5.1.4.1.1.1.1",
    ".cr": "1.2.840.10008.5.1.4.1.1.1",
    ".crio": "1.2.840.10008.5.1.4.1.1.1",
    ".crpano": "1.2.840.10008.5.1.4.1.1.1",
    ".crceph": "1.2.840.10008.5.1.4.1.1.1",
    ".vl": "1.2.840.10008.5.1.4.1.1.77.1.4",
    ".sc": "1.2.840.10008.5.1.4.1.1.7",
}


def run(*command):
    return subprocess.run([str(part) for part in command], capture_output=True, check=True)


def waves(bits, colour=False):
    """A smooth picture of odd size that uses the whole range of levels."""
    y, x = np.mgrid[:45, :67]
    planes = [(1 + np.sin(x / 11 + y / 7 + c)) / 2 * (2**bits - 1) for c in range(3)]
    picture = np.dstack(planes) if colour else planes[0]
    return picture.astype(np.uint8 if bits == 8 else np.uint16)


def drive(*arguments, **options):
    """The driver's exit code and what it printed. Only a hang takes as long as the time-out."""
    command = [BIN / "odentra-driver", *map(str, arguments)]
    result = subprocess.run(command, capture_output=True, check=False, timeout=120, **options)
    # A sanitizer ends the program with 1 too, but before it has printed anything.
    return result.returncode, json.loads(result.stdout) if result.returncode != 2 else None


def read_picture(path):
    """A binary PGM or PPM file."""
    kind, size, _, pixels = path.read_bytes().split(b"\n", 3)
    width, height = map(int, size.split())
    shape = (height, width) if kind == b"P5" else (height, width, 3)
    return np.frombuffer(pixels, np.uint8).reshape(shape)


class FileTest(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.folder = Path(folder.name)

    def foreign(self, extension, pixels, bits, syntax=uid.ExplicitVRLittleEndian, **attributes):
        data = Dataset()
        data.file_meta = FileMetaDataset()
        data.file_meta.TransferSyntaxUID = syntax
        data.is_implicit_VR = syntax.is_implicit_VR
        data.is_little_endian = syntax.is_little_endian
        data.SOPClassUID = SOP_CLASSES[extension]
        data.SOPInstanceUID = "1.2.3.4.5"
        data.PatientName = "Mustermann^Erika"
        data.Rows, data.Columns = pixels.shape[:2]
        data.SamplesPerPixel = 3 if pixels.ndim == 3 else 1
        data.PhotometricInterpretation = "RGB" if pixels.ndim == 3 else "MONOCHROME2"
        if pixels.ndim == 3:
            data.PlanarConfiguration = 0
        data.BitsAllocated, data.BitsStored, data.HighBit = 8 * pixels.itemsize, bits, bits - 1
        data.PixelRepresentation = 0
        stored = pixels if syntax.is_little_endian else pixels.byteswap()
        # Encapsulated pixel data, which a caller gives in `attributes`, is OB.
        words = pixels.itemsize > 1 and not syntax.is_compressed
        data.add_new("PixelData", "OW" if words else "OB", stored.tobytes())
        data.AcquisitionDate = "20240309"  # our writer needs one to write the image again
        data.update(attributes)
        path = self.folder / f"foreign{extension}"
        data.save_as(path, write_like_original=False)
        return path

    def picture(self, path, *steps, **options):
        out = self.folder / "picture.pnm"
        self.assertEqual(drive("open", path, *steps, "--picture", out, **options)[0], 0)
        return read_picture(out)
