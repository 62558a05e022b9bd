"""The run's two music tracks, written as note patterns for a small step sequencer:
an opening of 12 s and a seamless 24 s loop, 120 BPM in C major."""
from synth import Buffer, osc, noise, note_hz as N, lowpass, scale

BPM = 120
BEAT = 60.0 / BPM
BAR = 4 * BEAT

CHORDS = {  # root for the bass, tones for the pad/arpeggio
    "C": ("C3", ["C4", "E4", "G4"]), "Am": ("A2", ["A3", "C4", "E4"]), "F": ("F2", ["F3", "A3", "C4"]),
    "G": ("G2", ["G3", "B3", "D4"]), "Em": ("E2", ["E3", "G3", "B3"]), "Dm": ("D3", ["D4", "F4", "A4"]),
}


class Kit:
    """Caches drum and note renders: the same hit sounds the same every time, and it is fast."""

    def __init__(self):
        self.cache = {}

    def get(self, key, fn):
        if key not in self.cache:
            self.cache[key] = fn()
        return self.cache[key]

    def kick(self):
        return self.get("kick", lambda: osc("sine", lambda t: 50 + 110 * 2 ** (-t * 40), 0.02, a=0.001, d=0.18, s=0.0, r=0.05))

    def snare(self):
        return self.get("snare", lambda: [a + b for a, b in zip(
            noise(0.02, 101, a=0.001, d=0.14, s=0.0, r=0.05, highpass=1200),
            osc("tri", 190, 0.02, a=0.001, d=0.08, s=0.0, r=0.12) + [0.0] * 10000)])

    def hat(self, open_=False):
        return self.get(("hat", open_), lambda: noise(0.01, 103, a=0.0005, d=0.12 if open_ else 0.03, s=0.0,
                                                        r=0.03, highpass=7000))

    def bass(self, n, dur):
        return self.get(("bass", n, dur), lambda: lowpass(osc("square", N(n), dur, a=0.003, d=0.1, s=0.6, r=0.04,
                                                               duty=0.4), 900))

    def lead(self, n, dur):
        return self.get(("lead", n, dur), lambda: lowpass(osc("square", N(n), dur, a=0.01, d=0.08, s=0.55, r=0.08,
                                                              duty=0.25, vib=0.006, vib_hz=5), 3500))

    def bell(self, n):
        return self.get(("bell", n), lambda: osc("sine", N(n), 0.02, a=0.002, d=0.35, s=0.0, r=0.1))

    def pad(self, n, dur):
        return self.get(("pad", n, dur), lambda: lowpass(osc("saw", N(n), dur, a=0.08, d=0.2, s=0.6, r=0.25), 1400))


def drums(buf, kit, t0, bars, fill_last=False, sparse=False):
    for b in range(bars):
        base = t0 + b * BAR
        for step in range(8):
            t = base + step * BEAT / 2
            if step in (0, 4) or (step == 7 and b % 2 == 1 and not sparse):
                buf.add(t, kit.kick(), 0.8)
            if step in (2, 6) and not sparse:
                buf.add(t, kit.snare(), 0.42, 0.1)
            buf.add(t, kit.hat(step == 7), 0.16 if step % 2 else 0.22, -0.3)
        if fill_last and b == bars - 1:
            for k in range(4):
                buf.add(base + 3 * BEAT + k * BEAT / 4, kit.snare(), 0.25 + 0.08 * k, 0.1)


def harmony(buf, kit, t0, progression, arp=True, pad=True, bass=True):
    for i, ch in enumerate(progression):
        root, tones = CHORDS[ch]
        base = t0 + i * BAR
        if pad:
            for k, n in enumerate(tones):
                buf.add(base, kit.pad(n, BAR - 0.05), 0.07, (-0.4, 0.0, 0.4)[k])
        if bass:
            for step, n in enumerate((root, root, root[:-1] + str(int(root[-1]) + 1), root)):
                buf.add(base + step * BEAT, kit.bass(n, BEAT * 0.7), 0.34, 0.0)
        if arp:
            seq_ = tones + [tones[1]]
            for step in range(8):
                n = seq_[step % 4]
                hi = n[:-1] + str(int(n[-1]) + 1)
                buf.add(base + step * BEAT / 2, kit.bell(hi), 0.14, 0.45)


def melody(buf, kit, t0, notes, vol=0.16):
    """notes: list of (note or None, beats)."""
    t = t0
    for n, beats in notes:
        if n:
            buf.add(t, kit.lead(n, beats * BEAT * 0.85), vol, -0.1)
        t += beats * BEAT


THEME_A = [("E5", 1), ("G5", 1), ("C6", 1.5), ("G5", 0.5), ("A5", 1), ("G5", 1), ("E5", 2),
           ("F5", 1), ("A5", 1), ("C6", 1), ("A5", 1), ("G5", 3), (None, 1)]
THEME_B = [("E5", 0.5), ("F5", 0.5), ("G5", 1), ("E5", 1), ("C5", 1), ("B4", 1), ("E5", 1), ("G5", 2),
           ("F5", 1), ("E5", 1), ("D5", 1), ("C5", 1), ("B4", 3), (None, 1)]
THEME_C = [("A5", 1), ("C6", 1), ("E6", 1), ("C6", 1), ("A5", 1.5), ("G5", 0.5), ("F5", 2),
           ("F5", 1), ("A5", 1), ("D6", 1), ("C6", 1), ("B5", 2), ("D6", 1), (None, 1)]


def opening():
    """12 s: a bell intro over the chords, then the band comes in with a drum fill."""
    kit = Kit()
    buf = Buffer(6 * BAR + 1.0)
    # ends on G so the loop, which starts on C, resolves it
    prog = ["F", "G", "C", "Am", "F", "G"]
    harmony(buf, kit, 0.0, prog[:2], arp=True, pad=True, bass=False)
    harmony(buf, kit, 2 * BAR, prog[2:], arp=True, pad=True, bass=True)
    drums(buf, kit, 2 * BAR, 4, fill_last=True, sparse=False)
    melody(buf, kit, 2 * BAR, THEME_A)
    buf.n = int(6 * BAR * 44100)
    buf.l, buf.r = buf.l[:buf.n], buf.r[:buf.n]
    buf.normalise(0.85)
    buf.fade_edges(5, 300)
    return buf


def loop():
    """24 s, 12 bars; written into a wrapping buffer so tails fold onto the start."""
    kit = Kit()
    buf = Buffer(12 * BAR, wrap=True)
    prog = ["C", "Am", "F", "G", "C", "Em", "F", "G", "Am", "F", "Dm", "G"]
    harmony(buf, kit, 0.0, prog)
    drums(buf, kit, 0.0, 12, fill_last=True)
    melody(buf, kit, 0.0, THEME_A)
    melody(buf, kit, 4 * BAR, THEME_B)
    melody(buf, kit, 8 * BAR, THEME_C)
    buf.normalise(0.85)
    return buf
