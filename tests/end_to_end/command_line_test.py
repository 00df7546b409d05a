"""What scripts around the three programs rely on: flags, answers and exit status."""

import json
import subprocess
import tempfile
import unittest
from pathlib import Path

from live import BIN, PATIENCE, LiveTest


class CommandLine(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        (self.folder / "nobody.toml").write_text("[server]\nport = 1\n")

    def start(self, program, *arguments, commands=""):
        return subprocess.run([BIN / program, *arguments], input=commands, cwd=self.folder,
                              capture_output=True, text=True, timeout=PATIENCE)

    def drive(self, *script, commands=""):
        done = self.start("quorvel-drive", "--config", "nobody.toml", "--data-dir", "data", *script,
                          commands=commands)
        return done.returncode, [json.loads(line)["ok"] for line in done.stdout.splitlines()]

    def test_every_program_explains_itself(self):
        for program in ("quorvel", "quorvel-drive", "quorvel-practice-server"):
            done = self.start(program, "--help")
            self.assertEqual(done.returncode, 0, program)
            self.assertIn("Usage:", done.stdout)

    def test_bad_settings_are_named_in_one_line(self):
        (self.folder / "bad.toml").write_text("[server]\nport = 0\n")
        for program in ("quorvel", "quorvel-drive"):
            for file, name in (("bad.toml", "server.port"), ("absent.toml", "absent.toml: ")):
                done = self.start(program, "--config", file)
                self.assertEqual((done.returncode, done.stdout), (1, ""))
                [line] = done.stderr.splitlines()
                self.assertIn(name, line)

    def test_a_second_client_on_one_data_folder_says_so(self):
        first = subprocess.Popen([BIN / "quorvel-drive", "--config", "nobody.toml", "--data-dir",
                                  "data"], cwd=self.folder, stdin=subprocess.PIPE,
                                 stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)
        self.addCleanup(first.kill)
        with first.stdin:
            print("texts", file=first.stdin, flush=True)
            first.stdout.readline()
            done = self.start("quorvel-drive", "--config", "nobody.toml", "--data-dir", "data")
            self.assertEqual((done.returncode, done.stdout), (1, ""))
            [line] = done.stderr.splitlines()
            self.assertIn("in use", line)
            self.assertIn("--data-dir", line)
        self.assertEqual(first.wait(PATIENCE), 0)
        first.stdout.close()
        self.assertEqual(self.drive(commands="texts"), (0, [True]))

    def test_only_a_script_stops_at_its_first_failure(self):
        commands = "# a comment\n\ntexts\nkey shift\nlinks"
        (self.folder / "script").write_text(commands)
        self.assertEqual(self.drive("script"), (1, [True, False]))
        self.assertEqual(self.drive(commands=commands), (0, [True, False, True]))


class Quitting(LiveTest):
    def test_the_client_ends_and_the_driver_goes_on_answering(self):
        self.do("key back")
        self.do("key back")
        self.until("确定退出游戏吗")
        self.do("tap 确定")
        self.assertIn("关闭连接", self.log.read_text())
        self.assertEqual(self.do("texts")["texts"], [])
        self.assertEqual(self.attempt("wait 1"), {"ok": False, "error": "the client has quit"})
        self.quit()


unittest.main()
