"""What ./run and ./test say when packages are missing, with sudo and apt-get played by stubs."""

import os
import shutil
import stat
import subprocess
import tempfile
import unittest
from pathlib import Path

SETUP = Path(__file__).resolve().parents[2] / "tools" / "setup.sh"

# dpkg-query knows only "present"; sudo behaves as $SUDO says; apt-get logs its calls and fails
# where $APT names the call.
STUBS = {
    "dpkg-query": '[[ ${!#} == present ]] && echo installed\nexit 0\n',
    "sudo": """
echo "sudo $*" >>"$LOG"
case $SUDO,$1 in
    lets-in,-n | lets-in,-l | asks,-l) exit 0 ;;
    lets-in,* | asks,*) [[ $1 == -* ]] && exit 1; exec "$@" ;;
esac
echo "Sorry, user may not run sudo." >&2
exit 1
""",
    "apt-get": 'echo "apt-get $*" >>"$LOG"\n[[ " $* " != *" $APT "* ]]\n',
}


class MissingPackages(unittest.TestCase):
    def setUp(self):
        folder = tempfile.TemporaryDirectory()
        self.addCleanup(folder.cleanup)
        self.root = Path(folder.name)
        # Root takes the path without sudo, so the script runs as nobody, who must reach the folder
        # and may not reach the project's.
        self.root.chmod(0o777)
        (self.root / "tools").mkdir()
        shutil.copy(SETUP, self.root / "tools")
        (self.root / "packaging").mkdir()
        (self.root / "packaging" / "debian-packages.txt").write_text("[run]\npresent\nmissing\n")
        stubs = self.root / "bin"
        stubs.mkdir()
        for name, body in STUBS.items():
            stub = stubs / name
            stub.write_text("#!/usr/bin/env bash\n" + body)
            stub.chmod(stub.stat().st_mode | stat.S_IXUSR | stat.S_IXGRP | stat.S_IXOTH)
        self.log = self.root / "log"
        self.log.touch()
        self.log.chmod(0o666)

    def install(self, sudo, apt="", terminal=False):
        """The exit code, the last line on standard error and the stubs' calls."""
        script = f'root={self.root}; source $root/tools/setup.sh; install_packages run'
        command = ["bash", "-c", script, "test"]
        if terminal:
            command = ["script", "-qec", " ".join(f"'{part}'" for part in command), "/dev/null"]
        if os.geteuid() == 0:
            command = ["setpriv", "--reuid=nobody", "--regid=nogroup", "--clear-groups", *command]
        environment = dict(os.environ, PATH=f"{self.root / 'bin'}:{os.environ['PATH']}",
                           SUDO=sudo, APT=apt, LOG=str(self.log))
        # A session of its own has no terminal, as in CI, unless script gives it one.
        result = subprocess.run(command, env=environment, capture_output=True, text=True,
                                stdin=subprocess.DEVNULL, start_new_session=True, timeout=60)
        output = (result.stderr if not terminal else result.stdout).strip().splitlines()
        return result.returncode, output[-1] if output else "", self.log.read_text().splitlines()

    def test_a_refusing_sudo_names_the_missing_packages_and_nothing_is_fetched(self):
        refused = ("test: installing needs root, and sudo refused; "
                   "an administrator can install: missing")
        for sudo, terminal in [("refuses", False), ("refuses", True), ("asks", False)]:
            with self.subTest(sudo=sudo, terminal=terminal):
                self.log.write_text("")
                code, last, calls = self.install(sudo, terminal=terminal)
                self.assertEqual((code, last), (1, refused))
                self.assertFalse([call for call in calls if call.startswith("apt-get")], calls)
                # Without a terminal no call may wait for a password.
                if not terminal:
                    self.assertTrue(all(call.startswith("sudo -n ") for call in calls), calls)

    def test_a_sudo_that_lets_in_installs_and_apt_failures_keep_their_messages(self):
        cases = [
            ("lets-in", "", False, 0, ""),
            ("asks", "", True, 0, ""),
            ("lets-in", "update", False, 1, "test: could not fetch Debian's package lists"),
            ("lets-in", "install", False, 1, "test: could not install: missing"),
        ]
        for sudo, apt, terminal, expected_code, expected_last in cases:
            with self.subTest(sudo=sudo, apt=apt, terminal=terminal):
                self.log.write_text("")
                code, last, calls = self.install(sudo, apt, terminal)
                self.assertEqual(code, expected_code)
                if expected_last:
                    self.assertEqual(last, expected_last)
                installs = [call for call in calls if call.startswith("apt-get")]
                self.assertEqual(installs[0], "apt-get update")
                if not apt:
                    self.assertEqual(installs[1:], [
                        "apt-get install -y --no-install-recommends missing"])


if __name__ == "__main__":
    if not shutil.which("setpriv") or not shutil.which("script"):
        raise SystemExit("setpriv and script, of util-linux, are needed")
    unittest.main()
