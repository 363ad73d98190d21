#!/usr/bin/env python3
"""Writes the music room's clips into content/sounds/music/: the three music
layers the fader mixes, the dance platform's tracks, the radio's stations
and the piano's base note. Built on the tone helpers of make_sounds.py, at
8 kHz so each file stays a few KB. Run once after changing a clip."""
import os

import make_sounds as ms

ms.RATE = 8000
ms.OUT = os.path.join(os.path.dirname(__file__), "..", "content", "sounds", "music")

C4, D4, E4, F4, G4, A4, B4 = 261.6, 293.7, 329.6, 349.2, 392.0, 440.0, 493.9
C3, G3, A3 = 130.8, 196.0, 220.0


def main():
    os.makedirs(ms.OUT, exist_ok=True)
    # Music layers: one bar of 1 s each, so they line up when looped together.
    ms.write("layer_beat.wav", ms.loop(ms.seq([80, None, 80, 80], 0.25, 0.12, vol=0.6, decay=30,
                                              harmonics=(1.0, 0.5)), 1.0))
    ms.write("layer_bass.wav", ms.loop(ms.seq([C3, G3, A3, G3], 0.25, 0.24, vol=0.5, decay=5), 1.0))
    ms.write("layer_melody.wav", ms.loop(ms.seq([E4, G4, A4, G4], 0.25, 0.22, vol=0.4, decay=7), 1.0))
    # Dance tracks and radio stations: short loops.
    ms.write("dance_0.wav", ms.loop(ms.seq([C4, E4, G4, E4, C4, E4, G4, C4 * 2], 0.15, 0.14, decay=9), 1.2))
    ms.write("dance_1.wav", ms.loop(ms.seq([A3, C4, E4, A4, E4, C4], 0.2, 0.18, decay=8), 1.2))
    ms.write("dance_2.wav", ms.loop(ms.seq([G3, B4, D4, G4, D4, B4], 0.2, 0.18, decay=8), 1.2))
    ms.write("radio_1.wav", ms.loop(ms.seq([C4, D4, E4, F4, G4, F4, E4, D4], 0.18, 0.2, decay=6), 1.44))
    ms.write("radio_2.wav", ms.loop(ms.seq([G4, E4, C4, E4, G4, A4, G4, None], 0.18, 0.2, decay=6), 1.44))
    # The piano's base note; the keys transpose it.
    ms.write("piano_c4.wav", ms.note(C4, 0.7, vol=0.6, decay=4, harmonics=(1.0, 0.4, 0.2, 0.1)))


if __name__ == "__main__":
    main()
