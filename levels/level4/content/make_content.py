#!/usr/bin/env python3
"""Writes level4.clips.json: level 4's views, bar, panels, widgets and item art.

Run from anywhere: python3 make_content.py. The art is drawn with the content
format's own primitives; panels are drawn at full width and squashed by the
panel's open scale (2.03), since opening stretches them horizontally.
"""
import json, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "level4.clips.json")
S = {}  # symbols
MS1 = 2.03
# The parlour's palette: slate walls, oak, brass, and four peg colours.
INK, PAPER, WOOD, DARKWOOD, BRASS = "#2b2420", "#f4ecd8", "#9a6b3f", "#5e3d22", "#d4a93c"
WALL, FLOOR, TRIM = "#4f6275", "#7a5a3c", "#36424f"
RED, BLU, GRN, YEL = "#d8413a", "#3a6fd8", "#2e9e5b", "#f2c230"
PINK = "#ff0099"

# ---- primitives ----
def rect(x, y, w, h, fill=None, stroke=None, lw=2):
    p = {"rect": [x, y, w, h]}
    return paint(p, fill, stroke, lw)
def rr(x, y, w, h, r, fill=None, stroke=None, lw=2):
    return paint({"roundRect": [x, y, w, h, r]}, fill, stroke, lw)
def ell(cx, cy, rx, ry, fill=None, stroke=None, lw=2):
    return paint({"ellipse": [cx, cy, rx, ry]}, fill, stroke, lw)
def poly(pts, fill=None, stroke=None, lw=2):
    return paint({"polygon": [list(p) for p in pts]}, fill, stroke, lw)
def line(pts, stroke=INK, lw=3):
    return {"line": [list(p) for p in pts], "stroke": stroke, "lineWidth": lw}
def path(d, fill=None, stroke=None, lw=2):
    return paint({"path": d}, fill, stroke, lw)
def paint(p, fill, stroke, lw):
    if fill is not None:
        p["fill"] = fill
    if stroke is not None:
        p["stroke"] = stroke
        p["lineWidth"] = lw
    if fill is None and stroke is None:
        p["fill"] = {"color": "#000000", "alpha": 0.0}
    return p
def clear(x, y, w, h):
    return rect(x, y, w, h, {"color": "#ffffff", "alpha": 0.0})

def shape(prims, frames=None, name=None, **kw):
    c = {"shape": prims}
    if frames is not None: c["frames"] = frames
    if name: c["name"] = name
    c.update(kw)
    return c
def sym(symbol, x=0, y=0, name=None, frames=None, **kw):
    c = {"symbol": symbol, "x": x, "y": y}
    if name: c["name"] = name
    if frames is not None: c["frames"] = frames
    c.update(kw)
    return c
def text(t, x, y, w, h, size=24, color=INK, frames=None, name=None, bold=True, align="center"):
    c = {"text": {"text": t, "size": size, "color": color, "width": w, "height": h, "bold": bold, "align": align}, "x": x, "y": y}
    if frames is not None: c["frames"] = frames
    if name: c["name"] = name
    return c
def clip(name, children, frames=None, cls=None, labels=None):
    s = {"children": children}
    if frames: s["frames"] = frames
    if cls: s["class"] = cls
    if labels: s["labels"] = labels
    S[name] = s

def hot(name, x, y, w, h, frames=None):
    return sym("Hot", x, y, name=name, frames=frames, scaleX=w / 100, scaleY=h / 100)

# ---- item art, each in a 70 x 70 box ----
def peg(n):
    col = {13: RED, 14: BLU, 15: GRN, 16: YEL}[n]
    head = {13: ell(35, 26, 20, 20, col, INK, 3),
            14: rect(15, 6, 40, 40, col, INK, 3),
            15: poly([(35, 4), (58, 46), (12, 46)], col, INK, 3),
            16: poly([(35, 2), (60, 26), (35, 50), (10, 26)], col, INK, 3)}[n]
    return [rect(29, 40, 12, 26, "#8c8c8c", INK, 2), head]
def die(n, x=0, y=0, s=1.0):
    spots = {1: [(35, 35)], 2: [(20, 20), (50, 50)], 3: [(18, 18), (35, 35), (52, 52)],
             4: [(20, 20), (50, 20), (20, 50), (50, 50)], 5: [(20, 20), (50, 20), (35, 35), (20, 50), (50, 50)],
             6: [(20, 17), (50, 17), (20, 35), (50, 35), (20, 53), (50, 53)]}[n]
    return [rr(x + 4 * s, y + 4 * s, 62 * s, 62 * s, 10 * s, "#fbfbf6", INK, 3)] + [ell(x + px * s, y + py * s, 6 * s, 6 * s, INK) for px, py in spots]
def hourglass(sand_top):  # sand_top 1 full top .. 0 all fallen
    p = [rect(14, 4, 42, 7, WOOD, INK), rect(14, 59, 42, 7, WOOD, INK),
         poly([(18, 11), (52, 11), (37, 35), (52, 59), (18, 59), (33, 35)], {"color": "#e8f6fa", "alpha": 0.7}, INK, 2)]
    top = 22 * sand_top
    if top > 1:
        p.append(poly([(35 - top * 0.7, 33 - top), (35 + top * 0.7, 33 - top), (35, 34)], "#e0b45a"))
    bot = 22 * (1 - sand_top)
    if bot > 1:
        p.append(poly([(35 - bot * 0.75, 58), (35 + bot * 0.75, 58), (35, 58 - bot)], "#e0b45a"))
    return p
ART = {
    1: [poly([(10, 52), (52, 10), (60, 18), (18, 60)], "#d6dde2", "#6b7680", 2), rect(4, 50, 22, 14, DARKWOOD, INK)],
    2: [rect(18, 24, 34, 40, "#8fb8d8", INK, 3), rect(16, 18, 38, 8, DARKWOOD, INK), rect(32, 2, 6, 18, WOOD, INK)],
    3: [ell(35, 35, 28, 28, "#e8d9b5", INK, 3), ell(35, 35, 12, 12, WALL, INK, 2), rect(52, 50, 18, 8, "#e8d9b5", INK)],
    4: [rect(8, 24, 54, 22, "#b98b4f", INK, 3), ell(8, 35, 6, 11, DARKWOOD, INK), ell(62, 35, 6, 11, DARKWOOD, INK)],
    5: [poly([(12, 58), (50, 8), (60, 16), (22, 66)], YEL, INK, 2), poly([(12, 58), (22, 66), (8, 68)], "#f0d0a0", INK, 1)],
    6: [rr(4, 14, 62, 42, 8, BRASS, INK, 3), text("262", 4, 18, 62, 34, 26, INK)],
    7: [rect(14, 26, 34, 34, GRN, INK, 3), poly([(48, 34), (66, 16), (68, 22), (48, 46)], GRN, INK, 2), path("M 18 26 Q 30 6 44 26", None, INK, 4)],
    8: [ell(35, 35, 30, 30, "#1c1c1c", "#555", 2), ell(35, 35, 10, 10, RED), ell(35, 35, 3, 3, PAPER)],
    9: hourglass(1.0),
    10: [ell(18, 35, 14, 14, BRASS, INK, 3), ell(18, 35, 5, 5, "#5a4a3a"), rect(30, 31, 34, 8, BRASS, INK), rect(54, 39, 6, 12, BRASS, INK), rect(44, 39, 5, 9, BRASS, INK)],
    11: [rect(10, 6, 50, 58, "#fbfbf6", INK, 3)],
    12: [rect(8, 22, 54, 30, "#c9462b", INK, 3), rect(8, 22, 54, 10, YEL), rect(40, 8, 4, 16, PAPER, INK, 1), ell(42, 8, 4, 5, RED)],
    17: die(6),
}
for n in (13, 14, 15, 16):
    ART[n] = peg(n)

# the drawing of the matchbox on the sheet, in six stages (1..6) at a scale
def sketch(stage, x=0, y=0, s=1.0):
    segs = [[(60, 260), (300, 260)], [(300, 260), (300, 140)], [(300, 140), (60, 140)], [(60, 140), (60, 260)],
            [(60, 180), (300, 180)], [(250, 140), (250, 40)], [(250, 40), (262, 20)]]
    p = []
    upto = {1: 2, 2: 3, 3: 4, 4: 5, 5: 6, 6: 7}[stage]
    for seg in segs[:upto]:
        p.append(line([(x + a * s, y + b * s) for a, b in seg], "#333333", 4))
    if stage == 6:
        p += [rect(x + 60 * s, y + 140 * s, 240 * s, 120 * s, {"color": "#c9462b", "alpha": 0.35}), ell(x + 262 * s, y + 20 * s, 10 * s, 12 * s, RED)]
    return p

def artkids(prims, frames=None):
    # Text is a placement of its own, not a drawing primitive.
    kids = [shape([p for p in prims if "text" not in p], frames=frames)]
    kids += [dict(p, frames=frames) if frames else p for p in prims if "text" in p]
    return kids

def icon_kids(n):
    if n == 2:
        kids = [shape(ART[2], frames=[1, 9])]
        kids.append(shape([rect(18, 24, 34, 20, "#5a89b0")], frames=[2, 9]))
        kids.append(shape([rect(30, 0, 10, 30, YEL, INK, 2)], frames=[3, 9]))
        kids.append(shape([rect(14, 40, 42, 10, "#e8d9b5", INK, 2)], frames=9))
        return kids, 9
    if n == 4:
        return [shape(ART[4], frames=1), shape([rect(10, 6, 50, 58, "#e3c98f", INK, 3), line([(18, 20), (52, 20)], "#8a6a48", 2), line([(18, 32), (52, 32)], "#8a6a48", 2)], frames=2)], 2
    if n == 9:
        kids = []
        for f in range(1, 10):
            kids.append(shape(hourglass(1.0 if f < 9 else 0.0), frames=f))
        kids.append(shape([ell(58, 58, 10, 10, PAPER, INK, 2), line([(58, 58), (58, 50)], INK, 2), line([(58, 58), (64, 63)], INK, 2)], frames=9))
        return kids, 9
    if n == 11:
        kids = [shape(ART[11], frames=[1, 9]), shape(ART[5], frames=2, x=0)]
        for f in range(4, 10):
            kids.append(shape(sketch(f - 3, 8, 8, 0.17), frames=f))
        return kids, 9
    return artkids(ART[n]), None

bar = [{"include": "RoomSlots"}]
for n in range(1, 18):
    kids, frames = icon_kids(n)
    for k in kids:
        k["x"] = k.get("x", 0) + 5
        k["y"] = k.get("y", 0) + 3
    clip(f"Icon{n}", [sym("IconBox", 5, 3)] + kids, frames=frames, cls="Icon")
    bar.append(sym(f"Icon{n}", 300, 900, name=f"stobj{n}"))
clip("Storage", bar)
for n, prims in ART.items():
    clip(f"Art{n}", artkids(prims))

def pickup(n, x, y, scale=1.0, name=None, frames=None):
    if f"Pick{n}" not in S:
        clip(f"Pick{n}", [shape(clear(0, 0, 70, 70)), sym(f"Art{n}")])
    return sym(f"Pick{n}", x, y, name=name or f"thing{n}", scaleX=scale, scaleY=scale, frames=frames)
def picture(n, x, y, scale=0.4, name=None, frames=None):
    return sym(f"Art{n}", x, y, name=name or f"thing{n}", scaleX=scale, scaleY=scale, frames=frames)

# ---- containers: closed on frame 1, open with their item on frame 2 ----
CONTAINS = {"cups": 7, "colorscup": 14, "birdpuz": 8, "grambox": 16, "sandcup": 9}
def container(name, w, h, col, far):
    item = CONTAINS[name]
    kids = [shape([rect(0, 0, w, h, col, INK, 3), ell(w / 2, h - 16, 7, 7, BRASS, INK)], frames=1),
            shape([rect(0, 0, w, h, "#2a1d14", INK, 3), rect(-12, -12, w + 24, 14, col, INK, 2)], frames=2)]
    s = min(w, h) / 80
    if far:
        kids.append(picture(item, w / 2 - 35 * s * 0.8, h / 2 - 35 * s * 0.8, s * 0.8) | {"frames": 2})
    else:
        kids.append(pickup(item, w / 2 - 35 * s * 0.8, h / 2 - 35 * s * 0.8, s * 0.8) | {"frames": 2})
    clip(("Far" if far else "") + name.capitalize(), kids, frames=2, cls="FarCopy" if far else "Reveal")
for far in (False, True):
    container("cups", 200, 110, "#7f9fb8", far)
    container("colorscup", 110, 90, "#b86b9a", far)
    container("birdpuz", 150, 120, "#c98b4f", far)
    container("grambox", 130, 70, DARKWOOD, far)
    container("sandcup", 120, 100, "#c9b07f", far)

# holes: rest empty, filled with their peg on frame 2
HOLE_SHAPE = {1: 13, 2: 14, 3: 15, 4: 16}
def hole(k, far):
    n = HOLE_SHAPE[k]
    col = {13: RED, 14: BLU, 15: GRN, 16: YEL}[n]
    mark = {13: ell(40, 40, 26, 26, "#1a1410", col, 5), 14: rect(14, 14, 52, 52, "#1a1410", col, 5),
            15: poly([(40, 10), (70, 66), (10, 66)], "#1a1410", col, 5), 16: poly([(40, 6), (74, 40), (40, 74), (6, 40)], "#1a1410", col, 5)}[n]
    kids = [shape([rect(0, 0, 80, 80, "#6b5a48", INK, 2), mark]),
            shape(peg_big(n), frames=2)]
    clip(("FarHole" if far else "Hole") + str(k), kids, frames=2, cls=None if far else "l4Hole")
def peg_big(n):
    col = {13: RED, 14: BLU, 15: GRN, 16: YEL}[n]
    return [{13: ell(40, 40, 22, 22, col, INK, 3), 14: rect(18, 18, 44, 44, col, INK, 3),
             15: poly([(40, 16), (64, 62), (16, 62)], col, INK, 3), 16: poly([(40, 12), (68, 40), (40, 68), (12, 40)], col, INK, 3)}[n]]
for k in range(1, 5):
    hole(k, False)
    hole(k, True)
def brushhit(far):
    kids = [shape([rect(0, 0, 400, 110, "#4a3426", INK, 3)])]
    for k in range(1, 5):
        kids.append(sym(("FarHole" if far else "Hole") + str(k), 15 + (k - 1) * 97, 15, name=f"hole{k}"))
    clip("FarBrushhit" if far else "Brushhit", kids)
brushhit(False)
brushhit(True)

# cupboard 1 on the main view: cups above, the peg board and the sand cup below
clip("Cupboard1Far", [shape([rect(0, 0, 440, 560, WOOD, INK, 5), rect(10, 230, 420, 8, DARKWOOD)]),
                      sym("FarCups", 120, 40, name="cups"), shape([rr(340, 60, 70, 44, 8, BRASS, INK, 2)] + [rect(348 + i * 20, 70, 14, 24, PAPER, INK, 1) for i in range(3)]),
                      sym("FarBrushhit", 20, 270, name="brushhit"), sym("FarSandcup", 160, 410, name="sandcup")])
# the close-up of the lower part ("s22", "s23")
clip("Brushhit1", [shape([rect(0, 0, 440, 400, WOOD, INK, 5)]),
                   sym("Cups", 120, -120, name="cups", visible=False),
                   sym("Brushhit", 20, 30, name="brushhit"), sym("Sandcup", 160, 180, name="sandcup")])
# the upper part ("s9")
clip("Cupboard1", [shape([rect(0, 0, 440, 300, WOOD, INK, 5), rr(340, 60, 70, 44, 8, BRASS, INK, 2)] + [rect(348 + i * 20, 70, 14, 24, PAPER, INK, 1) for i in range(3)]),
                   sym("Cups", 100, 60, name="cups")])

# cupboard 2: six lamps over the colour cup
def lamp():
    clip("Lamp", [shape([ell(15, 15, 13, 13, "#3b3b3b", INK, 2)], frames=1), shape([ell(15, 15, 13, 13, "#fff27a", "#e0a020", 3)], frames=2)], frames=2)
lamp()
def cupboard2(far):
    kids = [shape([rect(0, 0, 220, 380, "#6d4c6b", INK, 5), rect(10, 60, 200, 8, DARKWOOD)])]
    for k in range(1, 7):
        kids.append(sym("Lamp", 12 + (k - 1) * 33, 18, name=f"l{k}"))
    kids.append(shape([rr(60, 300, 100, 50, 8, "#3b3b3b", BRASS, 3)] + [ell(74 + i * 18, 325, 6, 6, "#777") for i in range(5)]))
    kids.append(sym("FarColorscup" if far else "Colorscup", 55, 120, name="colorscup"))
    clip("Cupboard2Far" if far else "Cupboard2", kids, cls="l4Cupboard2")
cupboard2(False)
cupboard2(True)

# ---- the bird box (its container is the memory lock's prize) ----
def birdhouse(far):
    kids = [shape([poly([(0, 80), (110, 0), (220, 80)], "#8a3b2b", INK, 4), rect(15, 80, 190, 200, "#c98b4f", INK, 4),
                   ell(110, 130, 22, 22, "#2a1d14"), rect(100, 270, 20, 60, DARKWOOD)])]
    clip("BirdhouseFar" if far else "Birdhouse", kids)

# ---- the gramophone: a record turns, item 17 slides out, its button, its box ----
def gram_art(f):
    turn = (f - 2) * 40 if f >= 2 else 0
    p = [rect(0, 200, 300, 120, DARKWOOD, INK, 4), ell(150, 200, 130, 28, "#3a2a1e", INK, 3),
         path("M 240 200 Q 260 80 330 20 L 360 40 Q 290 100 270 200 Z", BRASS, INK, 3),
         ell(345, 30, 45, 45, BRASS, INK, 3), ell(345, 30, 25, 25, "#3a2a1e")]
    if f >= 2:
        p += [ell(150, 196, 110, 22, "#1c1c1c", "#555", 2), ell(150, 196, 30, 7, RED)]
        p.append(line([(150, 196), (150 + 100 * __import__("math").cos(turn / 57.3), 196 + 18 * __import__("math").sin(turn / 57.3))], "#777", 2))
    return p
def gramophone(far):
    kids = []
    for f in range(1, 12):
        kids.append(shape(gram_art(f), frames=f))
    kids.append(sym("FarGrambox" if far else "Grambox", 85, 235, name="grambox"))
    if far:
        kids.append(picture(17, 120, 130, 0.6) | {"frames": 11})
        clip("GramophoneFar", kids, frames=11, cls="FarCopy")
    else:
        kids.append(pickup(17, 115, 110, 1.0) | {"frames": 11})
        kids.append(sym("ColorButt", 235, 240, name="colorbutt", frames=11))
        clip("Gramophone", kids, frames=11, cls="l4Gramophone")
clip("ColorButt", [shape([ell(25, 25, 25, 25, "#7b3fa0", INK, 3), ell(25, 25, 12, 12, "#c9a0ff")])])

# ---- the flowerpot: watered, it grows and offers item 15; emptied after ----
def pot_art(f):
    p = [poly([(20, 120), (180, 120), (160, 260), (40, 260)], "#b5532b", "#6b2a12", 4), rect(10, 105, 180, 24, "#c96a3b", "#6b2a12", 3),
         ell(100, 120, 80, 12, "#4a3020")]
    if f >= 2:
        h = {2: 30, 3: 70, 4: 110, 5: 110}[f]
        p += [line([(100, 120), (100, 120 - h)], GRN, 6), ell(80, 120 - h * 0.6, 18, 9, GRN), ell(120, 120 - h * 0.8, 18, 9, GRN)]
    if f >= 3:
        p.append(path("M 150 40 Q 180 60 170 100", None, "#7fb8e8", 4))
    if f >= 4:
        p.append(ell(100, 120 - 110, 26, 22, "#f28ab0", "#a0406a", 3))
    return p
def flowerpot(far):
    kids = [shape(pot_art(f), frames=f) for f in range(1, 6)]
    if far:
        kids.append(picture(15, 82, -8, 0.5) | {"frames": 4})
        clip("FlowerpotFar", kids, frames=5, cls="FarCopy")
    else:
        kids.append(hot("hitstobj5", 10, 90, 180, 170, frames=1))
        kids.append(pickup(15, 70, -30, 0.9) | {"frames": 4})
        clip("Flowerpot", kids, frames=5, cls="l4Flowerpot")

# ---- the candles: lit by the matches, their wax gives item 6 ----
def candle_art(f):
    p = [rect(0, 180, 300, 30, BRASS, INK, 3)]
    for i, hgt in enumerate((150, 120, 140)):
        x = 40 + i * 90
        melt = max(0, f - 3) * 12
        p.append(rect(x, 180 - hgt + melt, 40, hgt - melt, "#f7f1e0", "#b8a98a", 3))
        p.append(line([(x + 20, 180 - hgt + melt), (x + 20, 168 - hgt + melt)], INK, 2))
        if 2 <= f <= 6:
            p.append(ell(x + 20, 156 - hgt + melt, 9, 15, "#ffb23a", "#e06a10", 2))
    return p
clip("Candles", [shape(candle_art(f), frames=f) for f in range(1, 8)] + [hot("hitstobj2", 20, 20, 260, 170, frames=1), pickup(6, 110, 100, 1.0) | {"frames": 7}],
     frames=7, cls="l4Anim")
clip("CandlesFar", [shape(candle_art(1))])

# ---- the pendulum clock: its door opens on the key ----
def pclock_art(f, big):
    s = 1.0 if big else 0.4
    p = [rect(0, 0, 220 * s, 560 * s, DARKWOOD, INK, 4), ell(110 * s, 110 * s, 80 * s, 80 * s, PAPER, INK, 4),
         line([(110 * s, 110 * s), (110 * s, 50 * s)], INK, max(2, 6 * s)), line([(110 * s, 110 * s), (150 * s, 110 * s)], INK, max(2, 6 * s)),
         rect(40 * s, 230 * s, 140 * s, 300 * s, "#3a2616", INK, 3)]
    if f < 3:
        p += [rect(40 * s, 230 * s, 140 * s, 300 * s, {"color": "#c9e0ea", "alpha": 0.35}, INK, 3), line([(110 * s, 240 * s), (110 * s, 440 * s)], BRASS, 4 * s), ell(110 * s, 450 * s, 24 * s, 24 * s, BRASS, INK, 2)]
    else:
        p.append(poly([(40 * s, 230 * s), (0, 250 * s), (0, 510 * s), (40 * s, 530 * s)], "#6b4526", INK, 3))
    return p
clip("Pendulemclk", [shape(pclock_art(f, True), frames=f) for f in (1, 2, 3)] + [pickup(10, 75, 340, 1.0) | {"frames": 3}], frames=3, cls="l4Offers")
clip("PendulemclkFar", [shape(pclock_art(f, False), frames=f) for f in (1, 2, 3)] + [picture(10, 32, 140, 0.4) | {"frames": 3}], frames=3, cls="FarCopy")

# ---- the exit door, up on the landing ----
def door_art(f):
    p = [rect(0, 0, 260, 440, "#3a2616", INK, 4), rect(14, 14, 232, 412, "#7a4a2a", INK, 3), rect(30, 30, 200, 170, "#6b4020", INK, 2), rect(30, 230, 200, 180, "#6b4020", INK, 2)]
    if f < 7:
        p += [rr(190, 200, 44, 80, 10, BRASS, INK, 3), ell(212, 258, 7, 10, INK)]
    if 2 <= f <= 5:
        k = (f - 2) * 10
        p.append(rect(220 - k, 250, 60, 14, BRASS, INK, 2))
    if f == 6:
        p += [rect(150, 228, 70, 18, BRASS, INK, 3)]
    if f == 7:
        p = [rect(0, 0, 260, 440, "#3a2616", INK, 4), rect(14, 14, 232, 412, "#fff3c4"), poly([(14, 14), (80, 44), (80, 400), (14, 426)], "#7a4a2a", INK, 3)]
    return p
clip("Escapeway", [shape(door_art(f), frames=f) for f in range(1, 8)] + [hot("hitstobj7", 180, 190, 70, 100, frames=1), hot("Escape1", 130, 200, 110, 70, frames=6)],
     frames=7, cls="l4Door")
clip("EscapewayFar", [shape(door_art(f), frames=f) for f in range(1, 8)], frames=7, cls="FarCopy")

# ---- the ladder on the main view: lying, raised, set against the landing ----
def ladder_art(f):
    if f == 1:
        rails = [((0, 250), (330, 250)), ((0, 280), (330, 280))]
        rungs = [((x, 250), (x, 280)) for x in range(20, 330, 40)]
    elif f == 2:
        rails = [((40, 280), (200, 30)), ((70, 280), (230, 30))]
        rungs = [((40 + t * 160, 280 - t * 250), (70 + t * 160, 280 - t * 250)) for t in [i / 7 for i in range(1, 7)]]
    else:
        rails = [((60, 280), (130, -30)), ((100, 280), (170, -30))]
        rungs = [((60 + t * 70, 280 - t * 310), (100 + t * 70, 280 - t * 310)) for t in [i / 8 for i in range(1, 8)]]
    return [line(list(r), "#c9a06a", 8) for r in rails] + [line(list(r), "#c9a06a", 5) for r in rungs]
clip("Ladder", [shape(ladder_art(f), frames=f) for f in (1, 2, 3)] +
     [hot("ladder1", 0, 230, 330, 70, frames=1), hot("ladder2", 30, 20, 220, 270, frames=2)], frames=3, cls="l4Tap")

# ---- item 5's spot: a pencil cup ----
clip("Spot5", [shape([rect(0, 40, 90, 90, "#4f7a8c", INK, 3)]), pickup(5, 10, -10, 1.0)], cls="l4Offers")
clip("Spot5Far", [shape([rect(0, 40, 90, 90, "#4f7a8c", INK, 3)]), picture(5, 10, -10, 1.0)], cls="FarCopy")

# ---- panels: drawn at full width, squashed by the open scale; origin at the right edge ----
PW, PH = 500, 520
def squash(c):
    c = dict(c)
    c["x"] = c.get("x", 0) / MS1
    c["scaleX"] = c.get("scaleX", 1) / MS1
    return c
def panel(k, kids, cls=None):
    back = sym("PanelBack", -PW, 0)
    close = sym("CloseBtn", -60, 10, name=f"close{k}_mc")
    clip(f"Panel{k}", [squash(back)] + [squash(c) for c in kids] + [squash(close)], cls=cls)

# panel 1: the scroll case; tapped, the scroll unrolls with item 11 in it
clip("Scroll", [shape([rect(60, 160, 320, 90, "#b98b4f", INK, 4), ell(60, 205, 20, 45, DARKWOOD, INK), ell(380, 205, 20, 45, DARKWOOD, INK)], frames=1),
                hot("scroll1", 40, 150, 360, 110, frames=1),
                shape([rect(40, 40, 360, 400, "#e3c98f", INK, 4), rect(20, 30, 400, 24, DARKWOOD, INK), rect(20, 430, 400, 24, DARKWOOD, INK)], frames=2),
                pickup(11, 150, 150, 2.0) | {"frames": 2}], frames=2, cls="l4Tap")
panel(1, [sym("Scroll", -470, 20, name="scroll", props={"zones": ["scroll1"], "sets": ["ph1"]})])

# panel 2: the drawing board; the pencil on the target starts it
HOME = (480, 291)
def holder(x, y):  # a pen holder: the pen dropped here goes home
    return [rr(x, y, 70, 70, 12, "#8fb8d8", "#3b6b8a", 4), ell(x + 35, y + 35, 16, 16, "#3b6b8a")]
kids = [shape([rect(0, 0, 540, 440, "#fbfbf6", "#8a6a48", 6)])]
zones = [(10, 10), (10, 360), (300, 360), (420, 10)]
for i, (zx, zy) in enumerate(zones):
    kids.append(shape(holder(zx, zy), frames=[2, 9]))
    kids.append(sym("Hot", zx, zy, name=f"hit{i + 1}", frames=[2, 9], scaleX=0.7, scaleY=0.7))
for stage in range(1, 7):
    kids.append(shape(sketch(stage, 90, 60, 1.0), frames=3 + stage))
kids.append(shape([rect(0, 0, 1, 1, {"color": "#000", "alpha": 0})], frames=3))
clip("Pen", [shape([clear(-10, -10, 60, 150), poly([(10, 0), (30, 0), (30, 100), (20, 125), (10, 100)], YEL, INK, 3), poly([(10, 100), (30, 100), (20, 125)], "#f0d0a0", INK, 2)])])
kids.append(sym("Pen", HOME[0], HOME[1], name="pen", frames=[2, 9]))
kids.append(pickup(12, 150, 280, 1.3) | {"frames": 9})
clip("Whitepaper", kids, frames=9, cls="draws")
clip("PencilMark", [shape([rr(0, 0, 300, 200, 16, {"color": "#fbfbf6", "alpha": 0.01}, "#8a8a8a", 3)] + [line([(40, 160), (260, 40)], "#b0b0b0", 3)])])
panel(2, [sym("Whitepaper", -490, 70, name="whitepaper", scaleX=0.88, scaleY=0.88), sym("PencilMark", -400, 160, name="hitstobj1")], cls="l4TargetPanel")

# panel 3: the brush jar: the knife opens it, the half brush is pulled, the tape mends it, item 13 drops out
def brush_art(f):
    p = [rect(140, 160, 160, 240, "#8fb8d8", INK, 4), rect(130, 140, 180, 30, DARKWOOD, INK, 3)]
    if f >= 2:
        p[1] = rect(130, 110, 180, 30, DARKWOOD, INK, 3)
    if f == 2:
        p += [rect(200, 60, 30, 120, WOOD, INK, 3), rect(196, 40, 38, 30, YEL, INK, 2)]
    if f >= 3:
        p += [rect(330, 200, 30, 160, WOOD, INK, 3), rect(326, 170, 38, 40, YEL, INK, 2)]
    if f >= 4:
        wrap = min(f - 3, 5)
        for i in range(wrap):
            p.append(rect(320, 240 + i * 22, 50, 14, "#e8d9b5", INK, 2))
    return p
clip("Bottbrush", [shape(brush_art(f), frames=f) for f in range(1, 10)] +
     [hot("halfbrush1", 180, 30, 80, 160, frames=2), hot("hitstobj4", 310, 160, 70, 220, frames=3), pickup(13, 60, 330, 1.2) | {"frames": 9}],
     frames=9, cls="l4Brush")
panel(3, [sym("Bottbrush", -480, 20, name="bottbrush"), sym("Hot", -340, 160, name="hitstobj3", scaleX=1.6, scaleY=2.4)], cls="l4TargetPanel")

# panel 4: the hourglass; turned, the sand runs and shows the time to set: half past four
def time_face(cx, cy, r, hour=4.5):
    import math
    p = [ell(cx, cy, r, r, PAPER, INK, 4)]
    for h in range(12):
        a = math.radians(h * 30 - 90)
        p.append(line([(cx + math.cos(a) * r * 0.82, cy + math.sin(a) * r * 0.82), (cx + math.cos(a) * r * 0.95, cy + math.sin(a) * r * 0.95)], INK, 3))
    big = math.radians((hour % 1) * 360 - 90)
    small = math.radians(hour * 30 - 90)
    p.append(line([(cx, cy), (cx + math.cos(big) * r * 0.8, cy + math.sin(big) * r * 0.8)], INK, 5))
    p.append(line([(cx, cy), (cx + math.cos(small) * r * 0.5, cy + math.sin(small) * r * 0.5)], BLU, 8))
    return p
kids = []
for f in range(1, 8):
    sand = 1.0 - (f - 1) / 6.0 if f < 7 else 0.0
    clip(f"HgArt{f}", [shape(hourglass(sand))])
    kids.append(sym(f"HgArt{f}", 80, 10, scaleX=4.4, scaleY=4.4, frames=f))
kids.append(hot("sandclock1", 80, 10, 308, 308, frames=1))
kids.append(shape(time_face(234, 420, 72), frames=7))
clip("Sandclock", kids, frames=7, cls="l4Hourglass")
panel(4, [sym("Sandclock", -490, 0, name="sandclock")])

# panel 5: item 6 close-up: the brass plate's digits 2 6 2
panel(5, [shape([rr(-460, 150, 420, 220, 24, BRASS, INK, 6)]), sym("Digit2", -430, 190), sym("Digit6", -300, 190), sym("Digit2", -170, 190)])
# panel 6: item 17 close-up: three dice 6 4 2
panel(6, [shape(die(6, -470, 180, 1.9)), shape(die(4, -330, 180, 1.9)), shape(die(2, -190, 180, 1.9))])

# ---- the tile locks: wheels of digits (puzzled1) and of dice (puzzled4) ----
for k in range(1, 11):
    clip(f"Digit{k}", [shape([rr(0, 0, 110, 140, 14, PAPER, INK, 4)]), text(str(k), 0, 25, 110, 90, 72, INK)])
clip("DigitWheel", [shape([clear(0, 0, 110, 140)])] + [sym(f"Digit{k}", 0, 0, frames=k) for k in range(1, 11)], frames=10)
for k in range(1, 7):
    clip(f"DieFace{k}", [shape(die(k, 0, 0, 1.8))])
clip("DieWheel", [shape([clear(0, 0, 130, 130)])] + [sym(f"DieFace{k}", 0, 0, frames=k) for k in range(1, 7)], frames=6)
def tile_lock(name, wheel, gap):
    kids = [shape([rr(-40, -40, gap * 3 + 50, 240, 24, "#3a2d24", BRASS, 6)])]
    for i in range(3):
        kids.append(sym(wheel, i * gap, 0, name=f"z{i + 1}"))
        kids.append(shape([poly([(i * gap + 45, 165), (i * gap + 65, 165), (i * gap + 55, 180)], BRASS)]))
    clip(name.capitalize(), kids, cls=name)
tile_lock("puzzled1", "DigitWheel", 150)
tile_lock("puzzled4", "DieWheel", 170)

# ---- the button-order lock: six buttons, each its own picture ----
BUTTON_ART = {
    1: lambda c: [ell(50, 50, 32, 32, c, INK, 3)],
    2: lambda c: [poly([(50, 14), (86, 84), (14, 84)], c, INK, 3)],
    3: lambda c: [rect(18, 18, 64, 64, c, INK, 3)],
    4: lambda c: [poly([(50, 10), (61, 38), (90, 40), (67, 58), (76, 88), (50, 71), (24, 88), (33, 58), (10, 40), (39, 38)], c, INK, 3)],
    5: lambda c: [poly([(50, 10), (88, 50), (50, 90), (12, 50)], c, INK, 3)],
    6: lambda c: [path("M 50 86 L 16 50 Q 4 30 22 20 Q 40 12 50 32 Q 60 12 78 20 Q 96 30 84 50 Z", c, INK, 3)],
}
BUTTON_COL = {1: RED, 2: GRN, 3: BLU, 4: YEL, 5: "#9b4fd8", 6: "#e07b39"}
for k in range(1, 7):
    clip(f"OrderButton{k}", [shape([rr(0, 0, 100, 100, 16, "#e8d9b5", INK, 4)] + BUTTON_ART[k](BUTTON_COL[k]), frames=1),
                             shape([rr(4, 6, 100, 100, 16, "#b8a98a", INK, 4)] + [dict(p) for p in BUTTON_ART[k]("#555555")], frames=2)], frames=2)
# the lock shows them out of order; the picture on "s11" gives the order
ORDER_AT = {4: (0, 0), 1: (150, 0), 6: (300, 0), 3: (0, 150), 5: (150, 150), 2: (300, 150)}
kids = [shape([rr(-40, -40, 480, 330, 24, "#3a2d24", BRASS, 6)])]
for k, (x, y) in ORDER_AT.items():
    kids.append(sym(f"OrderButton{k}", x, y, name=f"s{k}"))
clip("Puzzled2", kids, cls="puzzled2")

# ---- the memory lock: twelve tiles and the start button ----
clip("MemTile", [shape([rr(0, 0, 90, 90, 12, "#2f3a46", "#6d7f91", 4)], frames=[1, 2]),
                 shape([rr(0, 0, 90, 90, 12, "#ffe27a", "#f2a330", 6), ell(45, 45, 22, 22, "#fff7d0")], frames=3)], frames=3)
kids = []
for k in range(1, 13):
    r, c = divmod(k - 1, 4)
    kids.append(sym("MemTile", c * 110, r * 110, name=f"k{k}"))
clip("MemPuz", kids)
clip("MemButton", [shape([ell(50, 50, 48, 48, "#c98b4f", INK, 4), poly([(36, 28), (76, 50), (36, 72)], PAPER, INK, 3)])])
clip("Puzzled3", [shape([rr(-40, -40, 640, 420, 24, "#3a2d24", BRASS, 6)]), sym("MemPuz", 0, 0, name="puz"), sym("MemButton", 470, 110, name="button1")],
     cls="puzzled3")

# ---- the clock: the dial centred on the widget's origin, the hands turn about it ----
import math
R = 200
dial = [ell(0, 0, R, R, PAPER, DARKWOOD, 10)]
for h in range(12):
    a = math.radians(h * 30 - 90)
    dial.append(line([(math.cos(a) * R * 0.8, math.sin(a) * R * 0.8), (math.cos(a) * R * 0.95, math.sin(a) * R * 0.95)], INK, 6 if h % 3 == 0 else 3))
def hand(length, width, col, d0, marker, msize):
    a = math.radians(d0)
    ux, uy = math.cos(a), math.sin(a)
    px, py = -uy, ux
    tip = (ux * length, uy * length)
    pts = [(px * width, py * width), (tip[0], tip[1]), (-px * width, -py * width)]
    grab = [(px * 40 + ux * -10, py * 40 + uy * -10), (px * 40 + tip[0], py * 40 + tip[1]), (-px * 40 + tip[0], -py * 40 + tip[1]), (-px * 40 + ux * -10, -py * 40 + uy * -10)]
    mx, my = ux * (length - msize), uy * (length - msize)
    clip(marker.capitalize() + "Marker", [shape([rect(-msize / 2, -msize / 2, msize, msize, {"color": "#000", "alpha": 0})])])
    return [shape([poly(grab, {"color": "#fff", "alpha": 0}), poly(pts, col, INK, 3), ell(0, 0, 14, 14, INK)]),
            sym(marker.capitalize() + "Marker", mx, my, name=marker)]
clip("BigNeedle", hand(170, 12, INK, -95, "hit", 24))
clip("SmallNeedle", hand(105, 16, BLU, 5, "blue", 24))
clip("Zone", [shape([rect(0, 0, 100, 100, {"color": "#fff", "alpha": 0})])])
# half past four: the big hand straight down, the small one half way from four to five
def at_angle(deg, r):
    a = math.radians(deg)
    return math.cos(a) * r, math.sin(a) * r
bx, by = at_angle(90, 150)
sx, sy = at_angle(45, 90)
clip("Clockpuzzle", [shape(dial), sym("Zone", bx - 40, by - 40, name="hit1", scaleX=0.8, scaleY=0.8), sym("Zone", sx - 35, sy - 35, name="hit2", scaleX=0.7, scaleY=0.7),
                     sym("SmallNeedle", 0, 0, name="smallneedle", rotation=175), sym("BigNeedle", 0, 0, name="bigneedle", rotation=5)], cls="clockpuzzle")

for far in (False, True):
    birdhouse(far)
    gramophone(far)
    flowerpot(far)

# ---- the level: 31 views ----
VIEWS = ["bg1"] + [f"s{k}" for k in range(1, 31)]
F = {v: i + 1 for i, v in enumerate(VIEWS)}
ROOM_H = 569
def wall(horizon=430):
    p = [rect(0, 0, 1147, horizon, WALL)]
    p += [rect(x, 0, 4, horizon, {"color": "#5b6f84", "alpha": 0.6}) for x in range(40, 1147, 80)]
    p += [rect(0, horizon, 1147, ROOM_H - horizon, FLOOR), rect(0, horizon - 8, 1147, 14, TRIM)]
    p += [line([(0, y), (1147, y)], "#6b4e33", 2) for y in range(horizon + 30, ROOM_H, 30)]
    return p
level = []
def at(view, child):
    c = dict(child)
    c["frames"] = F[view]
    level.append(c)
def bgshape(view, prims):
    at(view, shape(prims))

# bg1: the parlour
bgshape("bg1", wall(470))
bgshape("bg1", [rect(940, 250, 207, 20, DARKWOOD, INK, 3), rect(950, 270, 14, 200, DARKWOOD), rect(1120, 270, 14, 200, DARKWOOD)])  # the landing
at("bg1", sym("EscapewayFar", 985, 78, name="escapeway", scaleX=0.4, scaleY=0.4))
at("bg1", sym("Cupboard1Far", 30, 120, name="cupboard1", scaleX=0.55, scaleY=0.62))
at("bg1", sym("Cupboard2Far", 300, 230, name="cupboard2", scaleX=0.55, scaleY=0.6))
bgshape("bg1", [rect(300, 70, 140, 110, "#e8d9b5", DARKWOOD, 5)] + [ell(318 + i * 21, 125, 8, 8, BUTTON_COL[i + 1]) for i in range(6)])  # the picture of six buttons
at("bg1", sym("PendulemclkFar", 470, 130, name="pendulemclk"))
bgshape("bg1", [rect(600, 390, 200, 14, DARKWOOD, INK, 2), rect(610, 404, 12, 80, DARKWOOD), rect(778, 404, 12, 80, DARKWOOD)])  # gramophone table
at("bg1", sym("GramophoneFar", 610, 250, name="gramophone", scaleX=0.45, scaleY=0.45))
at("bg1", sym("BirdhouseFar", 640, 40, name="birdhouse", scaleX=0.45, scaleY=0.45))
at("bg1", sym("FarBirdpuz", 640 + 35 * 0.45, 40 + 160 * 0.45, name="birdpuz", scaleX=0.45, scaleY=0.36))
at("bg1", sym("FlowerpotFar", 820, 370, name="flowerpot", scaleX=0.45, scaleY=0.45))
bgshape("bg1", [rect(790, 260, 140, 10, DARKWOOD, INK, 2)])  # the candle shelf
at("bg1", sym("CandlesFar", 795, 180, name="candlesfar", scaleX=0.45, scaleY=0.42))
at("bg1", sym("Spot5Far", 250, 480, name="spot5", scaleX=0.6, scaleY=0.6))
at("bg1", sym("Ladder", 830, 270, name="ladder", props={"zones": ["ladder1", "ladder2"], "sets": ["ph13", "ph14"]}))
for n, (x, y) in {1: (80, 520), 2: (60, 88), 3: (690, 500), 4: (505, 100)}.items():
    at("bg1", picture(n, x, y, 0.5))
hots = {1: (60, 500, 90, 60), 2: (40, 80, 80, 45), 3: (670, 490, 80, 60), 4: (490, 90, 70, 45),
        5: (790, 170, 140, 100), 6: (240, 480, 80, 90), 7: (30, 120, 240, 150), 8: (300, 70, 140, 110),
        9: (300, 230, 125, 230), 10: (815, 340, 100, 130), 11: (640, 40, 100, 150), 12: (610, 250, 180, 140),
        13: (30, 280, 240, 200), 14: (470, 135, 90, 230), 15: (975, 80, 125, 170)}
for k, (x, y, w, h) in hots.items():
    at("bg1", hot(f"hit{k}", x, y, w, h))

def cwall(view, horizon=470):
    bgshape(view, wall(horizon))
# s1, s2, s3, s5: where items 1-4 lie
cwall("s1", 250); bgshape("s1", [poly([(150, 300), (1000, 300), (1080, 560), (70, 560)], "#8c3b3b", INK, 4)]); at("s1", pickup(1, 520, 380, 1.8))
cwall("s2"); bgshape("s2", [rect(200, 300, 750, 40, WOOD, INK, 4)]); at("s2", pickup(2, 520, 140, 2.3))
cwall("s3", 250); bgshape("s3", [rect(300, 150, 550, 40, DARKWOOD, INK, 4), rect(330, 190, 30, 100, DARKWOOD)]); at("s3", pickup(3, 540, 380, 1.8))
cwall("s5"); bgshape("s5", [rect(330, 330, 480, 40, DARKWOOD, INK, 4)]); at("s5", pickup(4, 520, 190, 2.2))
# s6: the candle shelf
cwall("s6"); bgshape("s6", [rect(250, 420, 650, 30, DARKWOOD, INK, 3)])
at("s6", sym("Candles", 350, 210, name="candles", scaleX=1.5, scaleY=1.0, props={"target": "hitstobj2", "rest": 7}))
# s8: the pencil cup
cwall("s8"); at("s8", sym("Spot5", 470, 200, name="spot5", scaleX=2.2, scaleY=2.2))
# s9: cupboard 1's upper part and its lock; s10 the lock
cwall("s9", 520); at("s9", sym("Cupboard1", 350, 80, name="cupboard1", scaleX=1.1, scaleY=1.3))
at("s9", hot("zss1", 715, 140, 110, 80))
bgshape("s10", [rect(0, 0, 1147, ROOM_H, "#3a2d24")]); at("s10", sym("Puzzled1", 370, 200, name="puzzled1"))
# s11: the picture of six buttons, in order
cwall("s11"); bgshape("s11", [rect(180, 90, 790, 300, "#e8d9b5", DARKWOOD, 10)])
for k in range(1, 7):
    at("s11", sym(f"OrderButton{k}", 220 + (k - 1) * 125, 190, scaleX=0.9, scaleY=0.9))
    if k < 6:  # arrows from each to the next
        bgshape("s11", [line([(318 + (k - 1) * 125, 235), (340 + (k - 1) * 125, 235)], INK, 4), poly([(340 + (k - 1) * 125, 227), (350 + (k - 1) * 125, 235), (340 + (k - 1) * 125, 243)], INK)])
# s12: cupboard 2; s13 its lock
cwall("s12", 520); at("s12", sym("Cupboard2", 460, 40, name="cupboard2", scaleX=1.2, scaleY=1.25))
at("s12", hot("zss2", 530, 410, 130, 70))
bgshape("s13", [rect(0, 0, 1147, ROOM_H, "#3a2d24")]); at("s13", sym("Puzzled2", 370, 130, name="puzzled2"))
# s14: the flowerpot
cwall("s14"); at("s14", sym("Flowerpot", 470, 190, name="flowerpot", scaleX=1.1, scaleY=1.1, props={"target": "hitstobj5", "rest": 4}))
# s15: the bird box; s16 its lock
cwall("s15"); at("s15", sym("Birdhouse", 450, 40, name="birdhouse", scaleX=1.1, scaleY=1.1))
at("s15", sym("Birdpuz", 450 + 35 * 1.1, 40 + 160 * 1.1, name="birdpuz", scaleX=1.1, scaleY=0.88))
at("s15", hot("zss3", 545, 115, 110, 110))
bgshape("s16", [rect(0, 0, 1147, ROOM_H, "#3a2d24")]); at("s16", sym("Puzzled3", 300, 120, name="puzzled3"))
# s17: the gramophone; its button leads to s21, the box's lock
cwall("s17", 460); bgshape("s17", [rect(250, 440, 650, 24, DARKWOOD, INK, 3)])
at("s17", sym("Gramophone", 360, 80, name="gramophone", scaleX=1.1, scaleY=1.1, props={"rest": 11}))
at("s17", hot("hitstobj6", 380, 250, 300, 60))
bgshape("s21", [rect(0, 0, 1147, ROOM_H, "#3a2d24")]); at("s21", sym("Puzzled4", 340, 190, name="puzzled4"))
# s22: cupboard 1's lower part; s23 its holes
cwall("s22", 540); at("s22", sym("Brushhit1", 350, 60, name="brushhit1", scaleX=1.05, scaleY=1.1))
at("s22", hot("zss6", 365, 90, 440, 130))
cwall("s23", 540); at("s23", sym("Brushhit1", 170, -40, name="brushhit1", scaleX=1.8, scaleY=1.8))
at("s23", hot("hitstobj8", 200, 0, 760, 250))
# s25: the pendulum clock; s26 its face
cwall("s25", 520); at("s25", sym("Pendulemclk", 460, 10, name="pendulemclk"))
at("s25", hot("zss5", 490, 30, 160, 160))
bgshape("s26", [rect(0, 0, 1147, ROOM_H, DARKWOOD)]); at("s26", sym("Clockpuzzle", 573, 285, name="clockpuzzle"))
# s29: the door
cwall("s29", 520); at("s29", sym("Escapeway", 440, 60, name="escapeway", props={"target": "hitstobj7", "rest": 6}))
for v in ("s4", "s7", "s18", "s19", "s20", "s24", "s27", "s28", "s30"):
    cwall(v)

ALL = [1, 31]
level.append(sym("BackBtn", 16, 488, name="back_btn", frames=ALL))
level.append(sym("Blocker", 0, 0, name="panel_stop_mc", frames=ALL, scaleX=11.47, scaleY=5.69))
for k in range(1, 7):
    level.append(sym(f"Panel{k}", -580, 325, name=f"panel{k}_mc", frames=ALL, scaleX=0))
level.append(sym("BarStrip", 0, ROOM_H, frames=ALL))
level.append(sym("Storage", 900, 0, name="storagedevice", frames=ALL))
level.append(sym("ArrowL", 250, 578, name="prev_inv", frames=ALL))
level.append(sym("ArrowR", 837, 578, name="next_inv", frames=ALL))
level.append(sym("Blocker", 250, 578, name="phit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 837, 578, name="nhit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 0, 0, name="stop_mc", frames=ALL, scaleX=11.47, scaleY=6.59))
S["level4"] = {"class": "level4", "frames": 31, "labels": F, "children": level}


# ---- pictures: every drawn shape goes into SVG files under art/ ----
# One file per symbol (a view's background per view, an icon per item, an
# animated clip with a group per frame), each shape a group "s<i>" of it; the
# invisible press areas stay primitives. Surfaces get a soft gradient lighter
# toward the upper left and an edge line of their own hue.
ART_DIR = os.path.join(os.path.dirname(os.path.dirname(os.path.abspath(__file__))), "art")

def shade(col, k):
    h = col.lstrip("#")
    if len(h) == 3:
        h = "".join(ch * 2 for ch in h)
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    rgb = [int(c + (255 - c) * k) for c in rgb] if k >= 0 else [int(c * (1 + k)) for c in rgb]
    return "#%02x%02x%02x" % tuple(rgb)

def is_clear(p):
    f = p.get("fill")
    return "stroke" not in p and isinstance(f, dict) and f.get("alpha", 1) == 0

def points_of(p):
    if "rect" in p or "roundRect" in p:
        x, y, w, h = (p.get("rect") or p.get("roundRect"))[:4]
        return [(x, y), (x + w, y + h)]
    if "ellipse" in p:
        cx, cy, rx, ry = p["ellipse"]
        return [(cx - rx, cy - ry), (cx + rx, cy + ry)]
    if "polygon" in p:
        return [tuple(q) for q in p["polygon"]]
    if "line" in p:
        return [tuple(q) for q in p["line"]]
    nums = [float(t) for t in p["path"].replace(",", " ").split() if t.replace(".", "", 1).replace("-", "", 1).isdigit()]
    return list(zip(nums[0::2], nums[1::2]))

class Pic:
    def __init__(self):
        self.grads = {}
    def paint(self, p):
        f = p.get("fill")
        attrs = []
        base = None
        if f is None:
            attrs.append('fill="none"')
        elif isinstance(f, dict):
            attrs.append('fill="%s" fill-opacity="%g"' % (f["color"], f.get("alpha", 1)))
        else:
            base = f
            gid = "g" + f.lstrip("#")
            self.grads[gid] = f
            attrs.append('fill="url(#%s)"' % gid)
        st = p.get("stroke")
        if st:
            if st == INK and base:
                st = shade(base, -0.45)  # the edge in the surface's own hue
            attrs.append('stroke="%s" stroke-width="%g" stroke-linejoin="round" stroke-linecap="round"' % (st, p.get("lineWidth", 2)))
        return " ".join(attrs)
    def element(self, p):
        if "rect" in p:
            x, y, w, h = p["rect"]
            return '<rect x="%g" y="%g" width="%g" height="%g" %s/>' % (x, y, w, h, self.paint(p))
        if "roundRect" in p:
            x, y, w, h, r = p["roundRect"]
            return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s/>' % (x, y, w, h, r, self.paint(p))
        if "ellipse" in p:
            cx, cy, rx, ry = p["ellipse"]
            return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s/>' % (cx, cy, rx, ry, self.paint(p))
        if "polygon" in p:
            return '<polygon points="%s" %s/>' % (" ".join("%g,%g" % tuple(q) for q in p["polygon"]), self.paint(p))
        if "line" in p:
            q = dict(p)
            q.pop("fill", None)
            return '<polyline points="%s" %s/>' % (" ".join("%g,%g" % tuple(q_) for q_ in p["line"]), self.paint(q))
        return '<path d="%s" %s/>' % (p["path"], self.paint(p))

def drawn(children):
    return [c for c in children if "shape" in c and any(not is_clear(p) for p in (c["shape"] if isinstance(c["shape"], list) else [c["shape"]]))]

def to_svg(file_id, shapes, note):
    if not shapes:
        return
    prims = lambda c: c["shape"] if isinstance(c["shape"], list) else [c["shape"]]
    pts = [pt for c in shapes for p in prims(c) if not is_clear(p) for pt in points_of(p)]
    pad = 6
    x0, y0 = min(x for x, _ in pts) - pad, min(y for _, y in pts) - pad
    x1, y1 = max(x for x, _ in pts) + pad, max(y for _, y in pts) + pad
    w, h = x1 - x0, y1 - y0
    pic = Pic()
    groups = []
    for i, c in enumerate(shapes):
        ps = prims(c)
        groups.append('<g id="s%d">%s</g>' % (i, "".join(pic.element(p) for p in ps if not is_clear(p))))
        c["shape"] = [{"svg": "art/%s.svg#s%d" % (file_id, i), "x": x0, "y": y0, "width": w, "height": h}] + [p for p in ps if is_clear(p)]
    defs = "".join('<linearGradient id="%s" x1="0" y1="0" x2="0.35" y2="1"><stop offset="0" stop-color="%s"/>'
                   '<stop offset="1" stop-color="%s"/></linearGradient>' % (g, shade(col, 0.22), col) for g, col in sorted(pic.grads.items()))
    os.makedirs(ART_DIR, exist_ok=True)
    with open(os.path.join(ART_DIR, file_id + ".svg"), "w") as f:
        f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="%g %g %g %g">\n' % (w, h, x0, y0, w, h))
        f.write("  <!-- %s -->\n" % note)
        if defs:
            f.write("  <defs>%s</defs>\n" % defs)
        for g in groups:
            f.write("  " + g + "\n")
        f.write("</svg>\n")

def file_id(name):
    return "".join("-" + ch.lower() if ch.isupper() and i else ch.lower() for i, ch in enumerate(name))

if os.path.isdir(ART_DIR):
    for old in os.listdir(ART_DIR):
        if old.endswith(".svg"):
            os.remove(os.path.join(ART_DIR, old))
for name, sd in S.items():
    shapes = drawn(sd["children"])
    if name == "level4":
        for v in VIEWS:
            to_svg(v, [c for c in shapes if c.get("frames") == F[v]], "view " + v)
        continue
    # A clip's frames share one file; a still part of it gets a file of its own,
    # so that its press box is its own picture's, not the whole clip's.
    framed = [c for c in shapes if "frames" in c]
    still = [c for c in shapes if "frames" not in c]
    to_svg(file_id(name), framed, name + ", a group per frame")
    for i, c in enumerate(still):
        to_svg(file_id(name) if not framed and len(still) == 1 else "%s-%d" % (file_id(name), i + 1), [c], name)

with open(OUT, "w") as f:
    f.write("// Level 4 of Tarrowen. Written by make_content.py; edit that, not this.\n")
    # One symbol's fields a line, one placement a line.
    f.write('{"symbols": {\n')
    names = list(S)
    for i, name in enumerate(names):
        sd = dict(S[name])
        kids = sd.pop("children", [])
        head = json.dumps(sd)[1:-1]
        f.write(f' {json.dumps(name)}: {{{head}{", " if head else ""}"children": [\n')
        f.write(",\n".join("  " + json.dumps(k) for k in kids))
        f.write("\n ]}" + ("," if i + 1 < len(names) else "") + "\n")
    f.write("}}\n")
print("wrote", OUT, len(S), "symbols")
