"""Reads MP3 frame headers the way the game measures its opening track, so the build
can check that every file is constant-rate MPEG-1 Layer III at 44.1 kHz."""
BITRATES_V1_L3 = [0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0]


def frames(path):
    data = open(path, "rb").read()
    pos = 0
    if data[:3] == b"ID3":
        size = (data[6] << 21) | (data[7] << 14) | (data[8] << 7) | data[9]
        pos = 10 + size
    out = []
    while pos + 4 <= len(data):
        h = int.from_bytes(data[pos:pos + 4], "big")
        if (h >> 21) & 0x7FF != 0x7FF:
            break
        version = (h >> 19) & 3
        layer = (h >> 17) & 3
        br = BITRATES_V1_L3[(h >> 12) & 15]
        sr = [44100, 48000, 32000, 0][(h >> 10) & 3]
        pad = (h >> 9) & 1
        if version != 3 or layer != 1 or br == 0 or sr == 0:
            out.append(("bad", version, layer, br, sr))
            break
        size = 144000 * br // sr + pad
        out.append((br, sr, size))
        pos += size
    return out, pos, len(data)


def describe(path):
    fr, end, total = frames(path)
    good = [f for f in fr if f[0] != "bad"]
    rates = sorted(set(f[0] for f in good))
    srs = sorted(set(f[1] for f in good))
    length = sum(f[2] * 8 / (f[0] * 1000.0) for f in good)
    return {"frames": len(good), "bitrates": rates, "samplerates": srs, "seconds": length,
            "bad": len(fr) - len(good), "trailing": total - end}
