"""Small event streams for the tests, in the events file's own form."""


def sent(t, method, text=""):
    return {"t": t, "ev": "sent", "method": method, "text": text}


def interstitial(t, closable_after=3.0):
    return [sent(t, "setInterstitialListener_onAdOpened"),
            {"t": t + closable_after, "ev": "advert_closable", "unit": "interstitial", "after": closable_after},
            sent(t + closable_after + 1, "setInterstitialListener_onAdClosed")]


def launch(closes_at=2.2):
    return [{"t": 0.0, "ev": "start"}, {"t": 0.0, "ev": "popup_open", "name": "LoadingPopUp"},
            {"t": closes_at, "ev": "popup_close", "name": "LoadingPopUp"}]


def grant(t, amount, cash, has_next=0, double_times=0):
    return sent(t, "coinReward_Finish", {"amount": amount, "reward_cash": cash, "has_next": has_next,
                                          "double_times": double_times})
