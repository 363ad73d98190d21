#!/usr/bin/env python3
"""Writes the app's small sound clips (tones, chimes and short music loops)
into content/sounds/app/. Run once after changing a clip; the WAVs are kept
in the repository. 8-bit mono at 16 kHz keeps every file small; the music
loops, a minute long so they do not tire a listening parent, are written at
8 kHz."""
import math
import os
import random
import struct
import wave

RATE = 16000
OUT = os.path.join(os.path.dirname(__file__), "..", "content", "sounds", "app")


def note(freq, dur, vol=0.5, attack=0.005, decay=6.0, harmonics=(1.0, 0.3, 0.12), sweep_to=None):
    n = int(RATE * dur)
    out = []
    phase = 0.0
    for i in range(n):
        t = i / RATE
        f = freq if sweep_to is None else freq + (sweep_to - freq) * (i / n)
        phase += 2 * math.pi * f / RATE
        env = min(1.0, t / attack) * math.exp(-decay * t)
        s = sum(a * math.sin(phase * (k + 1)) for k, a in enumerate(harmonics))
        out.append(vol * env * s / sum(harmonics))
    return out


def mix(*tracks):
    n = max(len(t) for t in tracks)
    return [sum(t[i] for t in tracks if i < len(t)) for i in range(n)]


def seq(notes, step, dur, **kw):
    """Notes (Hz or None for a rest) one `step` apart, each ringing `dur` s."""
    total = int(RATE * step * len(notes)) + int(RATE * dur)
    out = [0.0] * total
    for k, f in enumerate(notes):
        if f is None:
            continue
        start = int(RATE * step * k)
        for i, v in enumerate(note(f, dur, **kw)):
            if start + i < total:
                out[start + i] += v
    return out


def loop(samples, seconds):
    """Folds the tail past `seconds` back onto the start so the loop is seamless."""
    n = int(RATE * seconds)
    out = samples[:n] + [0.0] * max(0, n - len(samples))
    for i, v in enumerate(samples[n:]):
        out[i % n] += v
    return out


def write(name, samples):
    peak = max(1e-9, max(abs(s) for s in samples))
    scale = min(1.0, 0.9 / peak)
    with wave.open(os.path.join(OUT, name), "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(1)
        w.setframerate(RATE)
        w.writeframes(bytes(max(0, min(255, int(128 + 127 * s * scale))) for s in samples))


def tune(progression, seed, sections=4, bars=8, step=0.25, lead=None, bass=None):
    """A loop of `sections` x `bars` bars of eight steps over the chord
    `progression` (one (root, chord tones) a bar, cycled): each section's
    melody is its own seeded walk over the chord tones, so the loop keeps
    changing but stays in key. Deterministic: the same seed, the same file."""
    lead = lead or {}
    bass = bass or {}
    melody, line = [], []
    for section in range(sections):
        rnd = random.Random(seed * 100 + section)
        for bar in range(bars):
            root, tones = progression[(section * bars + bar) % len(progression)]
            last = rnd.randrange(len(tones))
            for k in range(8):
                if rnd.random() < (0.35 if k % 2 else 0.1):
                    melody.append(None)
                    continue
                last = max(0, min(len(tones) - 1, last + rnd.choice((-1, 0, 1, 1))))
                melody.append(tones[last])
            line += [root / 2, None, None, None, root / 2 * (1.5 if bar % 2 else 1.0), None, None, None]
    seconds = step * len(melody)
    return loop(mix(seq(melody, step, 0.5, **lead), seq(line, step, 1.2, **bass)), seconds)


C4, D4, E4, F4, G4, A4, B4 = 261.63, 293.66, 329.63, 349.23, 392.0, 440.0, 493.88
C5, D5, E5, F5, G5, A5 = 523.25, 587.33, 659.25, 698.46, 783.99, 880.0
C6, E6 = 1046.5, 1318.5


def main():
    os.makedirs(OUT, exist_ok=True)
    write("click.wav", note(1400, 0.06, decay=60))
    write("close.wav", note(900, 0.12, decay=25, sweep_to=450))
    write("popup_open.wav", note(600, 0.2, decay=14, sweep_to=1200))
    write("popup_close.wav", note(1100, 0.2, decay=14, sweep_to=500))
    write("spawn.wav", note(440, 0.16, decay=20, sweep_to=700))
    write("sparkle.wav", seq([E6, C6], 0.07, 0.2, decay=18))
    write("toggle.wav", seq([G5, C6], 0.06, 0.15, decay=22))
    write("play.wav", seq([C5, E5, G5, C6], 0.07, 0.3, decay=12))
    write("chime.wav", seq([C5, E5, G5, C6], 0.16, 0.7, decay=5, harmonics=(1.0, 0.5, 0.25, 0.1)))
    write("shutter.wav", mix(note(2400, 0.05, vol=0.6, decay=80), [0.0] * 1100 + note(1700, 0.07, vol=0.5, decay=60)))
    write("thud.wav", note(150, 0.2, vol=0.8, decay=22, harmonics=(1.0, 0.4), sweep_to=70))
    # Music: soft plucked loops, one per kind of scene, a minute each.
    global RATE
    RATE = 8000
    bass = dict(vol=0.35, decay=3.0, harmonics=(1.0, 0.2))
    lead = dict(vol=0.3, decay=5.0)
    I, vi, IV, V = ((C4, (C5, E5, G5, C6)), (A4, (A4, C5, E5, A5)), (F4, (F4, A4, C5, F5)), (G4, (G4, B4, D5, G5)))
    write("music_town.wav", tune([I, vi, IV, V], 1, lead=lead, bass=bass))
    F, Dm, Bb, C = ((F4, (F5, A5, C6, A5)), (D4, (D5, F5, A5, D5)), (233.08, (D5, F5, 932.33, F5)), (C4, (C5, E5, G5, C6)))
    write("music_room.wav", tune([F, Dm, Bb, C], 2, lead=dict(vol=0.3, decay=5.0), bass=bass))
    Em, G, D = ((E4, (E5, G5, B4, E5)), (G4, (G4, B4, D5, G5)), (D4, (D5, 739.99, A5, D5)))
    write("music_clinic.wav", tune([I, Em, IV, G, I, D, IV, V], 3, step=0.3, lead=dict(vol=0.25, decay=3.5), bass=bass))
    RATE = 16000

if __name__ == "__main__":
    main()
