"""make_native_seeds.py BUILD FOLDER: the seeds of the native file and data set fuzzers.

Each sample of a build is made tiny, and written in every encoding and compression mode.
"""

import subprocess
import sys
import tempfile
from pathlib import Path

import numpy
import pydicom
from pydicom import uid

EXTENSIONS = ".nsq .kmv .pano .ceph .dx .io .vl .sc .cr .crio .crpano .crceph".split()
FILTER_KINDS = (0, 3, 2, 8, 9, 10)
PREAMBLE_AND_MARK = 132


def shrink(image, side):
    shape = (image.Rows, image.Columns, -1)
    pixels = numpy.frombuffer(image.PixelData, numpy.uint8)
    pixel_size = image.SamplesPerPixel * image.BitsAllocated // 8
    pixels = pixels[: image.Rows * image.Columns * pixel_size].reshape(shape)
    small = pixels[:: image.Rows // side, :: image.Columns // side][:side, :side]
    image.PixelData = small.tobytes()
    image.Rows = image.Columns = side


def encodings(sample, driver, scratch):
    """Yields the bytes of the shrunk sample in each form."""
    data = pydicom.dcmread(sample)
    shrink(data, 40)
    shrink(data.IconImageSequence[0], 4)
    plain, other = scratch / sample.name, scratch / f"other{sample.suffix}"
    data.save_as(plain)
    yield plain.read_bytes()
    for mode in "2345":
        command = [driver, "rewrite", plain, other, "--compression", mode]
        subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        yield other.read_bytes()
    for syntax in (uid.ImplicitVRLittleEndian, uid.ExplicitVRBigEndian):
        data.file_meta.TransferSyntaxUID = syntax
        data.is_implicit_VR = syntax.is_implicit_VR
        data.is_little_endian = syntax.is_little_endian
        data.save_as(other)
        yield other.read_bytes()


def main(build, folder, scratch):
    for sample in sorted((build / "samples").iterdir()):
        if sample.suffix not in EXTENSIONS:
            continue
        for i, file in enumerate(encodings(sample, build / "bin" / "odentra-driver", scratch)):
            choices = [EXTENSIONS.index(sample.suffix), 0, FILTER_KINDS[i % len(FILTER_KINDS)], i]
            name = f"{i}-{sample.name}"
            (folder / "native_file" / name).write_bytes(bytes(choices) + file)
            if sample.suffix == ".nsq":
                (folder / "data_set" / name).write_bytes(bytes(1) + file[PREAMBLE_AND_MARK:])


if __name__ == "__main__":
    with tempfile.TemporaryDirectory() as temporary:
        main(Path(sys.argv[1]), Path(sys.argv[2]), Path(temporary))
