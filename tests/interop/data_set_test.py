"""Data sets made by pydicom and DCMTK go through our reader and writer and back to both."""

import itertools
import json
import os
import re
import struct
import subprocess
import tempfile
import unittest
from pathlib import Path
from unittest import mock

import numpy as np
import pydicom
from pydicom.dataset import Dataset, FileMetaDataset
from pydicom.encaps import generate_pixel_data_frame

DRIVER = Path(os.environ["ODENTRA_BIN"]) / "odentra-driver"


def item_of(**attributes):
    item = Dataset()
    for keyword, value in attributes.items():
        setattr(item, keyword, value)
    return item


def every_vr():
    """One element of each VR that has a class, and the values whose written size differs."""
    data = item_of(
        RetrieveAETitle=["FIRST", "SECOND"], PatientAge="042Y", FrameIncrementPointer=[0x00181063],
        ImageType=["ORIGINAL", "PRIMARY", "", "X"], StudyDate="20240309",
        PixelSpacing=["0.0819", "1e-1"], AcquisitionDateTime="20240309123005.5+0100",
        SingleCollimationWidth=1 / 3, RecommendedDisplayFrameRateInFloat=12.5, InstanceNumber="-7",
        Manufacturer="Odd", ImageComments="two\r\nlines \\ here", PatientName="DOE^JANE^^^",
        OtherPatientNames=["A^B", "C^D^E^F^G"], StationName="ROOM 1", ReferencePixelX0=-70000,
        PixelIntensityRelationshipSign=-1, DerivationDescription="odd", StudyTime="123005.12",
        SOPInstanceUID="1.2.3", SimpleFrameList=[1, 0xFFFFFFFE], LUTDescriptor=[3, 258, 16],
        ICCProfile=b"\x01\x02\x03\x04", RedPaletteColorLookupTableData=b"\x01\x02\x03\x04",
        PatientID="", ReferencedStudySequence=[])
    data["LUTDescriptor"].VR = "US"
    data.add_new(0x00180060, "DS", "  70    ")
    data.add_new(0x00090010, "LO", "ANOTHER MAKER")
    data.add_new(0x00091001, "UN", b"\x01\x02\x03\x04")
    return data


def image():
    data = every_vr()
    inner = every_vr()
    inner.ReferencedImageSequence = [every_vr(), Dataset()]
    data.SourceImageSequence = [inner, item_of(Rows=3)]
    data.update(item_of(
        SOPClassUID="1.2.840.10008.5.1.4.1.1.7", SamplesPerPixel=1, Rows=61, Columns=67,
        PhotometricInterpretation="MONOCHROME2", BitsAllocated=16, BitsStored=16, HighBit=15,
        PixelRepresentation=0))
    data.add_new("PixelData", "OW", np.random.default_rng(1).bytes(61 * 67 * 2))
    return data


def values_of(data):
    """What a rewrite must keep: all but padding, empty sequences and group lengths."""
    values = {}
    for element in data:
        if element.tag.element == 0 or (element.VR == "SQ" and not element.value):
            continue
        if element.VR == "SQ":
            value = [values_of(item) for item in element.value]
        elif element.VR == "PN" and element.VM == 1:
            value = str(element.value).rstrip("^")
        else:
            value = element.value
        values[element.tag] = (element.VR, value)
    return values


def warnings_of(path):
    """DCMTK remarks on a sequence that it does not know; it has nothing else to say of ours."""
    return subprocess.run(["dcmdump", path], capture_output=True, check=True).stderr


def dump_of(path, *options):
    """What DCMTK shows of a file."""
    return subprocess.run(["dcmdump", *options, path], capture_output=True, check=True,
                          text=True).stdout


# Values of a known VR stored as UN: their little-endian bytes, and how DCMTK shows them.
UNKNOWN_VALUES = {
    0x00186012: ("US", struct.pack("<H", 772), "772"),
    0x0018602C: ("FD", struct.pack("<d", 123.456789), "123.456789"),
    0x00280009: ("AT", struct.pack("<HH", 0x0018, 0x1063), "(0018,1063)"),
    0x00281041: ("SS", struct.pack("<h", -300), "-300"),
    0x00281201: ("OW", struct.pack("<HH", 5, 7), "0005\\0007"),
}


def shown_values(dump):
    """Tag, VR and value of each element of `UNKNOWN_VALUES` in a dump of DCMTK or GDCM, in order;
    GDCM shows the VR of a UN element in brackets after UN."""
    tags = "|".join(f"{tag >> 16:04x},{tag & 0xFFFF:04x}" for tag in UNKNOWN_VALUES)
    return re.findall(rf"^ *\(({tags})\) (?:UN \()?([A-Z]{{2}})\)? (\S+)", dump, re.M | re.I)


def words_of(data):
    """The values of a data set, with OW values as the words they hold in its byte order."""
    values = values_of(data)
    order = "<" if data.is_little_endian else ">"
    for tag, (vr, value) in values.items():
        if vr == "OW":
            values[tag] = (vr, np.frombuffer(value, f"{order}u2").tolist())
    return values


class DataSetTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))

    def save(self, data, implicit=False):
        data.file_meta = FileMetaDataset()
        data.file_meta.TransferSyntaxUID = "1.2.840.10008.1.2" + ("" if implicit else ".1")
        data.file_meta.SourceApplicationEntityTitle = "AB  "
        data.is_implicit_VR, data.is_little_endian = implicit, True
        path = self.folder / "source.dcm"
        data.save_as(path, write_like_original=False)
        return path

    def convert(self, source, *command):
        target = self.folder / "converted.dcm"
        subprocess.run([*command, source, target], check=True)
        return target

    def run_driver(self, source, target):
        run = subprocess.run([DRIVER, "dataset", source, target], capture_output=True, timeout=60)
        status = json.loads(run.stdout)["status"]
        self.assertEqual(run.returncode, 1 if status else 0)
        return status

    def rewrite(self, source):
        """Gives the source and its rewritten form, which must be sound and stable."""
        first, second = self.folder / "first.dcm", self.folder / "second.dcm"
        self.assertEqual(self.run_driver(source, first), 0)
        self.assertEqual(warnings_of(first), warnings_of(source))
        self.assertEqual(self.run_driver(first, second), 0)
        # An empty sequence of undefined length first gets the length 0, and is dropped only then.
        if all(element.value for element in pydicom.dcmread(first).iterall() if element.VR == "SQ"):
            self.assertEqual(first.read_bytes(), second.read_bytes())
        return pydicom.dcmread(source), pydicom.dcmread(first)

    def assert_rewritten_alike(self, source):
        before, after = self.rewrite(source)
        self.assertEqual(values_of(after.file_meta), values_of(before.file_meta))
        self.assertEqual(values_of(after), values_of(before))

    def test_every_vr_survives_in_every_encoding(self):
        source = self.save(image())
        self.assert_rewritten_alike(source)
        for options in itertools.product(("+ti", "+te", "+tb"), ("+e", "-e"), ("+g", "-g")):
            with self.subTest(options=options):
                self.assert_rewritten_alike(self.convert(source, "dcmconv", *options))

    def test_values_longer_than_their_vr_allows_survive_whole(self):
        # Other readers keep such values whole, and so must a rewrite. A name's limit of 64
        # characters holds for each of its groups, so this one is sound.
        long_name = "Yamaguchi-Nakamura^Taroemon=" + "X" * 30 + "^" + "Y" * 20
        long_values = dict(
            ImagerPixelSpacing=["0.070000000000000007", "0.080000000000000002"],
            InstitutionName=("Zahnklinik " * 7)[:70], ImageType=["ORIGINAL", "ABCDEFGHIJKLMNOPQRS"],
            InstanceNumber="12345678901234", StudyTime="123005.123456789012",
            AcquisitionDateTime="20240309123005.1234567890123456+0100", SOPInstanceUID="1." * 35,
            SOPClassUID="1.2.840.10008.5.1.4.1.1.7", PatientName=long_name,
            PerformingPhysicianName=[long_name, "DOE^JOHN"])
        for implicit in (False, True):
            with self.subTest(implicit=implicit):
                source = self.save(item_of(**long_values), implicit)
                before, after = self.rewrite(source)
                self.assertEqual(values_of(after), values_of(before))
                # DCMTK's tag, length and number of values of each element after the meta group.
                counted = r"^\(((?!0002)\w{4},\w{4})\) .* # +(\d+), (\d+) "
                shown = [re.findall(counted, dump_of(path), re.M)
                         for path in (source, self.folder / "first.dcm")]
                self.assertEqual(shown[1], shown[0])
                self.assertIn(("0008,0080", "70", "1"), shown[1])
                self.assertIn(("0008,1050", "88", "2"), shown[1])

    def test_awkward_sequences_survive(self):
        for implicit, open_sequence, open_items in itertools.product((False, True), repeat=3):
            data = image()
            data.ReferencedImageSequence = [item_of(InstanceNumber=i) for i in range(101)]
            data.add_new(0x00091002, "SQ", [item_of(Rows=8, SourceImageSequence=[item_of(Rows=4)])])
            for element in data.iterall():
                if element.VR == "SQ":
                    element.is_undefined_length = open_sequence
                    for item in element.value:
                        item.is_undefined_length_sequence_item = open_items
            with self.subTest(implicit=implicit, sequence=open_sequence, items=open_items):
                self.assert_rewritten_alike(self.save(data, implicit))

    def test_unknown_values_are_little_endian_in_every_file(self):
        self.enterContext(mock.patch.object(pydicom.config, "replace_un_with_known_vr", False))
        expected = [(f"{tag >> 16:04x},{tag & 0xFFFF:04x}", vr, shown)
                    for tag, (vr, _, shown) in UNKNOWN_VALUES.items()] * 2
        for syntax in ("1.2.840.10008.1.2.1", "1.2.840.10008.1.2.2"):
            with self.subTest(syntax=syntax):
                item = Dataset()
                for tag, (_, little, _) in UNKNOWN_VALUES.items():
                    item.add_new(tag, "UN", little)
                data = item_of(SOPClassUID="1.2.840.10008.5.1.4.1.1.7", SOPInstanceUID="1.2.3",
                               AcquisitionContextSequence=[item])
                data.update(item)
                data.file_meta = FileMetaDataset()
                data.file_meta.TransferSyntaxUID = syntax
                data.is_implicit_VR, data.is_little_endian = False, syntax.endswith(".1")
                source, target = self.folder / "source.dcm", self.folder / "target.dcm"
                data.save_as(source, write_like_original=False)
                self.assertEqual(shown_values(dump_of(source, "+uc")), expected)

                self.assertEqual(self.run_driver(source, target), 0)
                self.assertEqual(pydicom.dcmread(target).file_meta.TransferSyntaxUID, syntax)
                self.assertEqual(shown_values(dump_of(target)), expected)
                gdcm = [shown_values(subprocess.run(["gdcmdump", path], capture_output=True,
                                                    check=True, text=True).stdout)
                        for path in (source, target)]
                self.assertEqual(gdcm[1], gdcm[0])
                self.assertEqual(len(gdcm[1]), len(expected))

    def test_every_vr_stored_as_unknown_is_read_as_its_own(self):
        self.enterContext(mock.patch.object(pydicom.config, "replace_un_with_known_vr", False))
        typed = self.folder / "typed.dcm"
        data = every_vr()
        data.SOPClassUID = "1.2.840.10008.5.1.4.1.1.7"
        data.file_meta = FileMetaDataset()
        data.file_meta.TransferSyntaxUID = "1.2.840.10008.1.2.1"
        data.is_implicit_VR, data.is_little_endian = False, True
        data.save_as(typed, write_like_original=False)
        raw = pydicom.dcmread(typed)
        # The little-endian bytes under the VR UN, which only the dictionary can give back.
        elements = [raw.get_item(tag) for tag in raw.keys()]
        unknowns = [(element.tag, element.value) for element in elements if element.VR != "SQ"]
        for syntax in ("1.2.840.10008.1.2.1", "1.2.840.10008.1.2.2"):
            with self.subTest(syntax=syntax):
                unknown = self.folder / "unknown.dcm"
                data = Dataset()
                for tag, value in unknowns:
                    data.add_new(tag, "UN", value)
                data.file_meta = FileMetaDataset(raw.file_meta)
                data.file_meta.TransferSyntaxUID = syntax
                data.is_implicit_VR, data.is_little_endian = False, syntax.endswith(".1")
                data.save_as(unknown, write_like_original=False)

                target = self.folder / "target.dcm"
                self.assertEqual(self.run_driver(unknown, target), 0)
                self.assertEqual(words_of(pydicom.dcmread(target)), words_of(raw))

    def test_fragments_become_one_frame(self):
        source = self.save(image())
        for offset_table in ("+ot", "-ot"):
            with self.subTest(offset_table=offset_table):
                compressed = self.convert(source, "dcmcjpeg", "+e1", "+fs", "1", offset_table)
                before, after = self.rewrite(compressed)
                frame = next(generate_pixel_data_frame(before.PixelData, 1))
                self.assertGreater(len(frame), 4096)
                self.assertEqual(list(generate_pixel_data_frame(after.PixelData)), [frame])

    def test_refused_files_give_their_status_and_no_output(self):
        target = self.folder / "target.dcm"
        source = self.save(image())
        self.assertEqual(self.run_driver(self.convert(source, "dcmcrle"), target), 7)
        self.assertEqual(self.run_driver(self.convert(source, "dcmconv", "+td"), target), 7)
        self.assertEqual(self.run_driver(self.convert(source, "dcmconv", "-F"), target), 2)
        self.assertEqual(self.run_driver(self.folder / "missing.dcm", target), 1)
        self.assertEqual(self.run_driver(source, self.folder / "missing" / "target.dcm"), 14)

        data = image()
        data.RetrieveURL = "http://example.org/"
        self.assertEqual(self.run_driver(self.save(data), target), 13)
        self.assertFalse(target.exists())
        self.assert_rewritten_alike(self.save(data, implicit=True))


if __name__ == "__main__":
    unittest.main()
