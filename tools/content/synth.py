"""A tiny deterministic synthesiser: oscillators, envelopes, noise, filters and a
stereo mix buffer, enough for the game's sound effects and its two music tracks."""
import math
import os
import random
import struct
import subprocess
import wave

RATE = 44100


class Buffer:
    """Stereo float buffer. With wrap=True, writes past the end fold onto the start (seamless loops)."""

    def __init__(self, seconds, wrap=False):
        self.n = int(round(seconds * RATE))
        self.l = [0.0] * self.n
        self.r = [0.0] * self.n
        self.wrap = wrap

    def add(self, start, samples, vol=1.0, pan=0.0):
        i0 = int(round(start * RATE))
        gl = vol * math.cos((pan + 1) * math.pi / 4) * 1.4142
        gr = vol * math.sin((pan + 1) * math.pi / 4) * 1.4142
        n, L, R = self.n, self.l, self.r
        for k, v in enumerate(samples):
            i = i0 + k
            if i >= n:
                if not self.wrap:
                    break
                i %= n
            L[i] += v * gl
            R[i] += v * gr

    def normalise(self, peak=0.89):
        m = max(max(abs(v) for v in self.l), max(abs(v) for v in self.r), 1e-9)
        g = peak / m
        self.l = [v * g for v in self.l]
        self.r = [v * g for v in self.r]

    def fade_edges(self, ms_in=4, ms_out=12):
        a, b = int(RATE * ms_in / 1000), int(RATE * ms_out / 1000)
        for i in range(min(a, self.n)):
            g = i / a
            self.l[i] *= g
            self.r[i] *= g
        for i in range(min(b, self.n)):
            g = i / b
            self.l[self.n - 1 - i] *= g
            self.r[self.n - 1 - i] *= g

    def write_wav(self, path, mono=False):
        with wave.open(path, "wb") as w:
            w.setnchannels(1 if mono else 2)
            w.setsampwidth(2)
            w.setframerate(RATE)
            frames = bytearray()
            for a, b in zip(self.l, self.r):
                if mono:
                    frames += struct.pack("<h", int(max(-1, min(1, (a + b) * 0.5)) * 32767))
                else:
                    frames += struct.pack("<hh", int(max(-1, min(1, a)) * 32767), int(max(-1, min(1, b)) * 32767))
            w.writeframes(bytes(frames))


def note_hz(name):
    """'A4', 'C#5', 'Eb3' -> frequency."""
    names = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}
    semis = names[name[0]]
    rest = name[1:]
    if rest[0] == "#":
        semis += 1
        rest = rest[1:]
    elif rest[0] == "b":
        semis -= 1
        rest = rest[1:]
    octave = int(rest)
    return 440.0 * 2 ** ((semis + 12 * (octave + 1) - 69) / 12.0)


def env_adsr(n, a, d, s, r, total):
    """Sample-wise ADSR gains for n samples; times in seconds; release at the end of total."""
    A, D, R = max(1, int(a * RATE)), max(1, int(d * RATE)), max(1, int(r * RATE))
    hold = int(total * RATE)
    out = []
    for i in range(n):
        if i < A:
            g = i / A
        elif i < A + D:
            g = 1 - (1 - s) * (i - A) / D
        else:
            g = s
        if i >= hold:
            g *= max(0.0, 1 - (i - hold) / R)
        out.append(g)
    return out


def osc(wave_kind, freq, dur, a=0.005, d=0.05, s=0.7, r=0.05, vib=0.0, vib_hz=5.5, duty=0.5, slide=None):
    """One note. freq may be a number or a function of time (seconds) for sweeps."""
    n = int((dur + r) * RATE)
    env = env_adsr(n, a, d, s, r, dur)
    out = [0.0] * n
    ph = 0.0
    two_pi = 2 * math.pi
    for i in range(n):
        t = i / RATE
        f = freq(t) if callable(freq) else freq
        if vib:
            f *= 1 + vib * math.sin(two_pi * vib_hz * t)
        ph += f / RATE
        ph -= int(ph)
        if wave_kind == "sine":
            v = math.sin(two_pi * ph)
        elif wave_kind == "square":
            v = 1.0 if ph < duty else -1.0
        elif wave_kind == "tri":
            v = 4 * ph - 1 if ph < 0.5 else 3 - 4 * ph
        elif wave_kind == "saw":
            v = 2 * ph - 1
        else:
            raise ValueError(wave_kind)
        out[i] = v * env[i]
    return out


def noise(dur, seed, a=0.002, d=0.05, s=0.5, r=0.05, lowpass=None, highpass=None):
    rng = random.Random(seed)
    n = int((dur + r) * RATE)
    env = env_adsr(n, a, d, s, r, dur)
    out = []
    lp = hp_prev_in = hp_prev = 0.0
    for i in range(n):
        v = rng.uniform(-1, 1)
        if lowpass:
            c = lowpass(i / RATE) if callable(lowpass) else lowpass
            k = 1 - math.exp(-2 * math.pi * c / RATE)
            lp += k * (v - lp)
            v = lp
        if highpass:
            k = math.exp(-2 * math.pi * highpass / RATE)
            y = k * (hp_prev + v - hp_prev_in)
            hp_prev_in, hp_prev = v, y
            v = y
        out.append(v * env[i])
    return out


def lowpass(samples, cutoff):
    k = 1 - math.exp(-2 * math.pi * cutoff / RATE)
    y = 0.0
    out = []
    for v in samples:
        y += k * (v - y)
        out.append(y)
    return out


def scale(samples, g):
    return [v * g for v in samples]


def add(a, b, offset=0.0):
    i0 = int(offset * RATE)
    out = list(a) + [0.0] * max(0, i0 + len(b) - len(a))
    for k, v in enumerate(b):
        out[i0 + k] += v
    return out


def encode_mp3(wav_path, mp3_path, mono=False, kbps=128):
    # Constant bit rate MPEG-1 Layer III at 44.1 kHz, no VBR/info header: the game
    # measures the track length from its frame headers.
    os.makedirs(os.path.dirname(mp3_path), exist_ok=True)
    cmd = ["lame", "--quiet", "--cbr", "-b", str(kbps), "-t", "--resample", "44.1", "-q", "2"]
    cmd += ["-m", "m"] if mono else ["-m", "j"]
    subprocess.run(cmd + [wav_path, mp3_path], check=True)
