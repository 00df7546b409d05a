"""A newcomer signs in, sits down in an entertainment room and plays a hand to its end."""

import time
import unittest

from live import HALL, LiveTest

GAME_PATIENCE = 180  # seconds


class PlayHand(LiveTest):
    def screen(self):
        return {label["path"]: label["text"] for label in self.do("texts")["texts"]}

    def text_at(self, screen, path_end):
        return next((text for path, text in screen.items() if path.endswith(path_end)), None)

    def keep_looking(self):
        """Gives the screen again and again. The dealer does not wait for a slow machine, so no
        step may count on seeing one moment: a missed hand is followed by another."""
        deadline = time.monotonic() + GAME_PATIENCE
        while True:
            screen = self.screen()
            self.assertLess(time.monotonic(), deadline, f"{screen}\n{self.log.read_text()}")
            yield screen
            self.do("wait 0.1")

    def sit_down(self):
        """Gives the end of the path of the own chip count."""
        for screen in self.keep_looking():
            # Only the own seat shows chips and no name.
            for path in screen:
                if path.endswith("/Gold/Text") and path.replace("/Gold/Text", "/Name") not in screen:
                    return path
            self.attempt("tap 坐下")

    def test_a_hand_from_the_deal_to_the_winner(self):
        self.fill("/InputPhoneNumber", "demo")
        self.fill("/InputVerificationCode", "123456")
        self.do("tap 登录")
        self.until(HALL)
        self.do("tap 新手练习桌")
        self.until("坐下")
        own_chips = self.sit_down()

        # A player who runs out of time checks or folds, so only a tap can have paid for a call.
        chips_once_called = None
        has_paid = False
        for screen in self.keep_looking():
            has_paid = has_paid or screen.get(own_chips, "") == chips_once_called
            if has_paid and self.text_at(screen, "/win/Text"):
                break
            if to_call := self.text_at(screen, "/myturn/genzhu/Text"):
                chips_once_called = str(int(screen[own_chips]) - int(to_call))
                self.attempt("tap 全下" if "全下" in screen.values() else "tap 跟注")
            for caption in ("看牌", "回到牌局"):
                if caption in screen.values():
                    self.attempt(f"tap {caption}")
            # A second tap on a turn that has just ended is refused in a dialog.
            if self.text_at(screen, "/SureBtn/Text"):
                self.attempt("tap 确定")

        self.assertIn("Audio/win", self.do("sounds")["sounds"])
        self.quit()
        self.assertNotIn("已跳过", self.log.read_text())


unittest.main()
