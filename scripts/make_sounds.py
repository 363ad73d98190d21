#!/usr/bin/env python3
"""Writes the app's small sound clips (tones, chimes and short music loops)
into content/sounds/app/. Run once after changing a clip; the WAVs are kept
in the repository. 8-bit mono at 16 kHz keeps every file small."""
import math
import os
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
    # Music: soft plucked loops, one per kind of scene.
    bass = dict(vol=0.35, decay=3.0, harmonics=(1.0, 0.2))
    lead = dict(vol=0.3, decay=5.0)
    town = mix(seq([C5, E5, G5, E5, A4, C5, E5, C5, F4, A4, C5, A4, G4, B4, D5, B4], 0.25, 0.5, **lead),
               seq([C4 / 2, None, None, None, A4 / 4, None, None, None, F4 / 2, None, None, None, G4 / 2], 0.25, 1.0, **bass))
    write("music_town.wav", loop(town, 4.0))
    room = mix(seq([F5, None, A5, None, C6, None, A5, None, G5, None, E5, None, C5, None, E5, None], 0.25, 0.6, **lead),
               seq([F4 / 2, None, None, None, None, None, None, None, C4 / 2], 0.25, 1.6, **bass))
    write("music_room.wav", loop(room, 4.0))
    clinic = mix(seq([E5, G5, C6, G5, D5, G5, B4, G5], 0.5, 0.9, vol=0.25, decay=3.5),
                 seq([C4 / 2, None, None, None, G4 / 2], 0.5, 2.0, **bass))
    write("music_clinic.wav", loop(clinic, 4.0))


if __name__ == "__main__":
    main()
