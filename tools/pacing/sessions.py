"""Runs the headless sessions, each in its own data folder, in parallel."""
import concurrent.futures
import os
import subprocess
import sys
import time

FRAMES_PER_MINUTE = 3600
# The game's status for a run whose board stalled: the session ended early, the report says so.
STALLED = 4


class SessionFailed(Exception):
    pass


def command(binary, settings, policy, seed, minutes, folder):
    """The game's argument list for one session (never through a shell)."""
    args = [binary, "--headless", "--quiet",
            "--frames", str(int(round(minutes * FRAMES_PER_MINUTE))),
            "--seed", str(seed),
            "--data-dir", os.path.join(folder, "data"),
            "--log", os.path.join(folder, "lumora.log"),
            "--events", os.path.join(folder, "events.jsonl"),
            "--sdk-config", settings]
    if policy:
        args += ["--bot", policy]
    return args


def run_one(args, folder):
    os.makedirs(folder, exist_ok=True)
    done = subprocess.run(args, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, check=False)
    if done.returncode not in (0, STALLED):
        raise SessionFailed(f"session in {folder} stopped with status {done.returncode}: "
                            f"{done.stderr.strip()[-400:]}")
    return os.path.join(folder, "events.jsonl")


class Progress:
    """One line on stderr: sessions done and the time still to wait."""

    def __init__(self, total, label, stream=sys.stderr):
        self.total, self.label, self.stream = total, label, stream
        self.done = 0
        self.start = time.monotonic()

    def step(self):
        self.done += 1
        spent = time.monotonic() - self.start
        left = spent / self.done * (self.total - self.done)
        line = f"{self.label}: {self.done}/{self.total} sessions done, about {left:.0f} s left"
        if self.done == self.total:
            line = f"{self.label}: {self.total} sessions in {spent:.1f} s"
        if self.stream.isatty():
            # One line, rewritten in place.
            self.stream.write(f"\r{line:<72}" + ("\n" if self.done == self.total else ""))
        elif self.done == self.total or self.done % max(1, self.total // 4) == 0:
            self.stream.write(line + "\n") # a log file gets a few whole lines
        self.stream.flush()


def run_all(binary, settings, policy, seeds, minutes, root, jobs, label):
    """The events files of every session, in seed order."""
    progress = Progress(len(seeds), label)
    with concurrent.futures.ThreadPoolExecutor(max_workers=jobs) as pool:
        futures = []
        for i, seed in enumerate(seeds):
            folder = os.path.join(root, f"session-{i + 1:03d}")
            futures.append(pool.submit(run_one, command(binary, settings, policy, seed, minutes, folder), folder))
        for future in concurrent.futures.as_completed(futures):
            if future.exception() is not None:
                for other in futures:
                    other.cancel()
                raise future.exception()
            progress.step()
    return [future.result() for future in futures]
