#!/usr/bin/env python3
"""Writes level7.clips.json and the pictures in ../art/ for level 7.

Run from anywhere: python3 make_content.py. The room is one picture of the
stage's size that the zoom enlarges up to about x11, so every object is drawn
small and in detail, as vector. The night observatory: navy walls, brass,
cream, teal and rose.
"""
import json, os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "art")
OUT = os.path.join(HERE, "level7.clips.json")
os.makedirs(ART, exist_ok=True)

NAVY, NAVY2, BRASS, BRASS2, CREAM, TEAL, ROSE, WOOD, INK = (
    "#23304f", "#1a243d", "#d2a64a", "#8a6a26", "#f1e6c8", "#2f9a94", "#c8586c", "#7a5236", "#161b2b")
RED, YEL, GRN, BLU = "#d8413a", "#f2c230", "#3fa65a", "#3a6fd8"
ROOM_H = 578
S = {}


# ---- SVG pieces ----
def svg(name, w, h, body, defs=""):
    text = (f'<svg xmlns="http://www.w3.org/2000/svg" width="{w}" height="{h}" viewBox="0 0 {w} {h}">\n'
            f'<defs>\n{GRADS}{defs}</defs>\n{body}</svg>\n')
    with open(os.path.join(ART, name + ".svg"), "w") as f:
        f.write(text)
    return f"art/{name}.svg"


def grad(gid, c1, c2, vertical=True):
    x2, y2 = ("0", "1") if vertical else ("1", "0")
    return (f'<linearGradient id="{gid}" x1="0" y1="0" x2="{x2}" y2="{y2}">'
            f'<stop offset="0" stop-color="{c1}"/><stop offset="1" stop-color="{c2}"/></linearGradient>\n')


GRADS = "".join([
    grad("wall", "#2d3d63", NAVY2), grad("floor", "#5a3d2a", "#3e2a1d"), grad("brass", "#f0cf7a", BRASS2),
    grad("wood", "#9a6b46", "#5e3e28"), grad("cream", "#fbf4e0", "#d9c9a0"), grad("teal", "#55c2bb", "#1f6b67"),
    grad("rose", "#e58496", "#8f3447"), grad("steel", "#d8dde6", "#7c8596"), grad("glass", "#cfe8f5", "#6aa0c0"),
    grad("night", "#0f1630", "#2d3f70"),
])


def R(x, y, w, h, fill, stroke=None, sw=1, rx=0, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" fill="{fill}"{s} {extra}/>\n'


def C(cx, cy, r, fill, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<circle cx="{cx}" cy="{cy}" r="{r}" fill="{fill}"{s} {extra}/>\n'


def E(cx, cy, rx, ry, fill, stroke=None, sw=1):
    s = f' stroke="{stroke}" stroke-width="{sw}"' if stroke else ""
    return f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" fill="{fill}"{s}/>\n'


def P(d, fill, stroke=None, sw=1, extra=""):
    s = f' stroke="{stroke}" stroke-width="{sw}" stroke-linejoin="round"' if stroke else ""
    return f'<path d="{d}" fill="{fill}"{s} {extra}/>\n'


def L(x1, y1, x2, y2, stroke, sw=1):
    return f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{stroke}" stroke-width="{sw}" stroke-linecap="round"/>\n'


def G(gid, body, extra=""):
    return f'<g id="{gid}" {extra}>\n{body}</g>\n'


def shadow(cx, cy, rx, ry=None):
    return E(cx, cy, rx, ry or rx * 0.25, "#000000\" fill-opacity=\"0.3")


def star(cx, cy, r, fill, stroke=None, sw=1):
    import math
    pts = []
    for i in range(10):
        a = -math.pi / 2 + i * math.pi / 5
        rr = r if i % 2 == 0 else r * 0.45
        pts.append(f"{cx + rr * math.cos(a):.2f},{cy + rr * math.sin(a):.2f}")
    return P("M" + " L".join(pts) + " Z", fill, stroke, sw)


def tri(cx, cy, r, fill, stroke=None, sw=1):
    return P(f"M{cx},{cy - r} L{cx + r * 0.95},{cy + r * 0.7} L{cx - r * 0.95},{cy + r * 0.7} Z", fill, stroke, sw)


# Shapes of moon8's four positions and of the four pieces 34-37.
def emblem(pos, cx, cy, r, sw=1.5):
    col = {1: RED, 2: YEL, 3: GRN, 4: BLU}[pos]
    if pos == 1:
        return C(cx, cy, r, col, INK, sw)
    if pos == 2:
        return tri(cx, cy, r * 1.1, col, INK, sw)
    if pos == 3:
        return R(cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, col, INK, sw)
    return star(cx, cy, r * 1.15, col, INK, sw)


DISC = {1: RED, 2: YEL, 3: GRN, 4: BLU}  # moon1's colours


# ---- content pieces ----
def pic(ref, w, h, frames=None, name=None):
    c = {"shape": {"svg": ref, "width": w, "height": h}}
    if frames is not None: c["frames"] = frames
    if name: c["name"] = name
    return c


def sym(symbol, x=0, y=0, name=None, frames=None, **kw):
    c = {"symbol": symbol, "x": x, "y": y}
    if name: c["name"] = name
    if frames is not None: c["frames"] = frames
    c.update(kw)
    return c


def txt(t, x, y, w, h, size, color=INK, frames=None, name=None):
    c = {"text": {"text": t, "size": size, "color": color, "width": w, "height": h, "bold": True, "align": "center"},
         "x": x, "y": y, "mouseEnabled": False}
    if frames is not None: c["frames"] = frames
    if name: c["name"] = name
    return c


def hot(x, y, w, h, name, frames=None):
    # A pressable area over drawn art.
    return sym("Hot", x, y, name=name, frames=frames, scaleX=w / 100, scaleY=h / 100)


def clip(name, children, frames=None, cls=None, **kw):
    d = {"children": children}
    if frames: d["frames"] = frames
    if cls: d["class"] = cls
    d.update(kw)
    S[name] = d


def frames_svg(name, w, h, per_frame, count, defs=""):
    """One SVG with a group f1..f<count>; returns the placements, one a frame."""
    body = "".join(G(f"f{f}", per_frame(f)) for f in range(1, count + 1))
    ref = svg(name, w, h, body, defs)
    return [pic(f"{ref}#f{f}", w, h, frames=f) for f in range(1, count + 1)]


# ---- item pictures (70 x 70) ----
def item_art(n):
    if n in (1, 27, 28, 29):  # the board's planet marbles
        col = {1: RED, 27: YEL, 28: GRN, 29: BLU}[n]
        return C(35, 36, 22, col, INK, 2) + C(27, 28, 7, "#ffffff\" fill-opacity=\"0.55") + E(35, 60, 16, 3, "#000\" fill-opacity=\"0.2")
    if n == 2:  # the battery
        return (R(14, 18, 42, 40, "url(#teal)", INK, 2, 5) + R(28, 11, 14, 8, "url(#steel)", INK, 1.5, 2)
                + P("M37 24 L29 39 L36 39 L32 52 L43 34 L36 34 Z", YEL, INK, 1))
    if n == 6:  # a small blue key
        return (C(22, 35, 12, BLU, INK, 2) + C(22, 35, 5, CREAM) + R(32, 32, 28, 7, BLU, INK, 2)
                + R(50, 38, 5, 9, BLU, INK, 1.5) + R(42, 38, 5, 7, BLU, INK, 1.5))
    if n in (7, 8, 9, 10):  # the cards whose pips tell moon2
        pips = n - 5
        out = R(16, 8, 38, 54, "url(#cream)", INK, 2, 4)
        spots = [(35, 20), (35, 50), (25, 35), (45, 35), (35, 35)]
        for i in range(pips):
            x, y = spots[i]
            out += C(x, y, 5, ROSE, INK, 1)
        return out
    if n == 11:  # a silver key
        return (C(20, 35, 11, "url(#steel)", INK, 2) + C(20, 35, 4, NAVY) + R(30, 32, 30, 6, "url(#steel)", INK, 2)
                + R(50, 37, 5, 10, "url(#steel)", INK, 1.5))
    if n == 12:  # the note with the four letters
        return R(12, 10, 46, 52, "url(#cream)", INK, 2, 3) + "".join(L(18, 22 + 9 * i, 52, 22 + 9 * i, "#9a8a6a", 2) for i in range(4))
    if n == 13:  # a crank handle
        return (R(14, 30, 36, 8, "url(#steel)", INK, 2, 3) + R(44, 16, 8, 36, "url(#steel)", INK, 2, 3)
                + R(10, 24, 10, 20, "url(#wood)", INK, 2, 4))
    if n == 14:  # a lens
        return C(35, 32, 20, "url(#glass)", BRASS2, 5) + C(29, 26, 6, "#ffffff\" fill-opacity=\"0.6") + R(31, 52, 8, 12, "url(#brass)", INK, 1.5)
    if n == 15:  # the star chart roll
        return (R(10, 14, 50, 42, "url(#night)", BRASS2, 3, 3) + C(20, 26, 3, "#fff") + C(36, 30, 3, "#fff")
                + C(48, 44, 3, "#fff") + C(26, 46, 3, "#fff"))
    if n == 16:  # a teal case
        return R(10, 20, 50, 38, "url(#teal)", INK, 2, 5) + R(26, 12, 18, 10, "none", INK, 3, 3) + R(31, 34, 8, 8, "url(#brass)", INK, 1)
    if n == 17:  # a rose chest
        return (R(10, 26, 50, 32, "url(#rose)", INK, 2, 3) + P("M10 26 Q35 6 60 26 Z", "url(#rose)", INK, 2)
                + R(31, 30, 8, 10, "url(#brass)", INK, 1))
    if n == 18:  # a watering can
        return (P("M18 26 L48 26 L46 58 L20 58 Z", "url(#teal)", INK, 2) + P("M46 36 L64 20 L66 24 L48 44 Z", "url(#teal)", INK, 2)
                + P("M18 32 Q6 40 18 50", "none", INK, 3))
    if n == 19:  # a hand mirror
        return C(35, 26, 17, "url(#glass)", BRASS2, 4) + R(31, 42, 8, 24, "url(#brass)", INK, 2, 3)
    if n in (20, 21, 22, 23, 24):  # the door's five gems
        col = {20: RED, 21: "#ffffff", 22: YEL, 23: GRN, 24: BLU}[n]
        return P("M35 10 L58 30 L35 62 L12 30 Z", col, INK, 2) + P("M35 10 L44 30 L35 62 L26 30 Z", "#ffffff\" fill-opacity=\"0.3")
    if n == 25:  # a sealed envelope
        return R(8, 18, 54, 36, "url(#cream)", INK, 2, 2) + P("M8 18 L35 40 L62 18", "none", INK, 2) + C(35, 40, 6, ROSE, INK, 1)
    if n == 26:  # the tablet with four places
        return R(8, 8, 54, 54, "url(#wood)", INK, 2, 6) + "".join(R(14 + 24 * (i % 2), 14 + 24 * (i // 2), 18, 18, NAVY2, BRASS, 1.5, 3) for i in range(4))
    if n in (30, 31, 32, 33):  # four small boxes
        col = {30: RED, 31: YEL, 32: GRN, 33: BLU}[n]
        return R(14, 24, 42, 34, col, INK, 2, 3) + R(11, 18, 48, 10, col, INK, 2, 3) + R(31, 18, 8, 40, "#ffffff\" fill-opacity=\"0.35")
    if n in (34, 35, 36, 37):
        return emblem({34: 1, 35: 4, 36: 3, 37: 2}[n], 35, 35, 20, 2)
    return ""


ITEMS = [1, 2, 6] + list(range(7, 38))
ITEM_REF = {}
for n in ITEMS:
    ITEM_REF[n] = svg(f"item{n}", 70, 70, G(f"item{n}", item_art(n)))
for n in ITEMS:
    clip(f"Thing{n}", [pic(ITEM_REF[n], 70, 70)])


def thing(n, x, y, size):
    """A pick-up drawn at `size` px on the picture."""
    return sym(f"Thing{n}", x - size / 2, y - size / 2, name=f"thing{n}", scaleX=size / 70, scaleY=size / 70)


def drawing(n, x, y, size, name=True):
    return sym(f"Thing{n}", x, y, name=f"thing{n}" if name else None, scaleX=size / 70, scaleY=size / 70, mouseEnabled=False)


# ---- dials ----
def dial_symbol(name, positions, face, w=22, h=30):
    """A dial of `positions` frames; `face(p)` draws position p (SVG), or a label."""
    kids = [pic(svg(name.lower() + "_ring", w, h, G("ring", R(1, 1, w - 2, h - 2, "url(#cream)", BRASS2, 2, 4))), w, h)]
    for p in range(1, positions + 1):
        f = face(p)
        if isinstance(f, str) and f.startswith("<"):
            kids.append(pic(svg(f"{name.lower()}_{p}", w, h, G("face", f)), w, h, frames=p))
        else:
            kids.append(txt(str(f), 0, h / 2 - h * 0.36, w, h * 0.7, h * 0.55, INK, frames=p))
    clip(name, kids, frames=positions)


dial_symbol("DialColour", 4, lambda p: C(11, 15, 8, DISC[p], INK, 1.5))
PIPS = {1: [(11, 15)], 2: [(11, 8), (11, 22)], 3: [(11, 7), (6, 19), (16, 19)], 4: [(6, 9), (16, 9), (6, 21), (16, 21)],
        5: [(6, 8), (16, 8), (11, 15), (6, 22), (16, 22)]}
dial_symbol("DialPips", 5, lambda p: "".join(C(x, y, 3, ROSE, INK, 0.8) for x, y in PIPS[p]))
dial_symbol("DialDigit10", 10, lambda p: p)
dial_symbol("DialLetter", 26, lambda p: chr(64 + p))
dial_symbol("DialShape", 4, lambda p: emblem(p, 11, 15, 7, 1.2))


def dial_lock(name, dial, x, y, gap=26, scale=1.0, cls=None, plate=True):
    kids = []
    if plate:
        kids.append(pic(svg(name + "_plate", 4 * gap + 12, 44, G("plate", R(1, 1, 4 * gap + 10, 42, "url(#brass)", BRASS2, 2, 6))), 4 * gap + 12, 44))
    for i in range(4):
        kids.append(sym(dial, 8 + i * gap, 7, name=f"s{i + 1}"))
    clip(name.capitalize(), kids, cls=cls or name)
    return sym(name.capitalize(), x, y, name=name, scaleX=scale, scaleY=scale)


# ---- the room picture ----
room = ""
room += R(0, 0, 1147, 432, "url(#wall)")
room += "".join(L(x, 0, x, 432, "#2a3a5e", 6) for x in range(40, 1147, 80))  # wallpaper stripes
room += R(0, 432, 1147, 146, "url(#floor)")
room += "".join(L(0, y, 1147, y, "#4a3222", 2) for y in range(452, 578, 22))
room += R(0, 426, 1147, 10, "url(#wood)")
# a domed window of night sky
room += P("M470 160 L470 40 Q560 -20 650 40 L650 160 Z", "url(#night)", BRASS2, 4)
room += "".join(C(x, y, 1.6, "#ffffff") for x, y in [(500, 60), (540, 90), (600, 55), (625, 120), (520, 130), (580, 140)])
room += C(610, 80, 12, "#f4efd0") + C(616, 76, 10, "#0f1630")
room += L(560, 10, 560, 160, BRASS2, 3)
# shelves
room += R(560, 100, 130, 6, "url(#wood)", INK, 1) + R(360, 118, 120, 6, "url(#wood)", INK, 1)
room += R(940, 130, 130, 6, "url(#wood)", INK, 1)
# the board's easel (hotspot 1)
room += P("M150 190 L170 90 M210 90 L230 190", "none", WOOD, 5)
# the tile frame (hotspot 7), moon5's table (8), moon3's stand (9)
room += R(226, 210, 148, 104, "url(#wood)", INK, 2, 4)
room += R(440, 300, 170, 8, "url(#wood)", INK, 1) + R(450, 308, 8, 120, "url(#wood)") + R(592, 308, 8, 120, "url(#wood)")
room += R(660, 230, 160, 60, "url(#wood)", INK, 2, 6)
# stools and shelves on the floor
room += R(80, 360, 110, 10, "url(#wood)", INK, 1) + R(90, 370, 8, 60, "url(#wood)") + R(172, 370, 8, 60, "url(#wood)")
room += R(430, 410, 80, 8, "url(#wood)", INK, 1) + R(440, 418, 6, 30, "url(#wood)") + R(494, 418, 6, 30, "url(#wood)")
room += R(220, 390, 100, 8, "url(#wood)", INK, 1) + R(230, 398, 6, 34, "url(#wood)") + R(304, 398, 6, 34, "url(#wood)")
room += E(640, 540, 70, 22, "url(#rose)", "#8f3447", 2) + E(640, 540, 50, 14, "none", CREAM, 2)  # rug
room += E(1100, 545, 30, 10, "#000\" fill-opacity=\"0.25")
clip("RoomArt", [pic(svg("room", 1147, ROOM_H, G("room", room)), 1147, ROOM_H)])

base = [sym("RoomArt")]


# Board (hotspot 1): frames 1-12; frame 12 shows the finished chart: moon1's colours in order.
def board_frame(f):
    out = R(0, 0, 92, 54, "url(#night)", BRASS2, 3, 3)
    placed = 0 + (f >= 2) + (f >= 5) + (f >= 7) + (f >= 10)
    # the four sockets, left to right: blue, yellow, red, green once filled
    order = [(29, 4), (27, 2), (1, 1), (28, 3)]
    fill_at = {1: 2, 27: 5, 28: 7, 29: 10}
    for i, (item, pos) in enumerate(order):
        cx = 14 + i * 21
        out += C(cx, 27, 8, NAVY2, BRASS, 1.5)
        if f >= fill_at[item] + (1 if f < 12 else 0) or f == 12 and True:
            if f >= fill_at[item]:
                out += C(cx, 27, 7, DISC[pos], INK, 1) + C(cx - 2, 24, 2, "#fff\" fill-opacity=\"0.6")
    if f == 12:
        out += R(3, 3, 86, 48, "none", YEL, 2, 3) + "".join(C(10 + 9 * i, 8, 1.2, "#fff") for i in range(9))
    elif f in (2, 3, 5, 7, 8, 10, 11):
        out += C(46, 27, 30, "#ffffff\" fill-opacity=\"0.08")
    return out


clip("Board", frames_svg("board", 92, 54, board_frame, 12) + [
    hot(0, 0, 92, 54, "hitstobj12", frames=4), hot(0, 0, 92, 54, "hitstobj13", frames=6),
    hot(0, 0, 92, 54, "hitstobj14", frames=9)], frames=12, cls="l7Board")
base += [sym("Board", 144, 96, name="board"), hot(144, 96, 92, 54, "hitstobj8")]
base.append(dial_lock("moon1", "DialColour", 136, 160, gap=26, scale=0.8))

# klip (hotspot 2): a brass clock whose face swings open; tap zone zs1.
def klip_frame(f):
    out = shadow(30, 62, 22) + C(30, 32, 26, "url(#brass)", BRASS2, 2)
    if f == 1:
        out += C(30, 32, 20, "url(#cream)", INK, 1.5) + L(30, 32, 30, 18, INK, 2) + L(30, 32, 40, 36, INK, 2)
    else:
        out += C(30, 32, 20, NAVY2, INK, 1.5)
        w = {2: 14, 3: 6, 4: 3}[f]
        out += E(30 - 20 - w / 2, 32, w, 20, "url(#cream)", INK, 1.5)
    return out


clip("Klip", frames_svg("klip", 60, 66, klip_frame, 4) + [hot(4, 6, 52, 52, "zs1", frames=1), drawing(1, 18, 20, 24)],
     frames=4, cls="l7Steps")
S["Klip"]["children"][-1]["frames"] = 4
S["Klip"]["children"][-1]["mouseEnabled"] = True
base.append(sym("Klip", 392, 58, name="klip", props={"zone": "zs1", "flag": "gap0", "rests": [4]}))

# shelf with the first card (hotspot 3) and the rug's card (hotspot 22)
base += [thing(8, 600, 86, 26), thing(9, 760, 528, 24)]

# blue (hotspot 4): a blue music box, opened by item 6, offering item 7.
def blue_frame(f):
    lid = min(f - 1, 6) * 6
    out = shadow(40, 66, 34) + R(8, 30, 64, 34, BLU, "#1e3d80", 2, 4) + R(14, 36, 52, 4, "#ffffff\" fill-opacity=\"0.25")
    out += C(40, 47, 5, NAVY2, BRASS, 2)
    out += P(f"M8 30 L72 30 L72 {30 - 12 + lid * 0.4} L8 {30 - 12 - lid}  Z", BLU, "#1e3d80", 2)
    return out


clip("Blue", frames_svg("blue", 80, 70, blue_frame, 7) + [hot(8, 12, 64, 52, "hitstobj1", frames=1), drawing(7, 28, 30, 24)],
     frames=7, cls="AnimatedTarget")
S["Blue"]["children"][-1]["frames"] = 7
S["Blue"]["children"][-1]["mouseEnabled"] = True
base.append(sym("Blue", 780, 60, name="blue", props={"target": "hitstobj1", "done": "use1", "rest": 7, "stepMs": 300}))


# file1 (hotspot 5): a filing drawer with a silver lock; item 11 opens it.
def file_frame(f):
    out = R(0, 0, 90, 70, "url(#wood)", INK, 2, 3) + R(6, 6, 78, 24, "url(#wood)", INK, 1.5, 2)
    pull = (f - 1) * 8
    out += R(6, 38 + 0, 78, 26, "#4a3020", INK, 1.5, 2)
    out += R(6 - 0, 38 + pull * 0.2, 78, 26, "url(#wood)", INK, 1.5, 2) + R(36, 47 + pull * 0.2, 18, 6, "url(#steel)", INK, 1)
    if f == 1:
        out += C(45, 18, 4, "url(#steel)", INK, 1)
    return out


clip("File1", frames_svg("file1", 90, 70, file_frame, 5) + [hot(30, 8, 30, 24, "hitstobj2", frames=1), drawing(12, 60, 46, 20)],
     frames=5, cls="AnimatedTarget")
S["File1"]["children"][-1]["frames"] = 5
S["File1"]["children"][-1]["mouseEnabled"] = True
base.append(sym("File1", 956, 64, name="file1", props={"target": "hitstobj2", "done": "use2", "rest": 5, "stepMs": 300}))


# lady (hotspot 6): a portrait whose hands take the mirror and give a key.
def lady_frame(f):
    out = R(0, 0, 70, 90, "url(#brass)", BRASS2, 2, 2) + R(6, 6, 58, 78, "url(#teal)", INK, 1)
    out += C(35, 32, 12, "#f0c8a8", INK, 1) + P("M23 28 Q35 8 47 28 L47 40 Q35 30 23 40 Z", WOOD) + P("M16 84 Q35 44 54 84 Z", ROSE, INK, 1)
    if f >= 2:
        out += C(35, 62, 8 if f < 4 else 6, "url(#glass)", BRASS2, 2)
    return out


clip("Lady", frames_svg("lady", 70, 90, lady_frame, 4) + [hot(6, 44, 58, 40, "hitstobj6", frames=1), drawing(6, 40, 64, 22)],
     frames=4, cls="AnimatedTarget")
S["Lady"]["children"][-1]["frames"] = 4
S["Lady"]["children"][-1]["mouseEnabled"] = True
base.append(sym("Lady", 1024, 184, name="lady", props={"target": "hitstobj6", "done": "use6", "rest": 4, "stepMs": 300}))


# puzz (hotspot 7): a covered frame; item 13 winds the cover up to show moon4.
# moon4's picture: a crescent over the hills, 112 x 76.
MOON_PICTURE = (R(0, 0, 112, 76, "url(#night)") + C(70, 30, 22, "#f4efd0") + C(80, 24, 19, "#16204a")
                + "".join(C(x, y, 2.2, "#fff") for x, y in [(12, 12), (30, 50), (96, 60), (20, 66), (104, 14), (50, 18)])
                + P("M0 76 L20 56 L40 64 L62 48 L84 62 L112 50 L112 76 Z", "#2a4a3a"))


def tile_face(face):
    # The solved picture, cut in 16: the piece for grid cell 17 - face.
    cell = 17 - face
    r, c = (cell - 1) // 4, (cell - 1) % 4
    full = MOON_PICTURE
    return (f'<svg x="0" y="0" width="28" height="19" viewBox="{c * 28} {r * 19} 28 19">{full}</svg>\n'
            + R(0.5, 0.5, 27, 18, "none", BRASS2, 1))


tile_kids = [pic(svg(f"tile{f}", 28, 19, G("face", tile_face(f))), 28, 19, frames=f) for f in range(1, 17)]
clip("Tile", tile_kids, frames=16)
clip("Moon4", [sym("Tile", (k % 4) * 29, (k // 4) * 20, name=f"s{k + 1}") for k in range(16)], cls="moon4")


def puzz_frame(f):
    out = R(0, 0, 128, 92, "url(#wood)", INK, 2, 4)
    if f == 1:
        out += R(6, 6, 116, 80, "url(#steel)", INK, 1.5, 3) + C(64, 46, 7, NAVY2, BRASS, 2)
    else:
        out += R(6, 6, 116, 80, NAVY2, INK, 1)
    if f == 3:
        out += f'<svg x="6" y="6" width="116" height="80" viewBox="0 0 112 76">{MOON_PICTURE}</svg>\n' + R(6, 6, 116, 80, "none", YEL, 2)
    return out


clip("Puzz", frames_svg("puzz", 128, 92, puzz_frame, 3) + [
    hot(40, 24, 48, 44, "hitstobj3", frames=1), sym("Moon4", 6, 6, name="mm", frames=2),
    {**drawing(14, 46, 28, 36), "frames": 3, "mouseEnabled": True}], frames=3, cls="l7Steps")
base.append(sym("Puzz", 236, 216, name="puzz", props={"rests": [2, 3]}))

# moon5 (hotspot 8): sixteen brass nodes; the five of the chart are marked with a star.
NODES = [(18, 18), (70, 14), (134, 46), (28, 70), (140, 72), (48, 40), (100, 40), (160, 40), (10, 50), (84, 74),
         (118, 56), (60, 60), (150, 10), (36, 10), (104, 12), (166, 70)]


def line_clip(name, a_b_by_frame):
    def frame(f):
        if f not in a_b_by_frame: return ""
        (x1, y1), (x2, y2) = (NODES[a_b_by_frame[f][0] - 1], NODES[a_b_by_frame[f][1] - 1])
        return L(x1, y1, x2, y2, YEL, 3)
    n = max(a_b_by_frame) if a_b_by_frame else 1
    clip(name, frames_svg(name.lower(), 176, 84, frame, n), frames=n)


line_clip("LineM1", {3: (1, 2)})
line_clip("LineM2", {4: (3, 4)})
line_clip("LineM3", {6: (2, 5), 7: (1, 5)})
line_clip("LineM4", {2: (1, 3), 5: (1, 4)})


def node_art(k):
    out = C(8, 8, 6, "url(#brass)", BRASS2, 1.5)
    if k <= 5:
        out += star(8, 8, 4, CREAM)
    return out


for k in range(1, 17):
    clip(f"Node{k}", [pic(svg(f"node{k}", 16, 16, G("node", node_art(k))), 16, 16)])
moon5 = [pic(svg("moon5_board", 176, 84, G("board", R(0, 0, 176, 84, "url(#night)", BRASS2, 2, 6))), 176, 84)]
moon5 += [sym(f"LineM{i}", 0, 0, name=f"m{i}", mouseEnabled=False) for i in range(1, 5)]
moon5 += [sym(f"Node{k}", NODES[k - 1][0] - 8, NODES[k - 1][1] - 8, name=f"s{k}") for k in range(1, 17)]
clip("Moon5", moon5, cls="moon5")
base.append(sym("Moon5", 438, 212, name="moon5"))

# moon3 (hotspot 9): four letter dials on the stand.
base.append(dial_lock("moon3", "DialLetter", 676, 236, gap=30, scale=1.0))


# stick (hotspot 10): a telescope; the lens goes in and a chart rolls out.
def stick_frame(f):
    out = P("M20 80 L40 40 L60 80", "none", WOOD, 4) + shadow(40, 82, 26)
    out += f'<g transform="rotate(-25 40 40)">' + R(4, 32, 72, 16, "url(#brass)", BRASS2, 2, 6) + R(70, 30, 12, 20, "url(#brass)", BRASS2, 2, 3)
    out += (C(80, 40, 7, "url(#glass)") if f >= 2 else C(80, 40, 7, NAVY2)) + "</g>"
    if f >= 3:
        out += R(6, 58, min(8 + (f - 3) * 8, 40), 12, "url(#night)", BRASS2, 1, 2)
    return out


clip("Stick", frames_svg("stick", 90, 86, stick_frame, 8) + [hot(56, 6, 30, 30, "hitstobj4", frames=1), drawing(15, 4, 52, 26)],
     frames=8, cls="AnimatedTarget")
S["Stick"]["children"][-1]["frames"] = 8
S["Stick"]["children"][-1]["mouseEnabled"] = True
base.append(sym("Stick", 880, 220, name="stick", props={"target": "hitstobj4", "done": "use4", "rest": 8, "stepMs": 300}))


# The boxes; frame 2 open and offering their content.
def box_art(name, col, w=56, h=40):
    def frame(f):
        out = shadow(w / 2, h + 2, w / 2) + R(2, 10, w - 4, h - 10, col, INK, 2, 3)
        out += R(0, 2, w, 10, col, INK, 2, 3) if f == 1 else P(f"M0 10 L{w} 10 L{w - 6} -4 L6 -4 Z", col, INK, 2)
        out += R(w / 2 - 4, 6, 8, 10, "url(#brass)", INK, 1) if f == 1 else R(6, 12, w - 12, h - 16, "#000\" fill-opacity=\"0.35")
        return out
    return frames_svg(name, w, h + 6, frame, 2)


def reveal_box(sym_name, inst, col, x, y, item, w=56, h=40, size=24):
    kids = box_art(inst, col, w, h) + [{**drawing(item, w / 2 - size / 2, 12, size), "frames": 2, "mouseEnabled": True}]
    clip(sym_name, kids, frames=2, cls="Reveal")
    base.append(sym(sym_name, x, y, name=inst))


reveal_box("Gbox", "gbox", GRN, 300, 436, 18, 60, 42)  # hotspot 12, opened by moon1
reveal_box("Redbox", "redbox", RED, 118, 476, 13)        # hotspot 17, opened by moon3
reveal_box("Clrbox", "clrbox", TEAL, 424, 500, 16)       # hotspot 18, opened by moon5
reveal_box("Suitbox", "suitbox", ROSE, 96, 318, 17, 44, 30, 20)  # hotspot 11, opened by moon8
base.append(dial_lock("moon8", "DialShape", 146, 334, gap=24, scale=0.42))

# the battery cells (hotspots 13, 19, 21)
clip("Cell", [pic(svg("cell", 20, 30, G("cell", R(2, 6, 16, 22, "url(#teal)", INK, 1.5, 3) + R(6, 1, 8, 6, "url(#steel)", INK, 1)
                                          + P("M11 10 L7 18 L10 18 L8 25 L14 15 L11 15 Z", YEL))), 20, 30)])
base += [sym("Cell", 462, 392, name="thingss2", scaleX=0.7, scaleY=0.7), sym("Cell", 606, 524, name="thingss3", scaleX=0.8, scaleY=0.8),
         sym("Cell", 1096, 532, name="thingss4", scaleX=0.55, scaleY=0.55)]
base += [thing(25, 660, 534, 26), thing(26, 250, 376, 26), thing(10, 294, 378, 22)]


# flowr (hotspot 14): a pot that the watering can brings to bloom.
def flowr_frame(f):
    grow = min(f - 1, 12)
    out = shadow(30, 78, 22) + P("M14 56 L46 56 L42 78 L18 78 Z", "url(#rose)", INK, 2)
    out += L(30, 56, 30, 56 - 3 * grow, GRN, 3)
    if grow >= 4:
        out += E(22, 50 - grow, 7, 3, GRN) + E(38, 46 - grow, 7, 3, GRN)
    if grow >= 8:
        out += "".join(C(30 + dx, 56 - 3 * grow + dy, 5, YEL if grow == 12 else ROSE, INK, 1) for dx, dy in [(-6, 0), (6, 0), (0, -6), (0, 6)])
        out += C(30, 56 - 3 * grow, 4, BRASS)
    return out


clip("Flowr", frames_svg("flowr", 60, 84, flowr_frame, 14) + [hot(10, 40, 40, 40, "hitstobj5", frames=1), drawing(19, 34, 52, 24)],
     frames=14, cls="AnimatedTarget")
S["Flowr"]["children"][-1]["frames"] = 14
S["Flowr"]["children"][-1]["mouseEnabled"] = True
base.append(sym("Flowr", 566, 350, name="flowr", props={"target": "hitstobj5", "done": "use5", "rest": 14, "stepMs": 300}))


# the door (hotspot 15) and its lock of five gem sockets
GEMS = [22, 20, 24, 23, 21]


def doorlock_frame(f):
    out = R(0, 0, 60, 28, "url(#brass)", BRASS2, 2, 4)
    done = [(f >= 2 + 6 * i) for i in range(5)]
    for i, item in enumerate(GEMS):
        cx = 8 + i * 11
        out += C(cx, 14, 4.5, NAVY2, INK, 1)
    # the stretch playing or last played lights its socket
    if f >= 2:
        i = (f - 2) // 6
        col = {20: RED, 21: "#ffffff", 22: YEL, 23: GRN, 24: BLU}[GEMS[i]]
        out += C(8 + i * 11, 14, 4, col, INK, 1)
    return out


clip("DoorLock", frames_svg("doorlock", 60, 28, doorlock_frame, 31), frames=31, cls="l7DoorLock")


def door_frame(f):
    out = R(0, 0, 100, 130, "url(#wood)", INK, 3, 4)
    if f == 1:
        out += R(10, 10, 80, 50, "#6b4630", INK, 1.5, 3) + R(10, 70, 80, 50, "#6b4630", INK, 1.5, 3) + C(84, 72, 4, "url(#brass)", INK, 1)
    else:
        out += R(4, 4, 92, 124, "#f6e9b0") + P("M4 4 L30 16 L30 116 L4 128 Z", "url(#wood)", INK, 2)
    return out


clip("Door", frames_svg("door", 100, 130, door_frame, 2) + [sym("DoorLock", 20, 22, name="door1", frames=[1, 2])],
     frames=2, cls="l7Door")
base += [sym("Door", 760, 352, name="door", scaleX=0.6, scaleY=0.6), hot(772, 365, 36, 17, "hitstobj7")]


# mans (hotspot 16): a small brass astronomer; tapped, he lifts his sign (moon6's clue).
def mans_frame(f):
    out = shadow(30, 94, 22) + R(14, 80, 32, 12, "url(#brass)", BRASS2, 1.5, 2)
    out += P("M18 80 L22 44 L38 44 L42 80 Z", "url(#teal)", INK, 1.5) + C(30, 34, 10, "#f0c8a8", INK, 1.5)
    out += P("M18 30 L30 12 L42 30 Z", NAVY2, BRASS, 1.5)
    if f == 2:
        out += L(40, 50, 52, 20, WOOD, 3) + R(30, 0, 48, 22, "url(#cream)", INK, 1.5, 2)
    return out


clip("Mans", frames_svg("mans", 80, 100, mans_frame, 2) + [hot(10, 10, 40, 82, "zz", frames=1), txt("3 8 4 5", 30, 4, 48, 16, 11, INK, frames=2)],
     frames=2, cls="l7Steps")
base.append(sym("Mans", 936, 352, name="mans", props={"zone": "zz", "flag": "gap2", "rests": [2]}))
base.append(dial_lock("moon6", "DialDigit10", 1010, 380, gap=26, scale=0.7))


# wallbox: a wall hatch holding the lever ffg; frame 4 shows the digits behind it.
def wallbox_frame(f):
    out = R(0, 0, 64, 44, "url(#steel)", INK, 2, 3)
    if f == 1:
        out += R(4, 4, 56, 36, "url(#steel)", INK, 1.5, 2) + C(54, 22, 3, INK)
    else:
        out += R(4, 4, 56, 36, NAVY2)
        lever = {2: 30, 3: 0, 4: -90}[f]
        out += f'<g transform="rotate({lever} 32 38)">' + R(30, 12, 4, 26, "url(#brass)", INK, 1) + C(32, 12, 5, ROSE, INK, 1) + "</g>"
    return out


clip("Wallbox", frames_svg("wallbox", 64, 44, wallbox_frame, 4) + [
    hot(4, 4, 56, 36, "ffg", frames=[2, 3]), txt("6 9 8 4", 4, 2, 56, 16, 12, CREAM, frames=4)], frames=4, cls="l7FfgBox")
base.append(sym("Wallbox", 1016, 420, name="wallbox"))

# hotspots over the picture: centre (zoomed onto) and the area that takes the press
SPOTS = {
    1: (186, 150, 120, 110), 2: (422, 90, 70, 70), 3: (600, 88, 70, 40), 4: (820, 92, 90, 70), 5: (1000, 100, 100, 80),
    6: (1060, 230, 80, 96), 7: (300, 262, 150, 106), 8: (526, 254, 180, 90), 9: (740, 256, 130, 60),
    10: (925, 263, 90, 86), 11: (118, 340, 110, 56), 12: (330, 458, 90, 56), 13: (470, 404, 50, 30),
    14: (596, 392, 64, 86), 15: (790, 394, 70, 90), 16: (1000, 410, 140, 110), 17: (146, 500, 70, 50),
    18: (452, 524, 70, 50), 19: (636, 538, 80, 40), 20: (272, 376, 80, 40), 21: (1101, 538, 40, 30), 22: (760, 528, 50, 36),
}

clip("Room7", base)

# ---- the panels ----
PX, PY = 531.6, 1724.05  # parked below the stage


def panel_card(k, content):
    kids = [sym("PanelBack", -250, -400)] + content + [sym("CloseBtn", 186, -392, name=f"close{k}")]
    clip(f"Panel{k}", kids)


def steps_content(name, art, count, kids, props):
    clip(name, frames_svg(name.lower(), 300, 300, art, count) + kids, frames=count, cls="l7Steps")
    return sym(name, -150, -330, name=props.pop("_name"), props=props)


# panels 1, 27, 28: a charger: open its cover, put a battery unit in, take the marble
def charger(k, next_item, slot):
    col = {1: RED, 27: YEL, 28: GRN}[k]

    def art(f):
        out = R(20, 40, 260, 220, "url(#steel)", INK, 4, 16) + C(150, 120, 50, NAVY2, BRASS, 4)
        if f == 1:
            out += R(60, 170, 180, 70, "url(#teal)", INK, 3, 10) + C(150, 205, 10, "url(#brass)", INK, 2)
        else:
            out += R(60, 170, 180, 70, NAVY2, INK, 3, 10)
            if f >= 4:
                out += R(100, 180, 100, 50, "url(#teal)", INK, 2, 6) + P("M155 188 L140 210 L152 210 L146 226 L164 200 L152 200 Z", YEL)
        if f >= 4:
            out += C(150, 120, 40 if f == 5 else 20, col, INK, 2)
        return out
    kids = [hot(60, 170, 180, 70, {1: "dsk", 27: "ds", 28: "ds1"}[k], frames=1),
            hot(60, 170, 180, 70, f"hitstobj{slot}", frames=3),
            {**drawing(next_item, 110, 80, 80), "frames": 5, "mouseEnabled": True}]
    c = steps_content(f"Obj{k}", art, 5, kids, {"_name": f"obj{k}", "zone": kids[0]["name"],
                                                "flag": {1: "gap5", 27: "gap6", 28: "gap7"}[k], "rests": [3, 5],
                                                "done": {1: "use13", 27: "use14", 28: "use15"}[k]})
    panel_card(k, [c])


charger(1, 27, 9)
charger(27, 28, 10)
charger(28, 29, 11)


# panels 30-33: a small box opens and gives a piece
def opening(k, piece, zone, flag):
    col = {30: RED, 31: YEL, 32: GRN, 33: BLU}[k]

    def art(f):
        out = shadow(150, 250, 110) + R(50, 120, 200, 130, col, INK, 4, 10)
        out += R(40, 90, 220, 40, col, INK, 4, 10) if f == 1 else P("M40 120 L260 120 L230 40 L70 40 Z", col, INK, 4)
        if f == 1:
            out += R(138, 100, 24, 36, "url(#brass)", INK, 2, 4)
        return out
    kids = [hot(40, 90, 220, 160, zone, frames=1), {**drawing(piece, 110, 130, 80), "frames": 3, "mouseEnabled": True}]
    panel_card(k, [steps_content(f"Obj{k}", art, 3, kids, {"_name": f"obj{k}", "zone": zone, "flag": flag, "rests": [3]})])


for k, piece, zone, flag in [(30, 37, "op", "gap11"), (31, 36, "op1", "gap12"), (32, 35, "op2", "gap13"), (33, 34, "op3", "gap14")]:
    opening(k, piece, zone, flag)


# panel 16: the case opens on four small boxes
def case_art(f):
    out = R(20, 60, 260, 200, "url(#teal)", INK, 4, 14)
    if f == 1:
        out += R(130, 150, 40, 30, "url(#brass)", INK, 2, 4)
    else:
        out += R(34, 74, 232, 172, "#173c3a", INK, 2, 8)
    return out


panel_card(16, [steps_content("Obj16", case_art, 2, [hot(20, 60, 260, 200, "ptt", frames=1)] + [
    {**drawing(30 + i, 44 + i * 56, 130, 52), "frames": 2, "mouseEnabled": True} for i in range(4)],
    {"_name": "obj16", "zone": "ptt", "flag": "gap10", "rests": [2]})])


# panel 25: the envelope opens on moon2; solved, it gives the silver key
def env_art(f):
    out = R(20, 60, 260, 190, "url(#cream)", INK, 4, 8)
    if f == 1:
        out += P("M20 60 L150 160 L280 60", "none", INK, 4) + C(150, 160, 20, ROSE, INK, 3)
    return out


dial_lock("moon2", "DialPips", 0, 0, gap=26)
panel_card(25, [steps_content("Obj25", env_art, 3, [hot(20, 60, 260, 190, "kx", frames=1),
                                                     sym("Moon2", 34, 130, name="moon2", frames=2, scaleX=2, scaleY=2),
                                                     {**drawing(11, 110, 110, 80), "frames": 3, "mouseEnabled": True}],
                                {"_name": "obj25", "zone": "kx", "flag": "gap9", "rests": [2, 3]})])


# panel 17: the chest opens on moon7; solved, it gives the five gems
def chest_art(f):
    out = R(20, 100, 260, 160, "url(#rose)", INK, 4, 8)
    out += P("M20 100 Q150 20 280 100 Z", "url(#rose)", INK, 4) if f == 1 else R(34, 112, 232, 136, "#5a1f2c", INK, 2, 6)
    if f == 1:
        out += R(138, 96, 24, 36, "url(#brass)", INK, 2, 4)
    return out


dial_lock("moon7", "DialDigit10", 0, 0, gap=26)
panel_card(17, [steps_content("Obj17", chest_art, 3, [hot(20, 40, 260, 220, "fg", frames=1),
                                                       sym("Moon7", 34, 150, name="moon7", frames=2, scaleX=2, scaleY=2)] +
                                [{**drawing(20 + i, 40 + i * 46, 150, 42), "frames": 3, "mouseEnabled": True} for i in range(5)],
                                {"_name": "obj17", "zone": "fg", "flag": "gap4", "rests": [2, 3]})])

# panel 7: the four cards laid in order: moon2's clue
panel_card(7, [drawing(7 + i, -210 + i * 108, -260, 96, name=False) for i in range(4)])
# panel 12: the note: moon3's letters
panel_card(12, [pic(ITEM_REF[12], 70, 70) | {"x": -175, "y": -340, "scaleX": 5, "scaleY": 5},
                txt("A L E X", -160, -220, 320, 80, 60, INK)])


# panel 15: the chart unrolled; frame 2 shows moon5's pairs between the starred nodes
def chart_art(f):
    out = R(10, 40, 280, 200, "url(#night)", BRASS2, 4, 6)
    if f == 1:
        out += R(10, 40, 280, 200, "url(#cream)", INK, 3, 6) + C(150, 140, 30, ROSE, INK, 3)
        return out
    sc = 1.5
    pts = {k: (20 + NODES[k - 1][0] * sc, 70 + NODES[k - 1][1] * sc) for k in range(1, 6)}
    for a, b in [(1, 2), (3, 4), (1, 5), (1, 3)]:
        out += L(*pts[a], *pts[b], YEL, 5)
    for k, (x, y) in pts.items():
        out += C(x, y, 10, "url(#brass)", BRASS2, 2) + star(x, y, 7, CREAM)
    return out


clip("Obj15", frames_svg("obj15", 300, 300, chart_art, 2) + [hot(10, 40, 280, 200, "bn", frames=1)], frames=2, cls="l7Steps")
panel_card(15, [sym("Obj15", -150, -330, name="content", props={"zone": "bn", "flag": "gap17", "mirror": "stobj15", "rests": [2]})])


# panel 26: the tablet's four places; each takes its piece
def place_frames(name, pos, size):
    def art(f):
        s = size
        out = R(0, 0, s, s, NAVY2, BRASS, max(1, s / 30), s / 8)
        if f >= 2:
            out += emblem(pos, s / 2, s / 2, s * 0.32 * min(1, (f - 1) / 4 + 0.25), max(1, s / 40))
        return out
    clip(name, frames_svg(name.lower(), size, size, art, 5), frames=5, cls="l7Place")


PLACES = {1: 1, 2: 4, 3: 3, 4: 2}  # place -> the emblem its piece shows
for p, pos in PLACES.items():
    place_frames(f"Place{p}", pos, 90)
    place_frames(f"IconPlace{p}", pos, 22)
clip("Obj26", [pic(svg("obj26", 240, 240, G("tablet", R(0, 0, 240, 240, "url(#wood)", INK, 4, 20))), 240, 240)] +
     [sym(f"Place{p}", 20 + 110 * ((p - 1) % 2), 20 + 110 * ((p - 1) // 2), name=f"p{p}") for p in range(1, 5)])
panel_card(26, [sym("Obj26", -120, -330, name="obj26"), hot(-120, -330, 240, 240, "hitstobj15")])


# ---- the bar and its icons ----
def icon(n, kids, frames=None):
    clip(f"Icon{n}", [sym("IconBox")] + kids, frames=frames, cls="Icon")


for n in range(1, 38):
    base_art = [pic(ITEM_REF[n], 70, 70)] if n in ITEM_REF else []
    if n in (1, 27, 28):  # the charger's state
        icon(n, base_art + [txt("+", 44, 40, 24, 24, 18, CREAM, frames=[3, 5])], frames=5)
    elif n in (30, 31, 32, 33):
        icon(n, [pic(ITEM_REF[n], 70, 70, frames=[1, 2])] +
             [{"shape": {"svg": ITEM_REF[n], "width": 70, "height": 70}, "frames": 3, "alpha": 0.45}], frames=3)
    elif n == 2:
        icon(n, base_art + [txt("0", 38, 40, 30, 26, 20, "#ffffff", name="battery_txt")])
    elif n == 15:
        icon(n, base_art + [txt("*", 42, 0, 26, 26, 22, YEL, frames=2)], frames=2)
    elif n == 16:
        icon(n, base_art + [drawing(30 + i, 6 + i * 15, 46, 16) | {"frames": [2, 3]} for i in range(4)], frames=3)
    elif n == 17:
        icon(n, base_art + [drawing(20 + i, 4 + i * 12, 50, 14) | {"frames": [2, 3]} for i in range(5)], frames=3)
    elif n == 25:
        icon(n, base_art + [drawing(11, 38, 36, 28) | {"frames": 2}], frames=2)
    elif n == 26:
        icon(n, base_art + [sym(f"IconPlace{p}", 9 + 28 * ((p - 1) % 2), 9 + 28 * ((p - 1) // 2), name=f"p{p}", mouseEnabled=False)
                            for p in range(1, 5)])
    else:
        icon(n, base_art)

bar = [{"include": "RoomSlots"}] + [sym(f"Icon{n}", 300, 900, name=f"stobj{n}") for n in range(1, 38)]
clip("Storage", bar)

level = [sym("Room7", 0, 0, name="baseImage")]
for k, (x, y, w, h) in SPOTS.items():
    level.append(sym("Spot", x, y, name=f"hit{k}", scaleX=w / 100, scaleY=h / 100))
clip("Spot", [{"shape": {"rect": [-50, -50, 100, 100], "fill": {"color": "#ffffff", "alpha": 0}}}])
level.append(sym("BackBtn", 16, 488, name="vback_btn"))
level.append(sym("Blocker", 0, 0, name="panel_stop_mc", scaleX=11.47, scaleY=5.78))
for k in (1, 7, 12, 15, 16, 17, 25, 26, 27, 28, 30, 31, 32, 33):
    level.append(sym(f"Panel{k}", PX, PY, name=f"panel{k}"))
level.append(pic(svg("barback", 1147, 81, G("bar", R(0, 0, 1147, 81, "#141a2c") + R(0, 0, 1147, 4, BRASS))), 1147, 81) | {"y": ROOM_H})
level.append(sym("Storage", 900, 0, name="storagedevice"))
level.append(sym("ArrowL", 250, 578, name="prev_inv"))
level.append(sym("ArrowR", 837, 578, name="next_inv"))
level.append(sym("Blocker", 250, 578, name="phit", scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 837, 578, name="nhit", scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 0, 0, name="stop_mc", scaleX=11.47, scaleY=6.59))
S["level7"] = {"class": "level7", "frames": 1, "labels": {"bg1": 1}, "children": level}

with open(OUT, "w") as f:
    f.write("// Level 7 of Tarrowen. Written by make_content.py; edit that, not this.\n")
    f.write('{"symbols": {\n')
    names = list(S)
    for i, name in enumerate(names):
        d = S[name]
        kids = d.pop("children")
        head = json.dumps(d)[1:-1]
        f.write(f' {json.dumps(name)}: {{{head}{", " if head else ""}"children": [\n')
        f.write(",\n".join("  " + json.dumps(k) for k in kids))
        f.write("\n ]}" + ("," if i < len(names) - 1 else "") + "\n")
    f.write("}}\n")
print("wrote", OUT, len(S), "symbols")
