#!/usr/bin/env python3
"""Writes level 6's content: content/level6.clips.json and the pictures in art/.

Run from anywhere: python3 make_content.py [--check]. With --check nothing is
written: it fails when a written file differs from what it would write.

The room is one full-stage picture, art/room.svg, that the player zooms into up
to about x9: every detail is drawn in the room's own coordinates at the size it
is seen zoomed (a clue zoomed x7 is drawn with strokes of a fraction of a unit).
Its clips (pick-ups, containers, locks, the painting) are pictures of their own
placed on the room picture in the same coordinates, so they zoom with it.
"""
import json, os, sys

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL = os.path.dirname(HERE)
OUT = {}  # path relative to the level folder -> text

# ---- palette: a warm study ----
WALL, WALL2, WALLD = "#d9b98f", "#c9a57a", "#9c7a52"
WOOD, WOODL, WOODD = "#8a5a34", "#b07a4a", "#5a3820"
BRASS, BRASSD = "#d8ae48", "#8f6a1e"
CREAM, INK = "#f5ead0", "#3a2618"
TEAL, TEALD = "#3f8a86", "#245552"
RED, GREEN, BLUE, YELLOW = "#d04a3a", "#4f9a3c", "#3a68c8", "#e8c23a"
PAINT = {26: BLUE, 27: GREEN, 28: YELLOW, 29: RED}


# ---- SVG writing ----
def svg(w, h, body, defs="", title=""):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            + (f"  <!-- {title} -->\n" if title else "")
            + (f"  <defs>\n{defs}  </defs>\n" if defs else "") + body + "</svg>\n")


def grad(gid, c1, c2, vertical=True):
    x2, y2 = ("0.3", "1") if vertical else ("1", "0.3")
    return (f'    <linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>\n')


def g(gid, inner):
    return f'  <g id="{gid}">\n{inner}  </g>\n'


def r(x, y, w, h, fill, stroke=None, sw=1, rx=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    rr = f' rx="{rx}"' if rx else ""
    return f'    <rect x="{x}" y="{y}" width="{w}" height="{h}"{rr} fill="{fill}"{s}{extra}/>\n'


def c(cx, cy, rad, fill, stroke=None, sw=1):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'    <circle cx="{cx}" cy="{cy}" r="{rad}" fill="{fill}"{s}/>\n'


def e(cx, cy, rx, ry, fill, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'    <ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}{extra}/>\n'


def p(d, fill, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round" stroke-linecap="round"' if stroke else ""
    return f'    <path d="{d}" fill="{fill}"{s}{extra}/>\n'


def t(x, y, text, size, fill=INK, weight="bold"):
    return (f'    <text x="{x}" y="{y}" font-family="Noto Sans" font-size="{size}" font-weight="{weight}" '
            f'fill="{fill}" text-anchor="middle" dominant-baseline="central">{text}</text>\n')


def shadow(cx, cy, rx, ry):
    return e(cx, cy, rx, ry, "#000000", extra=' opacity="0.18"')


# Symbols of a dial face, a lock's clue, drawn in a box of size s at (x, y).
def shape_sym(kind, x, y, s):
    h = s / 2
    cx, cy = x + h, y + h
    if kind == 1:  # red circle
        return c(cx, cy, h * 0.8, RED, "#7a2218", s * 0.06)
    if kind == 2:  # yellow triangle
        return p(f"M{cx} {y + s * 0.1} L{x + s * 0.92} {y + s * 0.88} L{x + s * 0.08} {y + s * 0.88} Z", YELLOW, "#8a6a10", s * 0.06)
    if kind == 3:  # blue square
        return r(x + s * 0.14, y + s * 0.14, s * 0.72, s * 0.72, BLUE, "#1f3a78", s * 0.06)
    # green star
    pts = []
    import math
    for i in range(10):
        rad = h * (0.9 if i % 2 == 0 else 0.4)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{cx + rad * math.cos(a):.2f} {cy + rad * math.sin(a):.2f}")
    return p("M" + " L".join(pts) + " Z", GREEN, "#245a18", s * 0.06)


def dots(n, x, y, s, fill=INK):
    # Dice pips 1..4 in a box of size s.
    q = s / 4
    spots = {1: [(2, 2)], 2: [(1, 1), (3, 3)], 3: [(1, 1), (2, 2), (3, 3)], 4: [(1, 1), (3, 1), (1, 3), (3, 3)]}[n]
    return "".join(c(x + a * q, y + b * q, s * 0.11, fill) for a, b in spots)


COLOURS4 = [RED, GREEN, BLUE, YELLOW]  # art6's faces 1..4


# ---- content primitives (the content format's own shapes) ----
def col(c_, a=1):
    return {"color": c_, "alpha": a} if a != 1 else c_


def R(x, y, w, h, fill, stroke=INK, lw=1):
    d = {"rect": [x, y, w, h], "fill": fill}
    if stroke:
        d["stroke"], d["lineWidth"] = stroke, lw
    return d


def RR(x, y, w, h, rad, fill, stroke=INK, lw=1):
    d = {"roundRect": [x, y, w, h, rad], "fill": fill}
    if stroke:
        d["stroke"], d["lineWidth"] = stroke, lw
    return d


def E(x, y, w, h, fill, stroke=INK, lw=1):
    # Given by its box; the content format takes the centre and the radii.
    d = {"ellipse": [round(x + w / 2, 3), round(y + h / 2, 3), round(w / 2, 3), round(h / 2, 3)], "fill": fill}
    if stroke:
        d["stroke"], d["lineWidth"] = stroke, lw
    return d


def P(pts, fill, stroke=INK, lw=1):
    d = {"polygon": [list(q) for q in pts], "fill": fill}
    if stroke:
        d["stroke"], d["lineWidth"] = stroke, lw
    return d


def L(pts, stroke=INK, lw=1):
    return {"line": [list(q) for q in pts], "stroke": stroke, "lineWidth": lw}


def CLR(x, y, w, h):
    return {"rect": [x, y, w, h], "fill": {"color": "#ffffff", "alpha": 0}}


def shp(prims, frames=None, name=None, **kw):
    d = {"shape": prims}
    if frames is not None:
        d["frames"] = frames
    if name:
        d["name"] = name
    d.update(kw)
    return d


def txt(s, x, y, w, h, size, color=INK, frames=None, name=None):
    d = {"text": {"text": s, "size": size, "color": color, "width": w, "height": h, "bold": True, "align": "center"},
         "x": x, "y": y}
    if frames is not None:
        d["frames"] = frames
    if name:
        d["name"] = name
    return d


def sym(symbol, x=0, y=0, name=None, frames=None, **kw):
    d = {"symbol": symbol}
    if name:
        d["name"] = name
    if frames is not None:
        d["frames"] = frames
    d["x"], d["y"] = x, y
    d.update(kw)
    return d


S = {}


def clip(name, children, frames=None, cls=None, labels=None):
    d = {}
    if cls:
        d["class"] = cls
    if frames and frames > 1:
        d["frames"] = frames
    if labels:
        d["labels"] = labels
    d["children"] = children
    S[name] = d


# A face of a dial or a clue symbol in a box of size s at (x, y), as primitives.
def face(kind, v, x, y, s):
    import math
    if kind == "shape":
        h = s / 2
        cx, cy = x + h, y + h
        if v == 1:
            return [E(x + s * .1, y + s * .1, s * .8, s * .8, RED, "#7a2218", s * .06)]
        if v == 2:
            return [P([(cx, y + s * .08), (x + s * .94, y + s * .9), (x + s * .06, y + s * .9)], YELLOW, "#8a6a10", s * .06)]
        if v == 3:
            return [R(x + s * .12, y + s * .12, s * .76, s * .76, BLUE, "#1f3a78", s * .06)]
        pts = []
        for i in range(10):
            rad = h * (0.95 if i % 2 == 0 else 0.42)
            a = -math.pi / 2 + i * math.pi / 5
            pts.append((round(cx + rad * math.cos(a), 2), round(cy + rad * math.sin(a), 2)))
        return [P(pts, GREEN, "#245a18", s * .06)]
    if kind == "dice":
        q = s / 4
        spots = {1: [(2, 2)], 2: [(1, 1), (3, 3)], 3: [(1, 1), (2, 2), (3, 3)], 4: [(1, 1), (3, 1), (1, 3), (3, 3)]}[v]
        return [E(x + a * q - s * .15, y + b * q - s * .15, s * .3, s * .3, INK, None) for a, b in spots]
    if kind == "colour":
        return [E(x + s * .1, y + s * .1, s * .8, s * .8, [RED, GREEN, BLUE, YELLOW][v - 1], INK, s * .05)]
    raise ValueError(kind)


def face_text(kind, v):
    return chr(64 + v) if kind == "letter" else str(v)


# ---- dials and dial locks ----
DIAL = 100


def dial_symbol(kind, n):
    name = f"Dial_{kind}"
    kids = [shp([RR(0, 0, DIAL, DIAL, 14, {"color": CREAM}, BRASSD, 5)])]
    for v in range(1, n + 1):
        if kind in ("number", "letter"):
            kids.append(txt(face_text(kind, v), 0, 18, DIAL, 64, 52, INK, frames=v))
        else:
            kids.append(shp(face(kind, v, 18, 18, 64), frames=v))
    clip(name, kids, frames=n)
    return name


def dial_lock(cls, kind, k, n):
    d = dial_symbol(kind, n)
    w = 20 + k * (DIAL + 10)
    kids = [shp([RR(0, 0, w, DIAL + 20, 12, {"color": WOODD}, INK, 4)])]
    kids += [sym(d, 10 + i * (DIAL + 10), 10, name=f"s{i + 1}") for i in range(k)]
    clip(cls.capitalize() + "W", kids, cls=cls)
    return w, DIAL + 20


# ---- items: one picture per item in a 60 x 60 box ----
def item(n, frame=1):
    B = INK
    if n == 1:  # a small chest
        if frame == 5:
            return [R(8, 26, 44, 26, WOODL, B, 2), P([(8, 26), (14, 8), (58, 8), (52, 26)], WOOD, B, 2), R(10, 28, 40, 8, "#3a2618", None)]
        return [R(8, 22, 44, 30, WOODL, B, 2), R(8, 14, 44, 12, WOOD, B, 2), R(26, 22, 8, 10, BRASS, BRASSD, 1.5)]
    if n == 2:  # a plaque with a keyhole
        k = [RR(6, 10, 48, 40, 6, TEAL, TEALD, 2), E(26, 20, 8, 8, INK, None), R(28.5, 26, 3, 10, INK, None)]
        if frame == 2:
            k = [RR(6, 10, 48, 40, 6, TEAL, TEALD, 2)] + sum((face("colour", v, 9 + i * 11, 24, 10) for i, v in enumerate([2, 3, 1, 4])), [])
        return k
    if n in (3, 5, 20, 6):  # what colours the pots: flower, leaf, lemon, cherry
        if n == 3:
            return [L([(30, 54), (30, 30)], "#2f6a2a", 3)] + [E(30 + dx - 8, 22 + dy - 8, 16, 16, BLUE, "#1f3a78", 1.5) for dx, dy in ((-8, 0), (8, 0), (0, -8), (0, 8))] + [E(25, 17, 10, 10, YELLOW, None)]
        if n == 5:
            return [P([(8, 52), (18, 18), (52, 8), (42, 42)], GREEN, "#245a18", 2), L([(10, 50), (46, 14)], "#245a18", 2)]
        if n == 20:
            return [E(8, 16, 44, 32, YELLOW, "#8a6a10", 2), E(46, 26, 8, 8, "#c9a020", None)]
        return [E(8, 28, 22, 22, RED, "#7a2218", 2), E(30, 30, 22, 22, RED, "#7a2218", 2), L([(19, 30), (34, 8), (41, 32)], "#2f6a2a", 2)]
    if n == 4:  # the paint kit: a case with four pots
        return [RR(4, 14, 52, 36, 5, WOOD, B, 2)] + [E(9 + i * 12, 22, 10, 10, CREAM, B, 1) for i in range(4)] + [R(22, 8, 16, 8, BRASS, BRASSD, 1.5)]
    if n == 7:  # a bulb
        return [E(14, 6, 32, 32, "#fff3b0", "#a8901e", 2), R(22, 36, 16, 14, "#9a9a9a", "#555555", 2), L([(22, 42), (38, 42)], "#555555", 1.5)]
    if n == 8:  # a sealed letter; opened, it shows four numbers
        if frame == 2:
            return [R(4, 10, 52, 40, CREAM, B, 2), txt("6 10 9 5", 4, 20, 52, 20, 12, INK)]
        return [R(4, 14, 52, 34, CREAM, B, 2), L([(4, 14), (30, 34), (56, 14)], B, 2), E(24, 28, 12, 12, RED, "#7a2218", 1.5)]
    if n == 9:  # a scroll
        if frame == 2:
            return [R(6, 10, 48, 40, CREAM, B, 2)] + [R(10 + (i % 6) * 7, 18 + (i // 6) * 14, 6, 10, [RED, GREEN, BLUE, YELLOW][i % 4], None) for i in range(12)]
        return [R(12, 14, 36, 32, CREAM, B, 2), E(6, 12, 12, 36, "#e9dcb8", B, 2), E(42, 12, 12, 36, "#e9dcb8", B, 2), R(24, 24, 12, 12, TEAL, TEALD, 1)]
    if n == 10:  # a jewel box
        if frame == 2:
            return [R(6, 22, 48, 30, "#7a3a6a", B, 2), P([(6, 22), (12, 6), (60, 6), (54, 22)], "#9a4a8a", B, 2)]
        return [R(6, 20, 48, 32, "#7a3a6a", B, 2), R(6, 12, 48, 10, "#9a4a8a", B, 2), E(24, 30, 12, 12, BRASS, BRASSD, 1.5)]
    if n == 11:  # a teal key
        return [E(6, 20, 20, 20, TEAL, TEALD, 2), E(12, 26, 8, 8, CREAM, None), R(24, 27, 30, 6, TEAL, TEALD, 1.5), R(44, 33, 5, 8, TEAL, TEALD, 1), R(36, 33, 5, 6, TEAL, TEALD, 1)]
    if n in (12, 13, 14):  # gems
        colour = {12: RED, 13: GREEN, 14: BLUE}[n]
        return [P([(30, 6), (52, 24), (30, 54), (8, 24)], colour, INK, 2), L([(8, 24), (52, 24)], CREAM, 1)]
    if n in (15, 16, 17, 18):  # small boxes, one colour each
        colour = {15: RED, 16: GREEN, 17: BLUE, 18: YELLOW}[n]
        if frame == 2:
            return [R(10, 26, 40, 24, colour, INK, 2), P([(10, 26), (16, 12), (56, 12), (50, 26)], colour, INK, 2)]
        return [R(10, 22, 40, 28, colour, INK, 2), R(10, 14, 40, 10, colour, INK, 2), R(26, 18, 8, 8, BRASS, BRASSD, 1)]
    if n == 19:  # a card, face down; turned, the painting in small with its colours
        if frame == 2:
            return [R(4, 6, 52, 48, CREAM, B, 2)] + mini_painting(6, 8, 48, 44)
        return [R(4, 6, 52, 48, TEALD, B, 2), E(22, 22, 16, 16, BRASS, None)]
    if n == 21:  # the door key
        return [E(4, 18, 24, 24, BRASS, BRASSD, 2), E(11, 25, 10, 10, WOODD, None), R(26, 27, 30, 6, BRASS, BRASSD, 1.5), R(46, 33, 5, 10, BRASS, BRASSD, 1), R(36, 33, 5, 7, BRASS, BRASSD, 1)]
    if n in (22, 23, 24, 25):  # oil vials
        return [R(24, 4, 12, 10, WOODD, B, 1.5), P([(22, 14), (38, 14), (46, 30), (46, 54), (14, 54), (14, 30)], {"color": "#cfe8ee", "alpha": 0.9}, "#4a7a88", 2), R(16, 36, 28, 16, "#e8d890", None)]
    if n in (26, 27, 28, 29):  # paint tubes
        return [P([(8, 20), (44, 14), (44, 46), (8, 40)], PAINT[n], INK, 2), R(44, 22, 8, 16, "#9a9a9a", INK, 1.5), R(52, 26, 4, 8, INK, None)]
    raise ValueError(n)


# The painting in small: which colour goes on which region (the clue of the painting).
REGION_COLOUR = {"s1": RED, "s2": YELLOW, "s3": BLUE, "s4": GREEN, "s5": YELLOW}


def region_prims(region, fill, x, y, w, h):
    sx, sy = w / 140, h / 90
    def at(pts):
        return [(round(x + a * sx, 2), round(y + b * sy, 2)) for a, b in pts]
    if region == "s1":  # the roof
        return [P(at([(20, 48), (50, 22), (80, 48)]), fill, INK, 1)]
    if region == "s2":  # the sun
        return [E(x + 100 * sx, y + 8 * sy, 24 * sx, 24 * sy, fill, INK, 1)]
    if region == "s3":  # the sky's lake
        return [P(at([(70, 70), (130, 66), (136, 84), (66, 86)]), fill, INK, 1)]
    if region == "s4":  # the tree
        return [E(x + 100 * sx, y + 36 * sy, 26 * sx, 26 * sy, fill, INK, 1), R(x + 110 * sx, y + 60 * sy, 6 * sx, 12 * sy, WOODD, None)]
    # the house's door
    return [R(x + 44 * sx, y + 60 * sy, 12 * sx, 22 * sy, fill, INK, 1)]


def mini_painting(x, y, w, h):
    out = [R(x, y, w, h, "#eaf2f4", None), R(x + 24 * w / 140, y + 48 * h / 90, 52 * w / 140, 34 * h / 90, CREAM, INK, 0.5)]
    for reg in ("s1", "s2", "s3", "s4", "s5"):
        out += region_prims(reg, REGION_COLOUR[reg], x, y, w, h)
    return out


# ---- the room picture: one full-stage SVG ----
def room_svg():
    import math
    d = grad("wall", "#e6c9a0", WALL2) + grad("floor", "#a0693c", "#6e4526") + grad("wood", WOODL, WOOD) \
        + grad("door", "#9a6438", "#6a3e20") + grad("board", "#3f5a4a", "#2a3e32") + grad("glass", "#cfe6f0", "#8fb8cc")
    b = ""
    # wall with quiet stripes, floor boards
    body = r(0, 0, 1147, 450, "url(#wall)")
    body += "".join(r(x, 0, 14, 450, "#ffffff", extra=' opacity="0.06"') for x in range(0, 1147, 48))
    body += r(0, 450, 1147, 209, "url(#floor)")
    body += "".join(p(f"M0 {y} L1147 {y}", "none", "#5a3820", 1.2, extra=' opacity="0.35"') for y in range(480, 659, 34))
    body += r(0, 440, 1147, 12, WOODD)
    b += g("walls", body)
    # hotspot 1: the card pinned to the wall, the order of art1's shapes
    card = r(72, 106, 46, 28, CREAM, INK, 0.6, rx=1.5) + c(95, 108, 1.4, RED)
    for i, v in enumerate([2, 1, 4, 3]):
        card += svg_face("shape", v, 75 + i * 10.5, 115, 9)
    b += g("clue_art1", card)
    # hotspot 2: the panel that holds the two hatches
    b += g("hatches", r(262, 124, 76, 52, "url(#wood)", WOODD, 1.5, rx=3))
    # hotspot 3: the side table under the lamp
    b += g("side_table", r(486, 318, 68, 6, "url(#wood)", WOODD, 0.8) + r(492, 324, 4, 40, WOOD, WOODD, 0.6)
           + r(544, 324, 4, 40, WOOD, WOODD, 0.6) + e(520, 366, 34, 3, "#000000", extra=' opacity="0.18"'))
    # hotspot 4: the painting's frame
    b += g("painting_frame", r(722, 78, 156, 106, "url(#wood)", WOODD, 2) + r(728, 84, 144, 94, "#2a1a10"))
    # hotspot 5: the game board on its stand
    b += g("game_board", r(940, 218, 124, 64, "url(#board)", "#1a2a20", 1.2, rx=3) + r(996, 282, 8, 40, WOOD, WOODD, 0.6))
    # hotspot 6: the low shelf under gbox and art3
    b += g("low_shelf", r(90, 342, 100, 6, "url(#wood)", WOODD, 0.8))
    # hotspot 7: the door's frame
    b += g("door_frame", r(548, 142, 104, 306, WOODD, INK, 2))
    # hotspot 8: the bench under boxx
    b += g("bench", r(320, 420, 120, 10, "url(#wood)", WOODD, 1) + r(326, 430, 6, 20, WOOD) + r(428, 430, 6, 20, WOOD))
    # hotspot 9: the wall shelf
    b += g("wall_shelf", r(720, 360, 80, 6, "url(#wood)", WOODD, 0.8) + p("M728 366 L736 378 L736 366", WOODD))
    # hotspot 10: the chalkboard, art5's clue: four buttons and their marks
    board = r(858, 372, 84, 56, "url(#board)", WOODD, 2, rx=2)
    for i, colour in enumerate([RED, GREEN, BLUE, YELLOW]):
        y = 380 + i * 12
        board += c(868, y + 4, 4, colour, INK, 0.5)
        n = [6, 6, 6, 4][i]
        for m in range(n):
            x = 880 + m * 6 + (m // 5) * 3
            if m % 5 == 4:
                board += p(f"M{x - 24} {y + 7} L{x + 1} {y + 1}", "none", CREAM, 1)
            else:
                board += p(f"M{x} {y} L{x} {y + 8}", "none", CREAM, 1.1)
    b += g("clue_art5", board)
    # hotspot 11: the basket
    b += g("basket", p("M1050 470 L1110 470 L1102 500 L1058 500 Z", "#c8a060", "#7a5a28", 1.2)
           + "".join(p(f"M{1052 + i * 8} 472 L{1060 + i * 6} 498", "none", "#7a5a28", 0.6) for i in range(7)))
    # hotspot 12: the rug where the plaque lies
    b += g("rug", e(220, 510, 70, 18, "#8a3a3a", "#5a2020", 1.5) + e(220, 510, 56, 12, "none", CREAM, 0.8))
    # hotspot 13: the stool under the paint kit
    b += g("stool", r(450, 512, 60, 6, "url(#wood)", WOODD, 0.8) + r(456, 518, 5, 30, WOOD) + r(499, 518, 5, 30, WOOD))
    # hotspot 14: the window and its sill
    win = r(1030, 70, 90, 100, "url(#glass)", WOODD, 3) + p("M1075 70 L1075 170 M1030 120 L1120 120", "none", WOODD, 2)
    b += g("window", win + r(1024, 170, 102, 6, "url(#wood)", WOODD, 0.8))
    # hotspot 15: the bookshelf
    shelf = r(140, 180, 90, 80, "url(#wood)", WOODD, 1.5)
    for i in range(9):
        shelf += r(146 + i * 9, 186, 7, 26, [RED, GREEN, BLUE, TEAL, YELLOW, WOODD][i % 6], INK, 0.4)
    shelf += r(140, 212, 90, 4, WOODD) + r(140, 240, 90, 4, WOODD)
    b += g("bookshelf", shelf)
    # hotspot 16: the plant
    plant = p("M44 500 L76 500 L72 530 L48 530 Z", "#b0603a", "#6a3018", 1)
    for a in range(-60, 61, 20):
        x2 = 60 + 40 * math.sin(math.radians(a))
        y2 = 500 - 44 * math.cos(math.radians(a))
        plant += p(f"M60 500 Q{(60 + x2) / 2 - 6:.1f} {(500 + y2) / 2:.1f} {x2:.1f} {y2:.1f}", "none", GREEN, 3)
    b += g("plant", plant)
    return svg(1147, 659, b, d, "Level 6: the study, the whole room as the player zooms into it")


def svg_face(kind, v, x, y, s):
    import math
    h = s / 2
    cx, cy = x + h, y + h
    if v == 1:
        return c(cx, cy, h * 0.8, RED, "#7a2218", s * 0.06)
    if v == 2:
        return p(f"M{cx} {y + s * 0.08} L{x + s * 0.94} {y + s * 0.9} L{x + s * 0.06} {y + s * 0.9} Z", YELLOW, "#8a6a10", s * 0.06)
    if v == 3:
        return r(x + s * 0.12, y + s * 0.12, s * 0.76, s * 0.76, BLUE, "#1f3a78", s * 0.06)
    pts = []
    for i in range(10):
        rad = h * (0.95 if i % 2 == 0 else 0.42)
        a = -math.pi / 2 + i * math.pi / 5
        pts.append(f"{cx + rad * math.cos(a):.2f} {cy + rad * math.sin(a):.2f}")
    return p("M" + " L".join(pts) + " Z", GREEN, "#245a18", s * 0.06)


OUT["art/room.svg"] = room_svg()


# ---- items as symbols: icons in the bar, pick-ups on the picture ----
ITEM_FRAMES = {1: 5, 2: 2, 8: 2, 9: 2, 10: 3, 15: 2, 16: 2, 17: 2, 18: 2, 19: 2}


def item_shape(n, frame=1, frames=None):
    return shp(item(n, frame), frames=frames)



# Pots: 1 empty, 2-3 the first item going in, 4 waiting with a mark of the
# second item, 5-6 the second going in, 7 the paint ready.
POT_FIRST = {1: 25, 2: 24, 3: 23, 4: 22}
POT_SECOND = {1: 3, 2: 5, 3: 20, 4: 6}
POT_PAINT = {1: 26, 2: 27, 3: 28, 4: 29}


def pot_prims(k, frame, s=1.0):
    def sc(prims):
        out = []
        for q in prims:
            q = json.loads(json.dumps(q))
            for key in ("rect", "roundRect", "ellipse"):
                if key in q:
                    q[key] = [round(v * s, 2) if i < 4 else round(v * s, 2) for i, v in enumerate(q[key])]
            if "polygon" in q:
                q["polygon"] = [[round(a * s, 2), round(b * s, 2)] for a, b in q["polygon"]]
            if "line" in q:
                q["line"] = [[round(a * s, 2), round(b * s, 2)] for a, b in q["line"]]
            if "lineWidth" in q:
                q["lineWidth"] = round(q["lineWidth"] * s, 2)
            out.append(q)
        return out
    body = [P([(10, 30), (90, 30), (80, 110), (20, 110)], "#c8c0b0", INK, 3), E(8, 20, 84, 20, "#e8e0d0", INK, 3)]
    liquid = {1: None, 2: "#cfe8ee", 3: "#cfe8ee", 4: "#cfe8ee", 5: "#d8d0e0", 6: "#d8d0e0", 7: PAINT[POT_PAINT[k]]}[frame]
    if liquid:
        body.append(E(14, 24, 72, 12, liquid, None))
    if frame in (2, 5):  # the item pouring in
        body.append(P([(40, -20), (60, -20), (54, 20), (46, 20)], "#cfe8ee" if frame == 2 else "#d8d0e0", INK, 2))
    if frame == 4:  # the mark: which item goes in next
        body += [shp_offset(item(POT_SECOND[k]), 22, 50, 0.9)]
    return sc([q for q in flatten(body)])


def shp_offset(prims, dx, dy, s):
    out = []
    for q in prims:
        q = json.loads(json.dumps(q))
        for key in ("rect", "roundRect", "ellipse"):
            if key in q:
                v = q[key]
                q[key] = [round(dx + v[0] * s, 2), round(dy + v[1] * s, 2)] + [round(x * s, 2) for x in v[2:]]
        if "polygon" in q:
            q["polygon"] = [[round(dx + a * s, 2), round(dy + b * s, 2)] for a, b in q["polygon"]]
        if "line" in q:
            q["line"] = [[round(dx + a * s, 2), round(dy + b * s, 2)] for a, b in q["line"]]
        if "lineWidth" in q:
            q["lineWidth"] = round(q["lineWidth"] * s, 2)
        out.append(q)
    return out


def item_kids(n, frame=1, dx=0, dy=0, sc=1, frames=None):
    """Item n's picture as placements: its shapes, then its text fields."""
    prims = item(n, frame)
    shapes = [q for q in prims if "text" not in q]
    texts = [q for q in prims if "text" in q]
    out = [shp(shp_offset(shapes, dx, dy, sc), frames=frames)]
    for q in texts:
        q = dict(q)
        q["x"], q["y"] = round(dx + q["x"] * sc, 2), round(dy + q["y"] * sc, 2)
        if sc != 1:
            q["scaleX"] = q["scaleY"] = sc
        if frames is not None:
            q["frames"] = frames
        out.append(q)
    return out


def flatten(xs):
    out = []
    for x in xs:
        if isinstance(x, list):
            out += x
        else:
            out.append(x)
    return out


# Pots in panel 4 (100 x 110), with their target on frame 4 and paint on frame 7.
for k in range(1, 5):
    kids = [shp([CLR(0, -20, 100, 130)])]
    kids += [shp(pot_prims(k, f), frames=f) for f in range(1, 8)]
    kids.append(sym("Hot", 10, 30, name=f"hitstobj{10 + k}", frames=4, scaleX=0.8, scaleY=0.8))
    kids.append(sym(f"Item{POT_PAINT[k]}", 20, 40, name=f"thing{POT_PAINT[k]}", frames=7, scaleX=1, scaleY=1))
    clip(f"Pot{k}", kids, frames=7, cls="l6Pot")
    # The pot's copy in item 4's icon: 4 first item in, 7 paint ready (8 passes to 7).
    ikids = [shp(shp_offset(pot_prims(k, 1), 0, 0, 1)), shp(pot_prims(k, 4), frames=[4, 6]),
             shp(shp_offset([E(14, 24, 72, 12, PAINT[POT_PAINT[k]], None)], 0, 0, 1), frames=[7, 8], name="paint")]
    clip(f"IconPot{k}", ikids, frames=8, cls="l6IconPot")


for n in range(1, 30):
    S[f"Item{n}"] = {"children": [shp([CLR(0, 0, 60, 60)])] + item_kids(n)}


def icon_symbol(n):
    m = ITEM_FRAMES.get(n, 1)
    kids = [shp([CLR(0, 0, 70, 70)])]
    cls = "Icon"
    if n == 1:
        kids += item_kids(1, 1, 5, 5, 1, [1, 4]) + item_kids(1, 5, 5, 5, 1, 5)
    elif n == 10:
        cls = "l6Icon10"
        kids += item_kids(10, 1, 5, 5, 1, 1) + item_kids(10, 2, 5, 5, 1, [2, 3])
        for i, it in enumerate(range(11, 19)):
            kids.append(sym(f"Item{it}", 10 + (i % 4) * 13, 32 + (i // 4) * 14, name=f"thing{it}", frames=[2, 3], scaleX=0.2, scaleY=0.2))
    elif m == 2:
        kids += item_kids(n, 1, 5, 5, 1, 1) + item_kids(n, 2, 5, 5, 1, 2)
    else:
        kids += item_kids(n, 1, 5, 5, 1)
    if n == 4:
        kids = [shp([CLR(0, 0, 70, 70)]), shp(shp_offset([RR(4, 14, 52, 36, 5, WOOD, INK, 2), R(22, 8, 16, 8, BRASS, BRASSD, 1.5)], 5, 5, 1))]
        kids += [sym(f"IconPot{k}", 12 + (k - 1) * 12, 24, name=f"p{k}", scaleX=0.11, scaleY=0.2) for k in range(1, 5)]
    clip(f"Icon{n}", kids, frames=m, cls=cls)


for n in range(1, 30):
    icon_symbol(n)


# ---- the room picture's clips, in the room's coordinates ----
def thing(n, x, y, size):
    return sym(f"Item{n}", x, y, name=f"thing{n}", scaleX=round(size / 60, 4), scaleY=round(size / 60, 4))


# Tabs: the hatches of hotspot 2; frame 1 shut with its button, frame 2 open.
for k, (mark, item_n) in enumerate([("shape", 1), ("number", 7)], start=1):
    shut = [R(0, 0, 28, 34, WOODL, WOODD, 1), R(2, 2, 24, 30, WOOD, WOODD, 0.6), E(20, 15, 4, 4, BRASS, BRASSD, 0.5)]
    if mark == "shape":
        shut += face("shape", 2, 5, 22, 8) + face("shape", 1, 13, 22, 8)
    else:
        shut.append(txt("10", 2, 20, 24, 12, 8, CREAM))
    kids = [shp(shut, frames=1), sym("Hot", 0, 0, name=f"kkk{k}", frames=1, scaleX=0.28, scaleY=0.34),
            shp([R(0, 0, 28, 34, "#2a1a10", WOODD, 1), P([(0, 0), (-10, 4), (-10, 38), (0, 34)], WOOD, WOODD, 0.8)], frames=2),
            thing(item_n, 4, 8, 20) | {"frames": 2}]
    S[f"Tab{k}"] = {"class": "l6Tab", "frames": 2, "children": kids}

# The lamp: 1 off, 5 lit; the table under it: frame 10 lit, showing art3's order.
lamp = [R(18, 30, 4, 20, BRASS, BRASSD, 0.6), E(8, 48, 24, 6, BRASS, BRASSD, 0.6)]
S["Lamp"] = {"frames": 5, "children": [
    shp([CLR(0, 0, 40, 56)]),
    shp(lamp + [P([(6, 30), (34, 30), (28, 10), (12, 10)], "#c8b890", WOODD, 0.8)], frames=[1, 4]),
    shp([P([(-30, 56), (70, 56), (34, 30), (6, 30)], {"color": "#fff3b0", "alpha": 0.45}, None)] + lamp
        + [P([(6, 30), (34, 30), (28, 10), (12, 10)], "#fff3b0", BRASSD, 0.8)], frames=5)]}
lit = [R(0, 0, 68, 6, {"color": "#fff3b0", "alpha": 0.5}, None)]
# Two dice either side of the lamp's stem, read left to right.
for x, v in zip([1, 14, 43, 56], [2, 3, 4, 1]):
    lit += [RR(x, -12, 11, 11, 1.5, CREAM, INK, 0.4)] + face("dice", v, x, -12, 11)
S["Table1"] = {"class": "l6Table", "frames": 10, "children": [shp([CLR(0, -14, 68, 20)]), shp(lit, frames=10)]}

# gbox: shut / open offering item 9.
S["Gbox"] = {"class": "Reveal", "frames": 2, "children": [
    shp([R(0, 4, 28, 18, WOODL, WOODD, 0.8), R(0, 0, 28, 6, WOOD, WOODD, 0.8), R(11, 6, 6, 5, BRASS, BRASSD, 0.4)], frames=1),
    shp([R(0, 4, 28, 18, WOODL, WOODD, 0.8), P([(0, 4), (4, -6), (32, -6), (28, 4)], WOOD, WOODD, 0.8), R(2, 6, 24, 5, "#2a1a10", None)], frames=2),
    thing(9, 6, 2, 16) | {"frames": 2}]}
# cupp: the cup, upside down / lifted, offering item 10.
S["Cupp"] = {"class": "Reveal", "frames": 2, "children": [
    shp([P([(0, 22), (16, 22), (13, 0), (3, 0)], TEAL, TEALD, 0.6)], frames=1),
    shp([P([(0, -8), (16, -8), (13, -30), (3, -30)], TEAL, TEALD, 0.6)], frames=2),
    thing(10, 0, 8, 16) | {"frames": 2}]}
# boxx: three slots for the gems; opened it offers item 19.
slot_kids = [shp([R(0, 0, 22, 22, "#2a1a10", BRASSD, 0.8)])]
for f, gem in ((2, 12), (3, 13), (4, 14)):
    slot_kids.append(shp(shp_offset(item(gem), 1, 1, 20 / 60), frames=f))
S["BoxSlot"] = {"frames": 4, "children": slot_kids}
S["Boxx"] = {"class": "Reveal", "frames": 2, "children": [
    shp([R(0, 0, 100, 36, WOODL, WOODD, 1.2), R(0, 0, 100, 4, WOOD, None)], frames=1),
    sym("BoxSlot", 8, 7, name="s1", frames=1), sym("BoxSlot", 39, 7, name="s2", frames=1), sym("BoxSlot", 70, 7, name="s3", frames=1),
    shp([R(0, 6, 100, 30, WOODL, WOODD, 1.2), P([(0, 6), (8, -14), (108, -14), (100, 6)], WOOD, WOODD, 1), R(4, 8, 92, 8, "#2a1a10", None)], frames=2),
    thing(19, 40, 4, 22) | {"frames": 2}]}

# The door: 1 shut, 2-4 opening, 5 open (the exit), 6 open at rest.
door = []
for f in range(1, 7):
    w = {1: 96, 2: 80, 3: 56, 4: 30, 5: 12, 6: 12}[f]
    door.append(shp([R(0, 0, 96, 300, "#1a120c", None), R(0, 0, w, 300, "#8a5430", WOODD, 2)]
                    + ([R(10, 20, w - 20, 110, "#9a6438", WOODD, 1), R(10, 160, w - 20, 120, "#9a6438", WOODD, 1)] if w > 40 else [])
                    + ([E(w - 22, 150, 10, 10, BRASS, BRASSD, 1), R(w - 20, 164, 6, 10, INK, None)] if w > 40 else []), frames=f))
S["Door"] = {"class": "l6Door", "frames": 6, "children": door}

# The painting: five regions, each 1 bare, then per paint a stage of two frames
# (26 2-3, 27 4-5, 29 6-7, 28 8-9).
STAGE_PAINT = {2: 26, 3: 26, 4: 27, 5: 27, 6: 29, 7: 29, 8: 28, 9: 28}
PW, PH = 144, 94
for reg in ("s1", "s2", "s3", "s4", "s5"):
    kids = [shp(region_prims(reg, "#f0ece4", 0, 0, PW, PH), frames=1)]
    for f in range(2, 10):
        colour = PAINT[STAGE_PAINT[f]]
        kids.append(shp(region_prims(reg, {"color": colour, "alpha": 0.5} if f % 2 == 0 else colour, 0, 0, PW, PH), frames=f))
    S[f"Region_{reg}"] = {"class": "l6Region", "frames": 9, "children": kids}
letters = "MICHALE"
art7_w, art7_h = dial_lock("art7", "letter", 7, 26)
S["Locker"] = {"class": "Reveal", "frames": 2, "children": [
    shp([R(0, 0, 18, 24, WOOD, WOODD, 0.8), E(12, 10, 3, 3, BRASS, None)], frames=1),
    shp([R(0, 0, 18, 24, "#2a1a10", WOODD, 0.8), P([(0, 0), (-8, 3), (-8, 27), (0, 24)], WOOD, WOODD, 0.6)], frames=2),
    thing(21, 1, 6, 14) | {"frames": 2}]}
solved = [R(0, 0, PW, PH, "#eaf2f4", None), R(24 * PW / 140, 48 * PH / 90, 52 * PW / 140, 34 * PH / 90, CREAM, INK, 0.5)]
for reg in ("s1", "s2", "s3", "s4", "s5"):
    solved += region_prims(reg, REGION_COLOUR[reg], 0, 0, PW, PH)
clue7 = [RR(4, 4, 108, 20, 2, CREAM, INK, 0.5)]
S["Photo1"] = {"frames": 2, "children": [
    shp([R(0, 0, PW, PH, "#eaf2f4", None), R(24 * PW / 140, 48 * PH / 90, 52 * PW / 140, 34 * PH / 90, CREAM, INK, 0.5)], frames=1)]
    + [sym(f"Region_{reg}", 0, 0, name=reg, frames=1) for reg in ("s1", "s2", "s3", "s4", "s5")]
    + [shp(solved, frames=2), shp(clue7, frames=2)]
    + [txt(ch, 6 + i * 14.6, 6, 14, 16, 11, INK, frames=2) for i, ch in enumerate(letters)]
    + [sym("Art7W", 6, 28, name="art7", frames=2, scaleX=round(102 / art7_w, 4), scaleY=round(102 / art7_w, 4)),
       sym("Locker", 120, 6, name="locker", frames=2, props={"openWhen": "open7"})]}


# ---- the matching game: a sample and twelve tiles over twelve values ----
VALUE_COLOURS = [RED, GREEN, BLUE, YELLOW, TEAL, "#9a4a8a"]


def value_face(v, s):
    colour = VALUE_COLOURS[(v - 1) % 6]
    return [shp([RR(0, 0, s, s, s * 0.12, CREAM, INK, s * 0.05)]),
            shp(face("shape", (v - 1) % 4 + 1, s * 0.1, s * 0.1, s * 0.8) if v <= 4 else [E(s * 0.1, s * 0.1, s * 0.8, s * 0.8, colour, INK, s * 0.05)]),
            txt(str(v), 0, s * 0.2, s, s * 0.6, s * 0.45, INK if v <= 4 else CREAM)]


for name, s in (("MatchTile", 100), ("MatchSample", 100)):
    kids = [shp([CLR(0, 0, s, s)])]
    for v in range(1, 13):
        for q in value_face(v, s):
            q = dict(q)
            q["frames"] = v
            kids.append(q)
    S[name] = {"frames": 12, "children": kids}
# The board of hotspot 5 (the room's coordinates): sample left, tiles 6 x 2.
art4_kids = [shp([RR(0, 0, 92, 48, 3, "#2a3e32", None), RR(2, 14, 20, 20, 2, BRASS, None)]),
             sym("MatchSample", 3, 15, name="store", scaleX=0.18, scaleY=0.18)]
for k in range(1, 13):
    art4_kids.append(sym("MatchTile", 26 + ((k - 1) % 6) * 11, 6 + ((k - 1) // 6) * 20, name=f"s{k}", scaleX=0.1, scaleY=0.1))
S["Art4W"] = {"class": "art4", "children": art4_kids}

art3_w, _ = dial_lock("art3", "dice", 4, 4)
art6_w, _ = dial_lock("art6", "colour", 4, 4)
art1_w, _ = dial_lock("art1", "shape", 4, 4)
art2_w, _ = dial_lock("art2", "number", 4, 10)


# ---- the room picture ----
HOT = {  # hotspot: (x, y, w, h) around its point, in the room's coordinates
    1: (95, 120, 60, 40), 2: (300, 150, 90, 60), 3: (520, 310, 80, 90), 4: (800, 131, 170, 120),
    5: (1002, 250, 130, 70), 6: (140, 332, 110, 40), 7: (600, 330, 110, 290), 8: (380, 395, 130, 70),
    9: (760, 352, 90, 40), 10: (900, 400, 95, 66), 11: (1080, 478, 80, 50), 12: (220, 505, 150, 44),
    13: (480, 508, 80, 50), 14: (1075, 125, 110, 120), 15: (185, 222, 100, 90), 16: (60, 490, 90, 80)}

pic_kids = [shp({"svg": "art/room.svg", "width": 1147, "height": 659})]
pic_kids += [sym("Tab1", 270, 133, name="tab1", props={"view": "s2"}), sym("Tab2", 304, 133, name="tab2", props={"view": "s3"})]
pic_kids += [sym("Table1", 486, 318, name="table1"), sym("Lamp", 500, 268, name="light"),
             sym("Hot", 506, 276, name="hitstobj1", scaleX=0.28, scaleY=0.3)]
pic_kids += [sym("Photo1", 728, 84, name="photo1")]
pic_kids += [sym("Hot", 728 + 24, 84 + 26, name="hitstobj15", scaleX=0.54, scaleY=0.22),
             sym("Hot", 728 + 70, 84 + 70, name="hitstobj16", scaleX=0.66, scaleY=0.18),
             sym("Hot", 728 + 103, 84 + 8, name="hitstobj17", scaleX=0.26, scaleY=0.25),
             sym("Hot", 728 + 103, 84 + 38, name="hitstobj18", scaleX=0.27, scaleY=0.27)]
pic_kids += [sym("Art4W", 955, 228, name="art4"), sym("Cupp", 1048, 240, name="cupp", props={"openWhen": "open4"})]
pic_kids += [sym("Gbox", 96, 320, name="gbox", props={"openWhen": "open3"}), sym("Art3W", 132, 326, name="art3", scaleX=round(48 / art3_w, 4), scaleY=round(48 / art3_w, 4))]
pic_kids += [sym("Door", 552, 146, name="door"), sym("Hot", 615, 290, name="hitstobj3", scaleX=0.3, scaleY=0.36)]
pic_kids += [sym("Boxx", 330, 384, name="boxx"),
             sym("Art6W", 346, 356, name="art6", scaleX=round(68 / art6_w, 4), scaleY=round(68 / art6_w, 4))]
pic_kids += [sym("Hot", 338, 391, name="hitstobj8", scaleX=0.22, scaleY=0.22),
             sym("Hot", 369, 391, name="hitstobj9", scaleX=0.22, scaleY=0.22),
             sym("Hot", 400, 391, name="hitstobj10", scaleX=0.22, scaleY=0.22)]
pic_kids += [thing(3, 740, 342, 18), thing(6, 1064, 458, 20), thing(2, 204, 492, 30), thing(4, 460, 488, 36),
             thing(5, 1062, 152, 18), thing(20, 170, 222, 18)]
S["BaseImage"] = {"class": "l6Picture", "children": pic_kids}


# ---- close-up panels: the card, the close button, the item's content ----
def panel(k, content, cls="l6Panel", extra=None):
    kids = [sym("PanelBack", -250, -400), sym("CloseBtn", 185, -385, name=f"close{k}")] + content + (extra or [])
    S[f"Panel{k}"] = {"class": cls, "children": kids}


def big(n, frame=1, x=-150, y=-330, s=5):
    return shp(shp_offset(item(n, frame), x, y, s))


# Panel 1: the chest's lid opens in three steps and shows item 8 inside.
lid = [shp([CLR(-150, -330, 300, 300)])]
for f in range(1, 6):
    h = {1: 0, 2: 40, 3: 80, 4: 120, 5: 150}[f]
    body = [R(-150, -200, 300, 170, WOODL, INK, 5), R(-140, -190, 280, 20, "#2a1a10", None)]
    lidp = [P([(-150, -200), (-150 + h * 0.3, -260 - h * 0.5), (150 + h * 0.3, -260 - h * 0.5), (150, -200)], WOOD, INK, 5)]
    latch = [R(-20, -220, 40, 40, BRASS, BRASSD, 3)] if f == 1 else []
    lid.append(shp(body + lidp + latch, frames=f))
lid += [sym("Hot", -20, -220, name="bkk", frames=1, scaleX=0.4, scaleY=0.4), thing(8, -60, -220, 120) | {"frames": 5}]
S["Obj1"] = {"class": "l6Lid", "frames": 5, "children": lid}
panel(1, [sym("Obj1", 0, 0, name="obj1")])

# Panel 2: the plaque; item 11 in its keyhole opens it on art6's colours.
S["Obj2"] = {"class": "l6Obj2", "frames": 2, "children": [
    shp([RR(-180, -330, 360, 280, 30, TEAL, TEALD, 6), E(-25, -260, 50, 50, INK, None), R(-10, -220, 20, 70, INK, None)], frames=1),
    shp([RR(-180, -330, 360, 280, 30, TEAL, TEALD, 6), RR(-160, -250, 320, 110, 14, CREAM, INK, 3)]
        + sum((face("colour", v, -150 + i * 78, -240, 70) for i, v in enumerate([2, 3, 1, 4])), []), frames=2)]}
panel(2, [sym("Obj2", 0, 0, name="obj2"), sym("Hot", -40, -275, name="hitstobj2", scaleX=0.8, scaleY=1.3)])

# Panel 4: the paint kit, its four pots and the tray that takes the oils.
pots = [sym(f"Pot{k}", -215 + (k - 1) * 110, -250, name=f"p{k}") for k in range(1, 5)]
S["Obj4"] = {"children": [shp([RR(-225, -290, 450, 200, 16, WOOD, INK, 5)])] + pots}
panel(4, [sym("Obj4", 0, 0, name="obj4"),
          shp([RR(-120, -60, 240, 70, 14, "#cfe8ee", "#4a7a88", 4)]),
          sym("Hot", -120, -60, name="hitstobj4", scaleX=2.4, scaleY=0.7)], cls="l6Panel4")

# Panels 8, 9, 19: a detail to tap that reveals a clue or a gate.
def opener(name, item_n, button, flag, icon, first, second, button_box):
    def split(prims, f):
        return [shp([q for q in prims if "text" not in q], frames=f)] + [dict(q, frames=f) for q in prims if "text" in q]
    kids = split(first, 1) + split(second, 2) + [
            sym("Hot", button_box[0], button_box[1], name=button, frames=1, scaleX=button_box[2], scaleY=button_box[3])]
    S[name] = {"class": "l6Opener", "frames": 2, "children": kids}
    return sym(name, 0, 0, name=f"obj{item_n}", props={"button": button, "flag": flag, "icon": icon})


letter_closed = [R(-180, -320, 360, 240, CREAM, INK, 5), L([(-180, -320), (0, -180), (180, -320)], INK, 5), E(-35, -225, 70, 70, RED, "#7a2218", 4)]
letter_open = [R(-180, -340, 360, 280, CREAM, INK, 5)] + [txt(v, -170 + i * 88, -240, 80, 80, 64, INK) for i, v in enumerate(["6", "10", "9", "5"])]
panel(8, [opener("Obj8", 8, "pp1", 3, 8, letter_closed, letter_open, (-35, -225, 0.7, 0.7))])
scroll_closed = [R(-100, -300, 200, 220, CREAM, INK, 5), E(-150, -310, 60, 240, "#e9dcb8", INK, 5), E(90, -310, 60, 240, "#e9dcb8", INK, 5), R(-30, -220, 60, 60, TEAL, TEALD, 4)]
scroll_open = [R(-200, -330, 400, 260, CREAM, INK, 5), txt("=", -40, -230, 80, 60, 60, INK)] \
    + face("shape", 3, -150, -240, 80) + face("shape", 3, 70, -240, 80)
panel(9, [opener("Obj9", 9, "yy1", 12, 9, scroll_closed, scroll_open, (-30, -220, 0.6, 0.6))])
card_down = [R(-160, -330, 320, 260, TEALD, INK, 5), E(-40, -240, 80, 80, BRASS, None)]
card_up = [R(-180, -340, 360, 280, CREAM, INK, 5)] + mini_painting(-170, -330, 340, 260)
panel(19, [opener("Obj19", 19, "ppm", 13, 19, card_down, card_up, (-40, -240, 0.8, 0.8))])

# Panels 15-18: a box that opens on one oil.
for k, (btn, flag, oil) in zip(range(15, 19), [("hen", 14, 22), ("hen1", 15, 23), ("hen3", 16, 24), ("hen4", 17, 25)]):
    colour = {15: RED, 16: GREEN, 17: BLUE, 18: YELLOW}[k]
    shut = [R(-150, -260, 300, 200, colour, INK, 5), R(-150, -300, 300, 50, colour, INK, 5), R(-25, -280, 50, 50, BRASS, BRASSD, 4)]
    opened = [R(-150, -240, 300, 180, colour, INK, 5), P([(-150, -240), (-120, -330), (180, -330), (150, -240)], colour, INK, 5), R(-140, -232, 280, 40, "#2a1a10", None)]
    S[f"Obj{k}"] = {"class": "Reveal", "frames": 2, "children": [
        shp(shut, frames=1), shp(opened, frames=2), sym("Hot", -25, -280, name=btn, frames=1, scaleX=0.5, scaleY=0.5),
        thing(oil, -50, -300, 100) | {"frames": 2}]}
    panel(k, [sym(f"Obj{k}", 0, 0, name=f"obj{k}", props={"zones": [btn], "sets": [f"gap{flag}"]})])

# Panel 10: the jewel box; its button shows art5; solved, it offers eight items.
btns = []
for k, colour in enumerate([RED, GREEN, BLUE, YELLOW], start=1):
    S[f"Btn{k}"] = {"class": "l6PressBtn", "frames": 3, "children": [
        shp([E(0, 0, 70, 70, colour, INK, 4)], frames=1), shp([E(4, 4, 62, 62, colour, INK, 6), E(14, 14, 42, 42, {"color": "#000000", "alpha": 0.25}, None)], frames=[2, 3])]}
    btns.append(sym(f"Btn{k}", 20 + (k - 1) * 90, 20, name=f"s{k}"))
S["Art5W"] = {"class": "art5", "children": [shp([RR(0, 0, 380, 110, 16, "#2a3e32", INK, 4)])] + btns}
box_shut = [R(-170, -250, 340, 200, "#7a3a6a", INK, 5), R(-170, -300, 340, 60, "#9a4a8a", INK, 5), E(-30, -180, 60, 60, BRASS, BRASSD, 4)]
box_open = [R(-200, -200, 400, 160, "#7a3a6a", INK, 5), P([(-200, -200), (-180, -340), (220, -340), (200, -200)], "#9a4a8a", INK, 5), R(-190, -195, 380, 150, "#3a1a30", None)]
obj10 = [shp(box_shut, frames=1), sym("Hot", -30, -180, name="pkm", frames=1, scaleX=0.6, scaleY=0.6), shp(box_open, frames=2)]
obj10 += [thing(n, -185 + (i % 4) * 95, -195 + (i // 4) * 75, 70) | {"frames": 2} for i, n in enumerate(range(11, 19))]
obj10 += [shp(box_shut, frames=3), sym("Art5W", -190, -150, name="art5", frames=3)]
S["Obj10"] = {"class": "l6Obj10", "frames": 3, "children": obj10}
panel(10, [sym("Obj10", 0, 0, name="obj10")])


# ---- the bar ----
bar = [{"include": "RoomSlots"}] + [sym(f"Icon{n}", 300, 900, name=f"stobj{n}") for n in range(1, 30)]
S["Storage"] = {"children": bar}

# ---- the sub-views: the backs of the two hatches ----
def subview_back(colour):
    return [R(0, 0, 1147, 569, colour, None), R(0, 470, 1147, 99, WOODD, None)]


# ---- the level ----
ALL = [1, 4]
level = [sym("BaseImage", 0, 0, name="baseImage", frames=2)]
level += [sym("HotC", x, y, name=f"hit{k}", frames=2, scaleX=w / 100, scaleY=h / 100) for k, (x, y, w, h) in HOT.items()]
level.append(sym("BackBtn", 16, 488, name="vback_btn", frames=2))
level.append(shp(subview_back("#3a2a20"), frames=3))
level.append(shp([RR(200, 90, 747, 300, 30, "#e6c9a0", WOODD, 6)] + face("shape", 2, 230, 110, 50) + face("shape", 1, 290, 110, 50), frames=3))
level.append(sym("Art1W", 229, 170, name="art1", frames=3, scaleX=1.5, scaleY=1.5))
level.append(sym("BackBtn", 16, 488, name="vback_btn1", frames=3))
level.append(shp(subview_back("#2a3a30"), frames=4))
level.append(shp([RR(200, 90, 747, 300, 30, "#e6c9a0", WOODD, 6)], frames=4))
level.append(txt("10", 220, 100, 100, 60, 44, WOODD, frames=4))
level.append(sym("Art2W", 229, 170, name="art2", frames=4, scaleX=1.5, scaleY=1.5))
level.append(sym("BackBtn", 16, 488, name="vback_btn2", frames=4))
level.append(sym("Blocker", 0, 0, name="panel_stop_mc", frames=ALL, scaleX=11.47, scaleY=5.69))
level += [sym(f"Panel{k}", 522.65, 1600.25, name=f"panel{k}", frames=ALL) for k in (1, 2, 4, 8, 9, 10, 15, 16, 17, 18, 19)]
level.append(sym("BarStrip", 0, 569, frames=ALL))
level.append(sym("Storage", 900, 0, name="storagedevice", frames=ALL))
level.append(sym("ArrowL", 250, 578, name="prev_inv", frames=ALL))
level.append(sym("ArrowR", 837, 578, name="next_inv", frames=ALL))
level.append(sym("Blocker", 250, 578, name="phit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 837, 578, name="nhit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 0, 0, name="stop_mc", frames=ALL, scaleX=11.47, scaleY=6.59))
S["HotC"] = {"children": [shp([{"rect": [-50, -50, 100, 100], "fill": {"color": "#ffffff", "alpha": 0}}])]}
S["level6"] = {"class": "level6", "frames": 4, "labels": {"bg1": 2, "s2": 3, "s3": 4}, "children": level}


def split_texts():
    # Text fields drawn among a shape's primitives become placements of their own.
    for sdef in S.values():
        out = []
        for kid in sdef["children"]:
            prims = kid.get("shape")
            if isinstance(prims, list) and any("text" in q for q in prims):
                out.append(dict(kid, shape=[q for q in prims if "text" not in q]))
                for q in prims:
                    if "text" in q:
                        q = dict(q)
                        if "frames" in kid:
                            q["frames"] = kid["frames"]
                        out.append(q)
            else:
                out.append(kid)
        sdef["children"] = out


def dump_content():
    split_texts()
    lines = ["// Level 6 of Tarrowen. Written by make_content.py; edit that, not this.", "{\"symbols\": {"]
    names = list(S)
    for i, name in enumerate(names):
        sdef = S[name]
        head = {k: v for k, v in sdef.items() if k != "children"}
        head_s = json.dumps(head)[1:-1]
        lines.append(f"  {json.dumps(name)}: {{{head_s}{', ' if head_s else ''}\"children\": [")
        kids = sdef["children"]
        for j, kid in enumerate(kids):
            lines.append("    " + json.dumps(kid, separators=(", ", ": ")) + ("," if j + 1 < len(kids) else ""))
        lines.append("  ]}" + ("," if i + 1 < len(names) else ""))
    lines.append("}}")
    return "\n".join(lines) + "\n"


OUT["content/level6.clips.json"] = dump_content()

if __name__ == "__main__":
    check = "--check" in sys.argv
    bad = []
    for rel, text in OUT.items():
        path = os.path.join(LEVEL, rel)
        if check:
            try:
                same = open(path).read() == text
            except OSError:
                same = False
            if not same:
                bad.append(rel)
        else:
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w") as f:
                f.write(text)
    if bad:
        sys.exit("out of date (run make_content.py): " + ", ".join(bad))
    print(("checked " if check else "wrote ") + ", ".join(OUT))
