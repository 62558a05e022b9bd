"""The game's sound effects, each a short synthesised cue with soft edges."""
import math

from synth import Buffer, osc, noise, note_hz as N, add, scale, lowpass, RATE


def seq(parts):
    """parts: (start seconds, samples, gain) -> one mono list."""
    out = []
    for start, s, g in parts:
        out = add(out, scale(s, g), start)
    return out


def coin():
    return seq([(0.0, osc("square", N("B5"), 0.05, s=0.6, r=0.02, duty=0.25), 0.35),
                (0.06, osc("square", N("E6"), 0.14, s=0.5, r=0.12, duty=0.25), 0.35),
                (0.06, osc("sine", N("E7"), 0.1, s=0.3, r=0.1), 0.2)])


def hongbao():
    notes = ["C6", "E6", "G6", "C7"]
    parts = [(i * 0.06, osc("tri", N(n), 0.08, s=0.7, r=0.15), 0.5) for i, n in enumerate(notes)]
    parts.append((0.2, noise(0.25, 3, d=0.2, s=0.2, r=0.1, highpass=6000), 0.15))
    return seq(parts)


def caishen():
    # a small gong and a jingle of coins
    gong = []
    for k, mult in enumerate((1.0, 2.01, 2.76, 4.1)):
        gong = add(gong, scale(osc("sine", N("G3") * mult, 0.05, a=0.003, d=0.8, s=0.0, r=0.1), 0.5 / (k + 1)))
    jingle = [(0.15 + i * 0.07, osc("square", N(n), 0.04, s=0.5, r=0.06, duty=0.2), 0.2)
              for i, n in enumerate(["E6", "G6", "B6", "E7", "G6", "B6"])]
    return seq([(0.0, gong, 0.9)] + jingle)


def fuxing():
    f = lambda t: N("C5") * 2 ** (t * 2.4)
    return seq([(0.0, osc("tri", f, 0.45, a=0.01, s=0.6, r=0.2, vib=0.01), 0.5),
                (0.1, osc("sine", lambda t: N("G5") * 2 ** (t * 2.4), 0.4, s=0.5, r=0.2), 0.3),
                (0.3, noise(0.3, 5, d=0.3, s=0.1, r=0.1, highpass=5000), 0.12)])


def yuelao():
    notes = ["G5", "B5", "D6", "G6", "B6"]
    parts = [(i * 0.08, osc("sine", N(n), 0.05, a=0.003, d=0.3, s=0.0, r=0.1), 0.5) for i, n in enumerate(notes)]
    parts.append((0.42, osc("sine", lambda t: N("D6") * (1 + 0.25 * t), 0.18, s=0.5, r=0.1, vib=0.02), 0.3))
    return seq(parts)


def pssht(seed):
    return noise(0.18, seed, a=0.004, d=0.1, s=0.3, r=0.08, lowpass=lambda t: 7000 - 20000 * t, highpass=800)


def gold_voltra():
    rise = osc("square", lambda t: 300 * 2 ** (t * 3.2), 0.5, a=0.02, s=0.5, r=0.12, duty=0.3, vib=0.03, vib_hz=9)
    return seq([(0.0, pssht(11), 0.5), (0.12, lowpass(rise, 2500), 0.45)])


def silver_voltra():
    sweep = noise(0.55, 13, a=0.05, d=0.2, s=0.7, r=0.15, lowpass=lambda t: 600 + 9000 * t)
    tone = osc("saw", lambda t: 220 * 2 ** (t * 4), 0.45, a=0.03, s=0.4, r=0.1)
    return seq([(0.0, pssht(12), 0.5), (0.1, sweep, 0.4), (0.1, lowpass(tone, 2000), 0.25)])


def boost():
    sweep = noise(0.6, 17, a=0.08, d=0.2, s=0.8, r=0.2, lowpass=lambda t: 400 + 7000 * t)
    tone = osc("square", lambda t: 180 * 2 ** (t * 3), 0.55, a=0.05, s=0.4, r=0.15, duty=0.4)
    return seq([(0.0, sweep, 0.5), (0.0, lowpass(tone, 1800), 0.25)])


def garbage():
    blergh = osc("saw", lambda t: 260 * 2 ** (-t * 1.6), 0.45, a=0.01, s=0.7, r=0.1, vib=0.08, vib_hz=14)
    return seq([(0.0, lowpass(blergh, 1200), 0.6), (0.05, noise(0.3, 19, s=0.2, r=0.1, lowpass=500), 0.25)])


def desk():
    knock = osc("sine", lambda t: 210 * (1 - 0.3 * min(1, t * 20)), 0.03, a=0.001, d=0.12, s=0.0, r=0.05)
    click = noise(0.01, 23, a=0.0005, d=0.01, s=0.0, r=0.01, highpass=2000)
    return seq([(0.0, knock, 0.8), (0.0, click, 0.3), (0.09, knock, 0.45)])


def documents():
    parts = []
    for i in range(5):
        parts.append((i * 0.05, noise(0.04, 29 + i, a=0.003, d=0.03, s=0.3, r=0.03, lowpass=5000, highpass=1500), 0.5))
    return seq(parts)


def springbed():
    f = lambda t: 180 * (1 + 1.6 * min(1.0, t * 3)) * (1 + 0.12 * math.sin(2 * math.pi * 14 * t) * math.exp(-t * 3))
    return seq([(0.0, osc("tri", f, 0.45, a=0.003, d=0.1, s=0.7, r=0.15), 0.6),
                (0.0, osc("sine", lambda t: f(t) * 2, 0.3, s=0.4, r=0.1), 0.2)])


def umbrella():
    fwump = noise(0.16, 31, a=0.02, d=0.1, s=0.4, r=0.08, lowpass=1400)
    chime = osc("sine", N("A6"), 0.04, a=0.002, d=0.4, s=0.0, r=0.1)
    return seq([(0.0, fwump, 0.7), (0.12, chime, 0.35), (0.2, osc("sine", N("E7"), 0.04, d=0.3, s=0.0, r=0.1), 0.2)])


def keyboard():
    parts = []
    for i, t in enumerate((0.0, 0.06, 0.1, 0.17, 0.22)):
        parts.append((t, noise(0.012, 37 + i, a=0.0005, d=0.015, s=0.0, r=0.01, highpass=2500), 0.55))
        parts.append((t, osc("sine", 1400 + 200 * (i % 3), 0.01, a=0.0005, d=0.02, s=0.0, r=0.01), 0.2))
    parts.append((0.3, osc("square", N("C5"), 0.05, s=0.5, r=0.06, duty=0.25), 0.2))
    return seq(parts)


def boss():
    return seq([(0.0, lowpass(osc("square", N("E3"), 0.14, s=0.7, r=0.05, duty=0.35), 1500), 0.45),
                (0.18, lowpass(osc("square", N("B2"), 0.3, s=0.7, r=0.15, duty=0.35, vib=0.02), 1500), 0.45),
                (0.0, noise(0.1, 41, s=0.3, r=0.05, lowpass=800), 0.2)])


def dead():
    parts = []
    for i, n in enumerate(("G4", "F#4", "F4")):
        parts.append((i * 0.28, lowpass(osc("saw", N(n), 0.22, a=0.02, s=0.7, r=0.06, vib=0.015), 1600), 0.4))
    parts.append((0.84, lowpass(osc("saw", lambda t: N("E4") * 2 ** (-t * 0.5), 0.6, a=0.02, s=0.7, r=0.25, vib=0.03), 1600), 0.4))
    return seq(parts)


def button():
    return seq([(0.0, osc("sine", lambda t: 900 * (1 + 2 * min(1, t * 40)), 0.03, a=0.001, d=0.04, s=0.0, r=0.03), 0.6),
                (0.0, noise(0.008, 43, a=0.0005, d=0.01, s=0.0, r=0.005, highpass=3000), 0.15)])


EFFECTS = [
    ("music/CoinPickUp.mp3", coin, "coin pick-up (also logo, hearts coin, red bomb, screen)"),
    ("music/hongbao.mp3", hongbao, "red envelope pick-up"),
    ("music/caishen.mp3", caishen, "CaiShen pick-up"),
    ("music/fuxing.mp3", fuxing, "FuXing pick-up"),
    ("music/yuelao.mp3", yuelao, "YueLao pick-up"),
    ("music/goldVoltra.mp3", gold_voltra, "gold can pick-up"),
    ("music/silverVoltra.mp3", silver_voltra, "silver can pick-up"),
    ("music/GarbageFood.mp3", garbage, "garbage food pick-up"),
    ("music/desk.mp3", desk, "desk contact"),
    ("music/documents.mp3", documents, "documents pick-up"),
    ("music/springbed.mp3", springbed, "spring bed throw"),
    ("music/umbrella.mp3", umbrella, "umbrella pick-up"),
    ("music/keyboard.mp3", keyboard, "keyboard hit"),
    ("music/boss.mp3", boss, "boss contact"),
    ("music/boost.mp3", boost, "boost (preloaded with the run's sounds)"),
    ("music/Dead.mp3", dead, "hero drops out"),
    ("sound/button.mp3", button, "revive prompt / button click"),
]


def render(fn):
    samples = fn()
    b = Buffer(len(samples) / RATE + 0.02)
    b.add(0.0, samples)
    b.normalise(0.8)
    b.fade_edges(3, 15)
    return b
