"""Registering and signing in, also after the server has gone away."""

import time
import unittest
import urllib.request

from live import HALL, PATIENCE, LiveTest

OVERLAY = "返回大厅"


class SignIn(LiveTest):
    def kill_and_restart_server(self):
        self.server.kill()
        self.server.wait()
        self.until(OVERLAY)
        self.start_server()
        deadline = time.monotonic() + PATIENCE
        while any(label["text"] == OVERLAY for label in self.do("texts")["texts"]):
            self.assertLess(time.monotonic(), deadline, self.log.read_text())
            self.do("wait 0.1")

    def expect_hall_and_no_trace_of(self, secret):
        self.until(HALL)
        self.quit()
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
