"""The real driver against the real practice server, over sockets.

Usage: sign_in_test.py BIN_FOLDER [TEST_NAME]
"""

import json
import re
import subprocess
import sys
import tempfile
import time
import unittest
import urllib.request
from pathlib import Path

BIN = Path(sys.argv.pop(1))
PATIENCE = 30  # seconds; only a failing test waits this long
HALL = "房主:"  # in the rows of the game list
OVERLAY = "返回大厅"


class SignIn(unittest.TestCase):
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

    def do(self, command):
        print(command, file=self.client.stdin, flush=True)
        answer = json.loads(self.client.stdout.readline())
        self.assertTrue(answer["ok"], f"{command}: {answer}\n{self.log.read_text()}")
        return answer

    def until(self, text):
        self.do(f"until {text} {PATIENCE}")

    def kill_and_restart_server(self):
        self.server.kill()
        self.server.wait()
        self.until(OVERLAY)
        self.start_server()
        deadline = time.monotonic() + PATIENCE
        while any(label["text"] == OVERLAY for label in self.do("texts")["texts"]):
            self.assertLess(time.monotonic(), deadline, self.log.read_text())
            self.do("wait 0.1")

    def fill(self, field, text):
        self.do(f"tap {field}")
        self.do(f"type {text}")

    def expect_hall_and_no_trace_of(self, secret):
        self.until(HALL)
        self.client.stdin.close()
        self.assertEqual(self.client.wait(PATIENCE), 0, self.log.read_text())
        files = [path for path in self.folder.rglob("*") if path.is_file()]
        self.assertGreaterEqual(len(files), 4)  # the preferences and the log file among them
        for path in files:
            self.assertNotIn(secret.encode(), path.read_bytes(), path)

    def test_register_then_sign_in(self):
        password = "correct-horse"
        self.do("tap 注册新账号")
        self.fill("/InputPhoneNumber", "新玩家")
        self.fill("/InputVerificationCode", password)
        self.do("tap 注册并登录")
        self.until("您的用户ID是")
        self.do("tap 确定")
        self.do("wait 0.5")
        self.fill("/InputVerificationCode", password)
        self.do("tap 登录")
        self.expect_hall_and_no_trace_of(password)

    def test_browser_sign_in_after_the_server_was_killed(self):
        self.kill_and_restart_server()
        self.do("wait 0.5")  # for the new session key
        self.do("tap 谷歌登录")
        [link] = self.do("links")["links"]
        browser = urllib.request.build_opener(urllib.request.ProxyHandler({}))
        browser.open(link.replace("/start?", "/finish?"), b"answer=allow").close()
        self.expect_hall_and_no_trace_of(link.split("state=")[1])

    def test_the_hall_signs_in_again_after_the_server_was_killed(self):
        self.fill("/InputPhoneNumber", "demo")
        self.fill("/InputVerificationCode", "123456")
        self.do("tap 登录")
        self.until(HALL)
        self.kill_and_restart_server()
        # A refused login would have left a dialog in the way.
        self.do("tap 快速牌局")


unittest.main()
