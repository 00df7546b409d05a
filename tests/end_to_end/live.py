"""Runs the real driver against the real practice server, over sockets.

Usage: NAME_test.py BIN_FOLDER [TEST_NAME]
"""

import json
import re
import subprocess
import sys
import tempfile
import unittest
from pathlib import Path

BIN = Path(sys.argv.pop(1))
PATIENCE = 60  # seconds; only a failing test waits this long
HALL = "房主:"  # in the rows of the game list


class LiveTest(unittest.TestCase):
    def setUp(self):
        self.folder = Path(self.enterContext(tempfile.TemporaryDirectory()))
        self.port = self.web_port = 0
        self.start_server()
        self.start_client()

    def spawn(self, program, *arguments, **streams):
        process = self.enterContext(subprocess.Popen(
            [BIN / program, *map(str, arguments)], stdout=subprocess.PIPE, text=True, **streams))
        self.addCleanup(process.kill)
        return process

    def start_server(self):
        self.server = self.spawn(
            "quorvel-practice-server", "--port", self.port, "--web-port", self.web_port)
        ready = next(line for line in self.server.stdout if line.startswith("ready"))
        self.port, self.web_port = re.findall(r"\d+", ready)

    def start_client(self):
        config = self.folder / "settings.toml"
        config.write_text(f'[server]\nport = {self.port}\n'
                          f'[web]\norigin = "http://127.0.0.1:{self.web_port}"\n')
        self.log = self.folder / "stderr.txt"
        self.client = self.spawn(
            "quorvel-drive", "--config", config, "--data-dir", self.folder / "data",
            stdin=subprocess.PIPE, stderr=self.enterContext(self.log.open("w")))
        self.until("谷歌登录")

    def attempt(self, command):
        print(command, file=self.client.stdin, flush=True)
        return json.loads(self.client.stdout.readline())

    def do(self, command):
        answer = self.attempt(command)
        self.assertTrue(answer["ok"], f"{command}: {answer}\n{self.log.read_text()}")
        return answer

    def until(self, text):
        self.do(f"until {text} {PATIENCE}")

    def fill(self, field, text):
        self.do(f"tap {field}")
        self.do(f"type {text}")

    def quit(self):
        self.client.stdin.close()
        self.assertEqual(self.client.wait(PATIENCE), 0, self.log.read_text())
