"""Files of the kinds that have broken other readers. Each ends in a status, never in a signal."""

import struct
import unittest

import pydicom
from numpy.testing import assert_array_equal
from pydicom.encaps import encapsulate

from support import FileTest, drive, waves

UNDEFINED = 0xFFFFFFFF
ROWS = b"\x28\x00\x10\x00US"
PIXEL_DATA = b"\xe0\x7f\x10\x00OW\x00\x00"


def sequence(length):
    return struct.pack("<HH2sHI", 0x0008, 0x1140, b"SQ", 0, length)


def item(length):
    return struct.pack("<HHI", 0xFFFE, 0xE000, length)


class HostileFiles(FileTest):
    def plain(self, **attributes):
        return self.foreign(".dx", waves(12), 12, **attributes)

    def patched(self, old, new):
        path = self.plain()
        content = path.read_bytes()
        self.assertIn(old, content)
        path.write_bytes(content.replace(old, new, 1))
        return path

    def compressed(self, mode, **attributes):
        path = self.plain()
        self.assertEqual(drive("rewrite", path, path, "--compression", mode)[0], 0)
        data = pydicom.dcmread(path)
        data.update(attributes)
        data.save_as(path)
        return path

    def palette(self, entries, size):
        path = self.foreign(".sc", waves(8), 8, PhotometricInterpretation="PALETTE COLOR")
        data = pydicom.dcmread(path)
        for colour in range(3):
            data.add_new((0x0028, 0x1101 + colour), "US", [entries, 0, 16])
            data.add_new((0x0028, 0x1201 + colour), "OW", bytes(size))
        data.save_as(path)
        return path

    def written(self, name, content):
        (self.folder / name).write_bytes(content)
        return self.folder / name

    def test_damage_is_refused_with_a_status(self):
        looping_tiff = b"II*\0" + struct.pack("<IHHHIII", 8, 1, 254, 4, 1, 2, 8)
        laughs = "".join(f'<!ENTITY e{i} "{f"&e{i - 1};" * 10}">' for i in range(1, 12))
        cases = {
            "length beyond the file": lambda: self.patched(
                PIXEL_DATA + struct.pack("<I", 6030), PIXEL_DATA + struct.pack("<I", 0x7FFFFFF0)),
            "deep nesting": lambda: self.patched(
                ROWS, (sequence(UNDEFINED) + item(UNDEFINED)) * 100_000 + ROWS),
            "missing delimiters": lambda: self.patched(
                ROWS, sequence(UNDEFINED) + item(UNDEFINED) + ROWS),
            "rows as text": lambda: self.patched(ROWS, ROWS[:4] + b"LO"),
            "high bit above the allocated bits": lambda: self.plain(HighBit=40),
            "fewer pixels than declared": lambda: self.plain(Rows=46),
            "huge size in a tiny file": lambda: self.plain(Rows=65535, Columns=65535),
            "huge size over a tiny stream": lambda: self.compressed(5, Rows=30000, Columns=30000),
            "JPEG of another size": lambda: self.compressed(3, Columns=66),
            "JPEG 2000 of another size": lambda: self.compressed(5, Rows=44),
            "tiny fragment": lambda: self.compressed(3, PixelData=encapsulate([b"\xff\xd8"])),
            "short palette": lambda: self.palette(256, 8),
            "TIFF directory loop": lambda: self.written("F1.TIF", looping_tiff),
            "XML entities": lambda: self.written("F1.fms", (
                f'<!DOCTYPE FMS_DATA [<!ENTITY e0 "x">{laughs}'
                '<!ENTITY f SYSTEM "/etc/passwd">]><FMS_DATA>&e11;&f;</FMS_DATA>').encode()),
        }
        for name, make in cases.items():
            with self.subTest(name):
                code, report = drive("open", make(), "--picture", self.folder / "out")
                self.assertEqual((code, report["records"]), (1, []))
                self.assertNotEqual(report["status"], 0)

    def test_harmless_oddities_give_the_right_picture(self):
        expected = self.picture(self.plain())
        assert_array_equal(self.picture(self.plain(ImagerPixelSpacing=[0, 0])), expected)
        duplicate = ROWS + struct.pack("<HH", 2, 45)
        assert_array_equal(self.picture(self.patched(ROWS, duplicate + ROWS)), expected)


if __name__ == "__main__":
    unittest.main()
