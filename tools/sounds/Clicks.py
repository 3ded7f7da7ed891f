#!/usr/bin/env python3
"""Draws the two interface clicks into assets/Sounds: run from the top of the tree."""
import math, random, struct, wave
RATE = 44100

def write(path, samples):
    peak = max(abs(s) for s in samples) or 1
    with wave.open(path, 'wb') as w:
        w.setnchannels(1); w.setsampwidth(2); w.setframerate(RATE)
        w.writeframes(b''.join(struct.pack('<h', int(round(s / peak * 0.8 * 32767))) for s in samples))

def tock(ms=90):
    # A soft wooden knock: two low partials with a quick pitch drop, a touch of filtered noise at the attack.
    rnd = random.Random(7); n = int(RATE * ms / 1000); out = []; lp = 0.0
    for i in range(n):
        t = i / RATE
        f = 420 + 260 * math.exp(-t * 90)
        body = math.sin(2 * math.pi * f * t) * math.exp(-t * 55) + 0.45 * math.sin(2 * math.pi * 2.7 * f * t) * math.exp(-t * 110)
        lp += 0.25 * (rnd.uniform(-1, 1) - lp)
        attack = lp * math.exp(-t * 600) * 0.8
        fade = min(1.0, i / 40)
        out.append((body + attack) * fade)
    return out

def tick(ms=70):
    # A brighter tick: a high partial pair and a short noise click, decaying fast.
    rnd = random.Random(11); n = int(RATE * ms / 1000); out = []
    for i in range(n):
        t = i / RATE
        body = math.sin(2 * math.pi * 1850 * t) * math.exp(-t * 80) + 0.5 * math.sin(2 * math.pi * 3320 * t) * math.exp(-t * 140)
        click = rnd.uniform(-1, 1) * math.exp(-t * 900) * 0.6
        fade = min(1.0, i / 25)
        out.append((body + click) * fade)
    return out

write('assets/Sounds/ClickTock.wav', tock())
write('assets/Sounds/ClickTick.wav', tick())
