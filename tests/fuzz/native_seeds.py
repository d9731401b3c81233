"""native_seeds.py BUILD FOLDER: makes seeds for the native file fuzzers.

Each sample of a build is made tiny, and written in every encoding and compression mode.
"""

import subprocess
import sys
from pathlib import Path

import pydicom
from pydicom import uid

# native_file_fuzzer takes the image type from a file's first byte.
IMAGE_TYPES = {
    ".nsq": 1, ".kmv": 2, ".pano": 3, ".ceph": 6, ".dx": 7, ".io": 8, ".vl": 9, ".sc": 10,
    ".cr": 13, ".crio": 14, ".crpano": 15, ".crceph": 16,
}


def shrink(image, side):
    pixel_size = image.SamplesPerPixel * image.BitsAllocated // 8
    middle = len(image.PixelData) // 2
    image.PixelData = image.PixelData[middle : middle + side * side * pixel_size]
    image.Rows = image.Columns = side


def main(build, folder):
    folder.mkdir(parents=True, exist_ok=True)
    for sample in (build / "samples").iterdir():
        data = pydicom.dcmread(sample)
        shrink(data, 16)
        shrink(data.IconImageSequence[0], 4)
        plain = folder / sample.name
        data.save_as(plain)

        seeds = [plain]
        for mode in "2345":
            seeds.append(folder / f"mode{mode}-{sample.name}")
            driver = build / "bin" / "odentra-driver"
            command = [driver, "rewrite", plain, seeds[-1], "--compression", mode]
            subprocess.run(command, check=True, stdout=subprocess.DEVNULL)
        for name, syntax in (
            ("implicit", uid.ImplicitVRLittleEndian),
            ("big-endian", uid.ExplicitVRBigEndian),
        ):
            seeds.append(folder / f"{name}-{sample.name}")
            data.file_meta.TransferSyntaxUID = syntax
            data.is_implicit_VR = syntax.is_implicit_VR
            data.is_little_endian = syntax.is_little_endian
            data.save_as(seeds[-1])
        for seed in seeds:
            seed.write_bytes(bytes([IMAGE_TYPES[sample.suffix]]) + seed.read_bytes()[1:])


if __name__ == "__main__":
    main(Path(sys.argv[1]), Path(sys.argv[2]))
