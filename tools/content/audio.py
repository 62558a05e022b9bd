"""Renders the sound effects and the two music tracks to MP3 under Resources/."""
import os
import tempfile

from common import RES, note
import sfx
import music
from synth import encode_mp3


def build():
    tmp = tempfile.mkdtemp(prefix="zephyx-audio-")
    for rel, fn, purpose in sfx.EFFECTS:
        buf = sfx.render(fn)
        wav = os.path.join(tmp, os.path.basename(rel) + ".wav")
        buf.write_wav(wav, mono=True)
        encode_mp3(wav, os.path.join(RES, rel), mono=True, kbps=96)
        note(rel, None, "sound", "sound effect (%.2f s): %s" % (buf.n / 44100.0, purpose))
    for rel, fn, purpose in (("music/BackGroundMusic.mp3", music.opening, "run music, opening (played once)"),
                             ("music/BackGroundMusicLoop.mp3", music.loop, "run music, seamless loop")):
        buf = fn()
        wav = os.path.join(tmp, os.path.basename(rel) + ".wav")
        buf.write_wav(wav)
        encode_mp3(wav, os.path.join(RES, rel), kbps=128)
        note(rel, None, "music", "%s (%.1f s, 120 BPM)" % (purpose, buf.n / 44100.0))
    for f in os.listdir(tmp):
        os.remove(os.path.join(tmp, f))
    os.rmdir(tmp)
