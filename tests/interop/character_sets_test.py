"""Texts in the character sets of other makers' files, against pydicom and DCMTK: as they are shown,
and as a rewrite stores them."""

import re
import shutil
import subprocess
import unittest
from pathlib import Path

import pydicom
from pydicom.dataset import Dataset

from support import BIN, FileTest, drive, run, waves

CHARSET_FILES = Path(pydicom.__file__).parent / "data" / "charset_files"
EXAMPLES = ("chrFren", "chrFrenMulti", "chrGerm", "chrGreek", "chrRuss", "chrArab", "chrHbrw",
            "chrH31", "chrH32", "chrI2", "chrX1", "chrX2")
NAME_FIELDS = ("patientFamilyName", "patientGivenName", "patientMiddleName", "patientNamePrefix",
               "patientNameSuffix")
RADIOGRAPHS = {
    "ISO_IR 192": ("Müller^Jürgen", "Zahnklinik Köln", "Röntgen"),
    "ISO_IR 101": ("Dvořák^Antonín", "Klinika Plzeň", "Snímek čelisti"),
}
# Texts that the record does not hold; a rewrite carries them over from the template.
CARRIED = {"SeriesDescription": "0008,103e", "PatientComments": "0010,4000"}
SHOWN = {"PatientName": "0010,0010", "InstitutionName": "0008,0080",
         "StudyDescription": "0008,1030"}


def in_code_page(text):
    """The text as code page 1252 holds it: each character that the code page lacks as one "?"."""
    return text.encode("cp1252", errors="replace").decode("cp1252")


def escape_shown(text):
    """The text in the code page, each ESC that begins no escape sequence as one "?"."""
    return in_code_page(text.replace("\x1b", "?"))


def first_group(name):
    """The components of the first group of a name that is not empty, as pydicom reads it."""
    group = next((group for group in name.components if group.strip("^ ")), "")
    return (group.split("^") + [""] * 5)[:5]


def texts_in_utf8(path):
    """The texts of the top level as DCMTK converts them to UTF-8."""
    dump = run("dcmdump", "+U8", "+L", path).stdout.decode()
    tags = {**SHOWN, **CARRIED}
    return {keyword: re.search(rf"^\({tag}\) \w\w \[(.*)\]", dump, re.M | re.I).group(1)
            for keyword, tag in tags.items()}


class CharacterSets(FileTest):
    def rewrite(self, source):
        target = self.folder / f"ours{source.suffix}"
        self.assertEqual(drive("rewrite", source, target, "--compression", 0)[1], {"status": 0})
        return target

    def record(self, path):
        code, result = drive("open", path)
        self.assertEqual(code, 0)
        return result["records"][0]

    def test_examples_show_and_keep_the_first_group_of_their_names(self):
        for example in EXAMPLES:
            with self.subTest(example=example):
                source = self.folder / f"{example}.sc"
                shutil.copy(CHARSET_FILES / f"{example}.dcm", source)
                name = pydicom.dcmread(source).PatientName
                expected = [in_code_page(component) for component in first_group(name)]
                record = self.record(source)
                self.assertEqual([record[field] for field in NAME_FIELDS], expected)

                ours = pydicom.dcmread(self.rewrite(source))
                self.assertEqual(ours.SpecificCharacterSet, "ISO_IR 100")
                self.assertEqual(str(ours.PatientName), "^".join(expected).rstrip("^"))

    def radiograph(self, extension, character_set):
        name, institution, description = RADIOGRAPHS[character_set]
        own = Dataset()
        own.SpecificCharacterSet = "ISO_IR 101"
        own.CodeValue, own.CodeMeaning = "X1", "Snímek čelisti"
        inherited = Dataset()
        inherited.CodeValue, inherited.CodeMeaning = "X2", description
        colour = extension == ".vl"
        bits = 8 if extension in (".sc", ".vl") else 12
        return self.foreign(extension, waves(bits, colour), bits,
                            SpecificCharacterSet=character_set, PatientName=name,
                            InstitutionName=institution, StudyDescription=description,
                            SeriesDescription=description,
                            PatientComments=f"{institution}: {description}",
                            ProcedureCodeSequence=[own, inherited])

    def test_radiographs_in_other_sets_show_and_store_the_code_page(self):
        for extension in (".dx", ".cr", ".pano", ".sc", ".vl"):
            for character_set, (name, institution, description) in RADIOGRAPHS.items():
                with self.subTest(extension=extension, character_set=character_set):
                    source = self.radiograph(extension, character_set)
                    family, given = in_code_page(name).split("^")
                    record = self.record(source)
                    self.assertEqual(
                        [record[field] for field in ("patientFamilyName", "patientGivenName",
                                                     "institutionName", "studyDescription")],
                        [family, given, in_code_page(institution), in_code_page(description)])

                    target = self.rewrite(source)
                    ours = pydicom.dcmread(target)
                    self.assertEqual(ours.SpecificCharacterSet, "ISO_IR 100")
                    expected = {"PatientName": name, "InstitutionName": institution,
                                "StudyDescription": description, "SeriesDescription": description,
                                "PatientComments": f"{institution}: {description}"}
                    expected = {key: in_code_page(text) for key, text in expected.items()}
                    read = {key: str(ours.get(key)) for key in expected}
                    self.assertEqual(read, expected)
                    self.assertEqual(texts_in_utf8(target), expected)

                    # The item with a set of its own keeps it and its bytes; the other one
                    # takes the code page of the file.
                    own, inherited = ours.ProcedureCodeSequence
                    self.assertEqual(own.SpecificCharacterSet, "ISO_IR 101")
                    self.assertEqual(own.CodeMeaning, "Snímek čelisti")
                    self.assertIn("Snímek čelisti".encode("iso8859_2"), target.read_bytes())
                    self.assertNotIn("SpecificCharacterSet", inherited)
                    self.assertEqual(inherited.CodeMeaning, in_code_page(description))

    def test_a_name_of_ideographs_alone_is_a_question_mark_for_each(self):
        source = self.foreign(".dx", waves(12), 12, SpecificCharacterSet="ISO_IR 192",
                              PatientName="=山田^太郎")
        record = self.record(source)
        self.assertEqual((record["patientFamilyName"], record["patientGivenName"]), ("??", "??"))

    def test_names_in_groups_keep_every_component_of_each_group(self):
        # Each group has its five components, so the name has more carets than one group.
        name = "^^^^=山田^太郎^^^=やまだ^たろう^^^"
        source = self.foreign(".dx", waves(12), 12, SpecificCharacterSet="ISO_IR 192",
                              PatientName=name, OperatorsName=name)
        groups = pydicom.dcmread(source).PatientName
        expected = [in_code_page(component) for component in first_group(groups)]
        self.assertEqual(expected, ["??", "??", "", "", ""])
        record = self.record(source)
        self.assertEqual([record[field] for field in NAME_FIELDS], expected)

        ours = pydicom.dcmread(self.rewrite(source))
        self.assertEqual(str(ours.OperatorsName), in_code_page(str(groups)).rstrip("^"))

    def test_a_stray_escape_leaves_the_separator_after_it(self):
        # The ESC begins no escape sequence: it is one "?", and the separators part the name and
        # the values as pydicom parts them.
        stray = {"PatientName": b"Yamada\x1b^Tarou", "OperatorsName": b"Yamada\x1b^Tarou",
                 "InstitutionName": b"First\x1b\\Second", "SeriesDescription": b"First\x1b\\Second"}
        for character_set in ("\\ISO 2022 IR 87", "ISO 2022 IR 101", "ISO_IR 101"):
            with self.subTest(character_set=character_set):
                source = self.foreign(".dx", waves(12), 12, SpecificCharacterSet=character_set,
                                      **stray)
                theirs = pydicom.dcmread(source)
                family, given = map(escape_shown, first_group(theirs.PatientName)[:2])
                institution, second = map(escape_shown, theirs.InstitutionName)
                self.assertEqual((family, given, institution, second),
                                 ("Yamada?", "Tarou", "First?", "Second"))
                record = self.record(source)
                self.assertEqual((record["patientFamilyName"], record["patientGivenName"],
                                  record["institutionName"]), (family, given, institution))

                target = self.rewrite(source)
                ours = pydicom.dcmread(target)
                self.assertEqual(ours.SpecificCharacterSet, "ISO_IR 100")
                self.assertEqual((str(ours.PatientName), str(ours.OperatorsName),
                                  ours.InstitutionName, list(ours.SeriesDescription)),
                                 ("Yamada?^Tarou", "Yamada?^Tarou", "First?", ["First?", "Second"]))
                dump = run("dcmdump", "+U8", target).stdout.decode()
                self.assertIn("(0008,103e) LO [First?\\Second]", dump)

    def test_the_code_page_reads_and_writes_as_it_stands(self):
        stored = b"\x8aafr\xe1nek^Ji\x9a\xed"
        for declared in ({"SpecificCharacterSet": "ISO_IR 100"}, {}):
            with self.subTest(declared=declared):
                source = self.foreign(".dx", waves(12), 12, PatientName=stored, **declared)
                self.assertIn(stored, source.read_bytes())
                record = self.record(source)
                self.assertEqual((record["patientFamilyName"], record["patientGivenName"]),
                                 ("Šafránek", "Jiší"))
                target = self.rewrite(source)
                self.assertIn(stored, target.read_bytes())
                self.assertEqual(pydicom.dcmread(target).SpecificCharacterSet, "ISO_IR 100")


if __name__ == "__main__":
    unittest.main()
