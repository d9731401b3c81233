"""Native files against pydicom, DCMTK, GDCM and dicom3tools, in both directions."""

import itertools
import json
import re
import struct
import subprocess
import unittest

import numpy as np
import pydicom
from pydicom import uid

from support import BIN, SAMPLES, FileTest, drive, read_picture, run, waves

PLAIN_SYNTAXES = (uid.ImplicitVRLittleEndian, uid.ExplicitVRLittleEndian, uid.ExplicitVRBigEndian)
SYNTAX_OF_MODE = {
    0: "1.2.840.10008.1.2.1",
    2: "1.2.840.10008.1.2.4.51",
    3: "1.2.840.10008.1.2.4.70",
    4: "1.2.840.10008.1.2.4.91",
    5: "1.2.840.10008.1.2.4.90",
}
# Where the format departs from the standard; the family's other programs expect it so.
FORMAT_ODDITIES = "|".join(
    (
        "0x0009,0x1105",  # a decimal string with several dots
        "Contribution Description",  # padded with a zero byte
        "dataset contains invalid data values",  # the summary of those two
        "PerformingPhysicianIdentificationSequence",  # always there and empty
        "LookupTableData",  # 16-bit entries that use only the image's depth
        "Element=<Laterality>",  # left out of scanned images and plates
    )
)


def decoded(path):
    """The pixels of a file as the independent tools see them."""
    data = pydicom.dcmread(path)
    syntax = data.file_meta.TransferSyntaxUID
    if syntax.is_compressed:
        plain = path.with_suffix(".plain")
        if syntax == SYNTAX_OF_MODE[2]:
            run("dcmdjpeg", path, plain)
        else:
            run("gdcmconv", "--raw", path, plain)
        data = pydicom.dcmread(plain)
    return data.pixel_array


def stream_of(path):
    """The encapsulated stream of a file's one frame, without the padding of its last fragment."""
    data = pydicom.dcmread(path)
    return next(pydicom.encaps.generate_pixel_data_frame(data.PixelData)).rstrip(b"\0")


def box(kind, content):
    return struct.pack(">I", 8 + len(content)) + kind + content


def wrapped_in_jp2(codestream, pixels, bits):
    """A JP2 file around a codestream, with the boxes of the files that were written so."""
    samples = 3 if pixels.ndim == 3 else 1
    image = struct.pack(">IIHBBBB", *pixels.shape[:2], samples, bits - 1, 7, 0, 0)
    colour = struct.pack(">BBBI", 1, 0, 0, 16 if samples == 3 else 17)  # sRGB or grey
    signature = box(b"jP  ", b"\r\n\x87\n") + box(b"ftyp", b"jp2 \0\0\0\0jp2 ")
    header = box(b"jp2h", box(b"ihdr", image) + box(b"colr", colour))
    return signature + header + box(b"jp2c", codestream)


class NativeFiles(FileTest):
    def rewrite(self, source, mode=0):
        target = self.folder / f"ours{source.suffix}"
        command = [BIN / "odentra-driver", "rewrite", source, target, "--compression", str(mode)]
        result = subprocess.run(command, capture_output=True, check=False)
        self.assertEqual(json.loads(result.stdout), {"status": 0}, result.stderr)
        return target

    def test_plain_foreign_pixels_survive_in_every_syntax_and_depth(self):
        cases = [(".dx", bits) for bits in (8, 10, 12, 14, 16)] + [(".cr", 12), (".sc", 8)]
        for syntax in PLAIN_SYNTAXES:
            for extension, bits in cases:
                with self.subTest(syntax=syntax.name, extension=extension, bits=bits):
                    pixels = waves(bits)
                    source = self.foreign(extension, pixels, bits, syntax)
                    ours = pydicom.dcmread(self.rewrite(source))
                    self.assertEqual(ours.file_meta.TransferSyntaxUID, syntax)
                    self.assertEqual(ours.PatientName.family_name, "Mustermann")
                    np.testing.assert_array_equal(ours.pixel_array, pixels)

    def test_dates_written_with_points_are_read_as_eight_digits(self):
        dates = ("StudyDate", "SeriesDate", "AcquisitionDate", "ContentDate", "PatientBirthDate")
        data = pydicom.dcmread(SAMPLES / "intraoral.io")
        for keyword in dates:
            data[keyword].value = "1997.04.24"
        dotted = self.folder / "dotted.io"
        data.save_as(dotted)
        record = drive("open", dotted)[1]["records"][0]
        keys = [keyword[0].lower() + keyword[1:] for keyword in dates]
        self.assertEqual({key: record[key] for key in keys}, dict.fromkeys(keys, "19970424"))

        rewritten = self.folder / "rewritten.io"
        run(BIN / "odentra-driver", "dataset", dotted, rewritten)
        data = pydicom.dcmread(rewritten)
        self.assertEqual({keyword: data[keyword].value for keyword in dates},
                         dict.fromkeys(dates, "19970424"))

    def test_decimals_longer_than_sixteen_characters_give_their_whole_numbers(self):
        # Writers that print binary floating-point numbers in full write such spacings.
        spacings = (
            ("0.139999985694885", "0.139999985694885"),
            ("0.070000000000000007", "0.080000000000000002"),
            ("8.0000000000000002e-02", "7.0000000000000007e-02"),
        )
        kinds = (".dx", ".io", ".pano", ".cr")
        for extension, (rows, columns) in itertools.product(kinds, spacings):
            with self.subTest(extension=extension, spacing=(rows, columns)):
                spacing = pydicom.DataElement(0x00181164, "DS", f"{rows}\\{columns}")
                source = self.foreign(extension, waves(12), 12)
                data = pydicom.dcmread(source)
                data["ImagerPixelSpacing"] = spacing
                data.save_as(source)
                record = drive("open", source)[1]["records"][0]
                self.assertAlmostEqual(record["pixelSizeX"], float(columns), delta=1e-6)
                self.assertAlmostEqual(record["pixelSizeY"], float(rows), delta=1e-6)

    def test_texts_too_long_for_their_vr_are_taken_as_they_always_were(self):
        # The record takes as many characters as the program itself would write.
        name = ("Zahnklinik " * 7)[:70]
        source = self.foreign(".dx", waves(12), 12, InstanceNumber="12345678901234",
                              InstitutionName=name)
        record = drive("open", source)[1]["records"][0]
        self.assertEqual((record["instanceNumber"], record["institutionName"]),
                         ("123456789012", name[:64]))
        ours = pydicom.dcmread(self.rewrite(source))
        self.assertEqual((ours.InstanceNumber, ours.InstitutionName), (123456789012, name[:64]))

    def test_planar_colour_and_palettes_become_interleaved_rgb(self):
        pixels = waves(8, colour=True)
        planes = pixels.transpose(2, 0, 1).tobytes()
        planar = self.foreign(".vl", pixels, 8, PlanarConfiguration=1, PixelData=planes)
        np.testing.assert_array_equal(decoded(self.rewrite(planar)), pixels)

        indices = waves(8)
        table = np.random.default_rng(1).integers(0, 65536, (256, 3), dtype=np.uint16)
        palette = {"PhotometricInterpretation": "PALETTE COLOR"}
        for column, name in enumerate(("Red", "Green", "Blue")):
            palette[f"{name}PaletteColorLookupTableDescriptor"] = [256, 0, 16]
            palette[f"{name}PaletteColorLookupTableData"] = table[:, column].tobytes()
        ours = self.rewrite(self.foreign(".sc", indices, 8, **palette))
        np.testing.assert_array_equal(decoded(ours), table[indices] >> 8)

    def test_foreign_compression_decodes_as_its_own_tools_do(self):
        # These tools code grey of 10 to 14 bits at the precision of its words, 16.
        lossless = (("dcmcjpeg", "+e1"), ("gdcmconv", "--jpeg"), ("gdcmconv", "--j2k"))
        kinds = ((8, False), (10, False), (12, False), (14, False), (16, False), (8, True))
        cases = [(tool, *kind) for tool in lossless for kind in kinds]
        cases += [(("dcmcjpeg", "+ee"), 12, False), (("dcmcjpeg", "+eb", "+cr"), 8, True)]
        cases += [(("gdcmconv", "--j2k", "--lossy"), 12, False)]
        for tool, bits, colour in cases:
            with self.subTest(tool=tool, bits=bits, colour=colour):
                pixels = waves(bits, colour)
                plain = self.foreign(".vl" if colour else ".dx", pixels, bits)
                packed = plain.with_stem("packed")
                run(*tool, plain, packed)
                if tool not in lossless:
                    reader = ("dcmdjpeg",) if tool[0] == "dcmcjpeg" else ("gdcmconv", "--raw")
                    run(*reader, packed, plain)
                    # Lossy coding at 16 bits overshoots the top level, which we keep to.
                    pixels = np.minimum(pydicom.dcmread(plain).pixel_array, 2**bits - 1)
                np.testing.assert_array_equal(decoded(self.rewrite(packed)), pixels)

    def test_lossy_jpeg_at_16_bits_is_refused_as_dcmtk_refuses_it(self):
        # The DCT processes end at 12 bits, yet GDCM codes grey of 10 to 14 bits lossily at 16, into
        # noise.
        for bits in (12, 14):
            with self.subTest(bits=bits):
                plain = self.foreign(".dx", waves(bits), bits)
                packed = plain.with_stem("packed")
                run("gdcmconv", "--jpeg", "--lossy", "-q", 90, plain, packed)
                command = ["dcmdjpeg", packed, self.folder / "plain.dcm"]
                self.assertEqual(subprocess.run(command, capture_output=True).returncode, 1)
                self.assertEqual(drive("open", packed)[0], 1)

    def test_our_compression_is_read_by_other_tools(self):
        for bits, colour in ((8, False), (10, False), (12, False), (16, False), (8, True)):
            pixels = waves(bits, colour)
            source = self.foreign(".vl" if colour else ".dx", pixels, bits)
            for mode in (2, 3, 4, 5):
                with self.subTest(bits=bits, colour=colour, mode=mode):
                    ours = self.rewrite(source, mode)
                    written = 3 if (bits, mode) == (16, 2) else mode
                    data = pydicom.dcmread(ours)
                    self.assertEqual(data.file_meta.TransferSyntaxUID, SYNTAX_OF_MODE[written])
                    lossy = written in (2, 4)
                    self.assertEqual(data.LossyImageCompression, "01" if lossy else "00")
                    error = np.abs(decoded(ours).astype(int) - pixels).mean()
                    self.assertLessEqual(error, 0.05 * 2**bits if lossy else 0)

    def with_stream(self, path, stream):
        """The file with another stream in its pixel data, as a file written before would hold."""
        data = pydicom.dcmread(path)
        data.PixelData = pydicom.encaps.encapsulate([stream])
        before = path.with_stem("before")
        data.save_as(before)
        return before

    def our_pixels(self, path, like):
        raw = self.folder / "pixels.raw"
        self.assertEqual(drive("open", path, "--pixels", raw)[0], 0)
        return np.frombuffer(raw.read_bytes(), like.dtype).reshape(like.shape)

    def test_lossy_colour_is_stored_as_the_rgb_that_its_label_says(self):
        pixels = waves(8, colour=True)
        source = self.foreign(".vl", pixels, 8)
        ours = self.rewrite(source, 2)
        # Colour as it is, and an Adobe marker that says so: no transform, no subsampling.
        picture = self.folder / "source.ppm"
        picture.write_bytes(b"P6\n%d %d\n255\n" % pixels.shape[1::-1] + pixels.tobytes())
        cjpeg = run("cjpeg", "-rgb", "-quality", 90, "-baseline", picture).stdout
        self.assertEqual(stream_of(ours), cjpeg)
        for reader in (("dcmdjpeg",), ("gdcmconv", "--raw"), None):
            with self.subTest(reader=reader):
                if reader:
                    run(*reader, ours, self.folder / "plain.dcm")
                    seen = pydicom.dcmread(self.folder / "plain.dcm").pixel_array
                else:
                    seen = self.our_pixels(ours, pixels)
                self.assertLess(np.sqrt(np.mean((seen.astype(float) - pixels) ** 2)), 6)

        # Files written before hold a JFIF stream in subsampled YCbCr: the bytes of cjpeg's defaults.
        jfif = run("cjpeg", "-quality", 90, "-baseline", picture).stdout
        (self.folder / "before.jpg").write_bytes(jfif)
        run("djpeg", "-outfile", self.folder / "djpeg.ppm", self.folder / "before.jpg")
        before = self.with_stream(ours, jfif)
        np.testing.assert_array_equal(
            self.our_pixels(before, pixels), read_picture(self.folder / "djpeg.ppm")
        )

    def test_jpeg2000_holds_a_bare_codestream_and_reads_the_wrapped_one(self):
        for bits, colour in ((8, False), (12, False), (16, False), (8, True)):
            pixels = waves(bits, colour)
            source = self.foreign(".vl" if colour else ".dx", pixels, bits)
            for mode in (4, 5):
                with self.subTest(bits=bits, colour=colour, mode=mode):
                    ours = self.rewrite(source, mode)
                    codestream = stream_of(ours)
                    self.assertEqual(codestream[:4], b"\xff\x4f\xff\x51")
                    seen = self.our_pixels(ours, pixels)
                    np.testing.assert_array_equal(decoded(ours), seen)
                    if mode == 5:
                        np.testing.assert_array_equal(seen, pixels)
                    before = self.with_stream(ours, wrapped_in_jp2(codestream, pixels, bits))
                    np.testing.assert_array_equal(self.our_pixels(before, pixels), seen)

    def test_jpeg2000_of_fewer_bits_than_stored_reads_as_gdcm_decodes(self):
        # Other writers code grey at the bits that its samples use, signed when the image is.
        cases = [(extension, 12, 10) for extension in (".dx", ".io", ".cr")]
        cases += [(".dx", 16, 8), (".dx", 14, 12), (".dx", 8, 6)]
        for (extension, bits, precision), signed in itertools.product(cases, (False, True)):
            with self.subTest(extension=extension, bits=bits, precision=precision, signed=signed):
                levels = waves(precision).astype(int) - (2 ** (precision - 1) if signed else 0)
                kind = ("<i" if signed else "<u") + ("2" if precision > 8 else "1")
                raw, coded = self.folder / "levels.rawl", self.folder / "levels.j2k"
                raw.write_bytes(levels.astype(kind).tobytes())
                shape = f"{levels.shape[1]},{levels.shape[0]},1,{precision},{'us'[signed]}"
                run("opj_compress", "-i", raw, "-o", coded, "-F", shape)
                stream = coded.read_bytes()
                self.assertEqual(stream[42], precision - 1 + 128 * signed)  # the component's Ssiz
                stored = np.zeros(levels.shape, np.uint8 if bits == 8 else np.uint16)
                path = self.foreign(extension, stored, bits, uid.JPEG2000Lossless,
                                    PixelRepresentation=int(signed),
                                    PixelData=pydicom.encaps.encapsulate([stream]))
                np.testing.assert_array_equal(decoded(path), levels)
                # Ours are in the unsigned sense, and in the words of the file's depth.
                ours = self.our_pixels(path, stored).astype(int)
                np.testing.assert_array_equal(ours, levels + (2 ** (bits - 1) if signed else 0))

    def test_lossy_jpeg2000_aims_at_its_rate_in_thousandths(self):
        # Quality 90 aims at 0.091 of the raw size. On this picture a ratio of 11 gives other bytes.
        y, x = np.mgrid[:601, :414]
        texture = (x * 7919 + y * 104729) % 61 / 60
        pixels = ((1 + np.sin(x / 23 + y / 17)) / 2 * 229.5 + texture * 25.5).astype(np.uint8)
        ours = stream_of(self.rewrite(self.foreign(".dx", pixels, 8), 4))
        picture = self.folder / "source.pgm"
        picture.write_bytes(b"P5\n%d %d\n255\n" % pixels.shape[::-1] + pixels.tobytes())

        def opj_compress(ratio):
            out = self.folder / "witness.j2k"
            run("opj_compress", "-i", picture, "-o", out, "-r", f"{ratio:.8f}", "-I")
            return out.read_bytes()

        self.assertEqual(ours, opj_compress(1 / 0.091))
        self.assertNotEqual(ours, opj_compress(11))

    def test_every_native_sample_is_sound_dicom_and_survives_a_rewrite(self):
        samples = sorted(path for path in SAMPLES.iterdir() if path.suffix not in (".TIF", ".fms"))
        self.assertGreaterEqual(len(samples), 13)
        for sample in samples:
            with self.subTest(sample=sample.name):
                self.assertEqual(run("dcmdump", sample).stderr, b"")
                report = subprocess.run(["dciodvfy", sample], capture_output=True, check=False)
                errors = re.findall("^Error - .*", report.stderr.decode("latin-1"), re.MULTILINE)
                self.assertEqual([e for e in errors if not re.search(FORMAT_ODDITIES, e)], [])

                before, after = pydicom.dcmread(sample), pydicom.dcmread(self.rewrite(sample))
                self.assertEqual(before.PatientName.family_name, "SPECIMEN")
                # The icon is made anew, with its own palette.
                self.assertEqual(after.IconImageSequence[0].Rows, before.IconImageSequence[0].Rows)
                del before.IconImageSequence
                self.assertEqual([e.tag for e in before if e != after.get(e.tag)], [])


if __name__ == "__main__":
    unittest.main()
