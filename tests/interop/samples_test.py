"""The program that paints the sample files."""

import subprocess
import unittest

from support import BIN, SAMPLES, FileTest


class Samples(FileTest):
    def test_options_and_wrong_counts_get_the_usage_and_write_nothing(self):
        for arguments in ((), ("--help",), ("-h",), ("-",), ("a", "b")):
            with self.subTest(arguments=arguments):
                result = subprocess.run([BIN / "odentra-samples", *arguments], cwd=self.folder,
                                        capture_output=True, check=False, timeout=60)
                self.assertEqual(result.returncode, 2)
                self.assertEqual(result.stderr, b"usage: odentra-samples FOLDER\n")
                self.assertEqual(list(self.folder.iterdir()), [])

    def test_a_named_folder_is_made_and_gets_every_sample(self):
        result = subprocess.run([BIN / "odentra-samples", "new/samples-1"], cwd=self.folder,
                                capture_output=True, check=False, timeout=120)
        self.assertEqual((result.returncode, result.stderr), (0, b""))
        names = sorted(path.name for path in (self.folder / "new/samples-1").iterdir())
        self.assertEqual(names, sorted(path.name for path in SAMPLES.iterdir()))


if __name__ == "__main__":
    unittest.main()
