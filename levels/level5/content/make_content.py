#!/usr/bin/env python3
"""Writes level 5's content: level5.clips.json (one placement a line) and the
pictures in ../art/*.svg (one per view, per item, per animated clip with a
group per frame).

Run from anywhere: python3 make_content.py. Panels unfold to a horizontal scale
of 2.03, so what stands on a panel is placed squashed by that much.
"""
import json, os

HERE = os.path.dirname(os.path.abspath(__file__))
LEVEL = os.path.dirname(HERE)
ART = os.path.join(LEVEL, "art")
os.makedirs(ART, exist_ok=True)
MS1 = 2.03
ROOM_H = 569

# ---- the studio's palette ----
WALL, WALL2 = "#eadcc2", "#e1d0b0"
FLOOR, FLOOR2 = "#9c6b45", "#8d5f3c"
WOOD, DARK = "#8a5533", "#5e3a22"
TEAL, MUSTARD, PLUM, NAVY = "#2f7f7a", "#d9a441", "#7a3b5e", "#2f4a6b"
RED, GREEN, BLUE = "#d8352a", "#2e9e4a", "#2f5fd8"
YELLOW, CYAN, MAGENTA = "#f5d90a", "#22c8e0", "#d63ad0"
PAPER, STEEL, GOLD, SILVER = "#fbf7ee", "#9aa3ab", "#e3b23c", "#cfd6dc"
LAMP_OFF, LAMP_ON = "#4a4038", "#ffd34a"


def shade(hexcol, k):
    """Lighter (k > 0) or darker (k < 0) of the same hue."""
    h = hexcol.lstrip("#")
    rgb = [int(h[i:i + 2], 16) for i in (0, 2, 4)]
    if k >= 0:
        rgb = [int(c + (255 - c) * k) for c in rgb]
    else:
        rgb = [int(c * (1 + k)) for c in rgb]
    return "#%02x%02x%02x" % tuple(rgb)


# ---- SVG pictures ----
class Svg:
    def __init__(self, name, w, h, note):
        self.name, self.w, self.h, self.note = name, w, h, note
        self.grads = {}
        self.body = []

    def fill(self, col):
        """A soft gradient, lighter toward the upper left."""
        gid = "g" + col.lstrip("#")
        self.grads[gid] = col
        return "url(#%s)" % gid

    def add(self, *items):
        self.body.extend(items)
        return self

    def group(self, gid, items):
        self.body.append('<g id="%s">%s</g>' % (gid, "".join(items)))

    def write(self):
        defs = "".join('<linearGradient id="%s" x1="0" y1="0" x2="0.35" y2="1"><stop offset="0" stop-color="%s"/>'
                       '<stop offset="1" stop-color="%s"/></linearGradient>' % (g, shade(c, 0.28), c)
                       for g, c in sorted(self.grads.items()))
        with open(os.path.join(ART, self.name + ".svg"), "w") as f:
            f.write('<svg xmlns="http://www.w3.org/2000/svg" width="%g" height="%g" viewBox="0 0 %g %g">\n'
                    % (self.w, self.h, self.w, self.h))
            f.write("  <!-- %s -->\n" % self.note)
            if defs:
                f.write("  <defs>%s</defs>\n" % defs)
            for b in self.body:
                f.write("  " + b + "\n")
            f.write("</svg>\n")


def _paint(s, fill, edge, sw, flat):
    f = fill if (flat or fill in ("none",) or fill.startswith("url")) else s.fill(fill)
    e = edge if edge else (shade(fill, -0.4) if fill.startswith("#") else "none")
    return 'fill="%s" stroke="%s" stroke-width="%g"' % (f, e, sw if e != "none" else 0)


def R(s, x, y, w, h, fill, edge=None, sw=2, rx=0, flat=False, op=1):
    return '<rect x="%g" y="%g" width="%g" height="%g" rx="%g" %s opacity="%g"/>' % (x, y, w, h, rx, _paint(s, fill, edge, sw, flat), op)


def E(s, cx, cy, rx, ry, fill, edge=None, sw=2, flat=False, op=1):
    return '<ellipse cx="%g" cy="%g" rx="%g" ry="%g" %s opacity="%g"/>' % (cx, cy, rx, ry, _paint(s, fill, edge, sw, flat), op)


def P(s, d, fill, edge=None, sw=2, flat=False, op=1):
    return '<path d="%s" %s opacity="%g" stroke-linejoin="round"/>' % (d, _paint(s, fill, edge, sw, flat), op)


def PL(s, pts, fill, edge=None, sw=2, flat=False, op=1):
    return '<polygon points="%s" %s opacity="%g" stroke-linejoin="round"/>' % (
        " ".join("%g,%g" % p for p in pts), _paint(s, fill, edge, sw, flat), op)


def L(x1, y1, x2, y2, col, sw=3):
    return '<line x1="%g" y1="%g" x2="%g" y2="%g" stroke="%s" stroke-width="%g" stroke-linecap="round"/>' % (x1, y1, x2, y2, col, sw)


def shadow(s, cx, cy, rx, ry=None):
    return E(s, cx, cy, rx, ry or rx * 0.18, "#000000", "none", 0, flat=True, op=0.22)


def star(cx, cy, r, n=5, inner=0.45):
    import math
    pts = []
    for i in range(2 * n):
        a = math.pi * i / n - math.pi / 2
        rr = r if i % 2 == 0 else r * inner
        pts.append((cx + rr * math.cos(a), cy + rr * math.sin(a)))
    return pts


def symbol_art(s, kind, cx, cy, r, col=NAVY):
    """The five ring symbols: 1 circle, 2 triangle, 3 square, 4 diamond, 5 star."""
    if kind == 1:
        return E(s, cx, cy, r, r, col)
    if kind == 2:
        return PL(s, [(cx, cy - r), (cx + r, cy + r * 0.8), (cx - r, cy + r * 0.8)], col)
    if kind == 3:
        return R(s, cx - r * 0.85, cy - r * 0.85, r * 1.7, r * 1.7, col)
    if kind == 4:
        return PL(s, [(cx, cy - r), (cx + r, cy), (cx, cy + r), (cx - r, cy)], col)
    return PL(s, star(cx, cy, r * 1.1), col)


def pips(s, n, x, y, w, h, col="#2b2420", r=None):
    """Dots of a die face inside a box."""
    r = r or min(w, h) * 0.09
    gx = [x + w * 0.25, x + w * 0.5, x + w * 0.75]
    gy = [y + h * 0.25, y + h * 0.5, y + h * 0.75]
    spots = {1: [(1, 1)], 2: [(0, 0), (2, 2)], 3: [(0, 0), (1, 1), (2, 2)], 4: [(0, 0), (2, 0), (0, 2), (2, 2)],
             5: [(0, 0), (2, 0), (1, 1), (0, 2), (2, 2)], 6: [(0, 0), (2, 0), (0, 1), (2, 1), (0, 2), (2, 2)]}[n]
    return "".join(E(s, gx[i], gy[j], r, r, col, "none", 0, flat=True) for i, j in spots)


def dots_row(s, n, x, y, w, col="#2b2420", r=9):
    """n dots in a row, centred in width w (dial positions 1-3)."""
    gap = 2.6 * r
    x0 = x + w / 2 - gap * (n - 1) / 2
    return "".join(E(s, x0 + i * gap, y, r, r, col, "none", 0, flat=True) for i in range(n))


# ---- content ----
S = {}


def clip(name, children, frames=None, cls=None, labels=None):
    s = {}
    if cls:
        s["class"] = cls
    if frames:
        s["frames"] = frames
    if labels:
        s["labels"] = labels
    s["children"] = children
    S[name] = s


def pic(file, w, h, gid=None, frames=None, x=0, y=0):
    p = {"svg": "art/%s.svg%s" % (file, "#" + gid if gid else ""), "width": w, "height": h}
    c = {"shape": p}
    if x or y:
        p["x"], p["y"] = x, y
    if frames is not None:
        c["frames"] = frames
    return c


def sym(symbol, x=0, y=0, name=None, frames=None, **kw):
    c = {"symbol": symbol}
    if name:
        c["name"] = name
    if frames is not None:
        c["frames"] = frames
    c["x"], c["y"] = round(x, 3), round(y, 3)
    for k, v in kw.items():
        c[k] = round(v, 4) if isinstance(v, float) else v
    return c


def hot(name, x, y, w, h, frames=None, **kw):
    return sym("Hot", x, y, name=name, frames=frames, scaleX=w / 100, scaleY=h / 100, **kw)


def squash(c):
    """A child of a panel: placed so that the panel's unfolding shows it unsquashed."""
    c = dict(c)
    c["x"] = round(c.get("x", 0) / MS1, 3)
    c["scaleX"] = round(c.get("scaleX", 1) / MS1, 5)
    return c


# ================= items =================
far_palette = False


def item_art(n, s, f=1):
    """Item n drawn in a 70 x 70 box; f the icon's frame."""
    if n == 1:  # the brush
        tip = {1: "#e8d7b0", 2: RED, 3: GREEN, 4: BLUE}[f]
        return [shadow(s, 35, 64, 22), P(s, "M14 58 L44 24 L50 30 L20 64 Z", WOOD),
                R(s, 41, 14, 14, 16, STEEL, rx=2), P(s, "M47 16 Q58 2 66 4 Q66 14 54 22 Z", tip, sw=2.5)]
    if n == 2:  # the palette, its three wells drawn by its colour children
        return [shadow(s, 35, 64, 28), P(s, "M8 36 Q8 10 36 10 Q64 10 64 34 Q64 58 40 58 Q30 58 32 48 Q34 40 24 42 Q8 46 8 36 Z", "#d9b27c", sw=2.5),
                E(s, 22, 32, 4, 4, "#b08a58", "none", 0, flat=True)] + (
                    [E(s, x, y, 8, 7, c, sw=1.5) for (x, y), c in zip(((23, 21), (38, 17), (53, 23)), (RED, GREEN, BLUE))] if far_palette else [])
    if n == 3:  # the ink vial
        return [shadow(s, 35, 64, 16), R(s, 29, 8, 12, 10, DARK, rx=2), P(s, "M26 18 L44 18 L48 30 L48 60 L22 60 L22 30 Z", NAVY, sw=2.5),
                R(s, 26, 36, 18, 14, PAPER, rx=2)]
    if n == 4:  # the empty glass bottle
        return [shadow(s, 35, 64, 18), R(s, 30, 4, 10, 10, "#b5895b", rx=2),
                P(s, "M29 14 L41 14 L41 24 L52 34 L52 62 L18 62 L18 34 L29 24 Z", "#cfe8ee", "#5c8c99", 2.5),
                L(24, 40, 24, 56, "#ffffff", 3)]
    if n == 5:  # a steel case with four screws
        out = [shadow(s, 35, 64, 28), R(s, 8, 14, 54, 46, STEEL, rx=6, sw=2.5)]
        if f == 1:
            out.append(R(s, 8, 8, 54, 14, shade(STEEL, -0.15), rx=4))
            out.append(R(s, 30, 30, 10, 14, GOLD, rx=2))
        elif f == 2:
            out.append(R(s, 14, 20, 42, 34, shade(STEEL, 0.2), rx=3))
        else:
            out.append(R(s, 14, 20, 42, 34, "#3b3330", rx=3))
            out.append(E(s, 35, 38, 12, 10, PLUM))
        return out
    if n == 6:  # a wooden egg that opens
        if f == 1:
            return [shadow(s, 35, 64, 20), E(s, 35, 36, 20, 26, MUSTARD, sw=2.5), L(16, 36, 54, 36, shade(MUSTARD, -0.4), 2)]
        return [shadow(s, 35, 64, 24), P(s, "M14 40 Q14 62 35 62 Q56 62 56 40 Z", MUSTARD, sw=2.5),
                P(s, "M18 30 Q20 6 44 8 Q50 16 46 28 Z", MUSTARD, sw=2.5), E(s, 35, 44, 8, 6, TEAL)]
    if n == 7:  # a teal tin in two stages
        if f == 1:
            return [shadow(s, 35, 64, 24), R(s, 12, 22, 46, 38, TEAL, rx=5, sw=2.5), R(s, 10, 16, 50, 12, shade(TEAL, 0.2), rx=4)]
        if f == 2:
            return [shadow(s, 35, 64, 24), R(s, 12, 22, 46, 38, TEAL, rx=5, sw=2.5), R(s, 24, 28, 22, 20, PAPER, rx=2),
                    R(s, 42, 4, 26, 10, shade(TEAL, 0.2), rx=4)]
        return [shadow(s, 35, 64, 24), R(s, 12, 22, 46, 38, TEAL, rx=5, sw=2.5), P(s, "M20 30 L50 30 L46 14 L24 14 Z", PAPER)]
    if n == 8:  # the folded note
        if f == 1:
            return [shadow(s, 35, 62, 22), PL(s, [(14, 18), (56, 14), (58, 56), (16, 60)], PAPER, "#8a7a5a", 2.5), L(18, 36, 56, 34, "#c8b890", 2)]
        return [shadow(s, 35, 64, 28), R(s, 6, 12, 58, 48, PAPER, "#8a7a5a", 2.5), R(s, 10, 26, 14, 14, "#ffffff", "#2b2420", 1.5),
                R(s, 28, 26, 14, 14, "#ffffff", "#2b2420", 1.5), R(s, 46, 26, 14, 14, "#ffffff", "#2b2420", 1.5)]
    if n == 9:  # the tool roll
        return [shadow(s, 35, 64, 28), R(s, 8, 20, 54, 36, "#8c4a2f", rx=8, sw=2.5), L(8, 38, 62, 38, shade("#8c4a2f", -0.4), 2),
                R(s, 30, 16, 10, 44, shade("#8c4a2f", 0.3), rx=3)]
    if n == 10:  # the screwdriver
        return [shadow(s, 35, 64, 22), P(s, "M10 58 L26 42 L34 50 L18 66 Z", RED, sw=2.5), L(30, 46, 60, 16, SILVER, 6), L(30, 46, 60, 16, "#6b7680", 1)]
    if n == 11:  # the velvet pouch
        return [shadow(s, 35, 64, 24), P(s, "M18 28 Q10 60 35 62 Q60 60 52 28 Z", PLUM, sw=2.5), P(s, "M22 28 L30 16 L40 16 L48 28 Z", shade(PLUM, 0.2)),
                L(24, 28, 46, 28, GOLD, 3)]
    if n == 12:  # emblem: the moon
        return emblem_art(s, 12, 35, 35, 28)
    if n == 13:  # emblem: the sun
        return emblem_art(s, 13, 35, 35, 28)
    if n == 14:  # emblem: the star
        return emblem_art(s, 14, 35, 35, 28)
    if n == 15:  # the card with the bag lock's dials
        return [shadow(s, 35, 64, 26), R(s, 6, 12, 58, 46, PAPER, "#8a7a5a", 2.5, rx=4)] + [
            R(s, 10 + i * 18, 22, 14, 26, "#ffffff", c, 2.5, rx=3, flat=True) + dots_col(s, v, 17 + i * 18, 35, r=2.4)
            for i, (c, v) in enumerate(((RED, 3), (GREEN, 1), (BLUE, 2)))]
    raise ValueError(n)


def dots_col(s, n, cx, cy, r=9, col="#2b2420"):
    gap = 2.6 * r
    y0 = cy - gap * (n - 1) / 2
    return "".join(E(s, cx, y0 + i * gap, r, r, col, "none", 0, flat=True) for i in range(n))


def emblem_art(s, n, cx, cy, r, outline=False):
    """13 sun (gold), 12 moon (silver), 14 star (red); outline: the empty place drawn dashed."""
    if outline:
        dash = 'fill="none" stroke="#3b2a1a" stroke-width="4" stroke-dasharray="9 6" opacity="0.8"'
        if n == 13:
            return '<circle cx="%g" cy="%g" r="%g" %s/>' % (cx, cy, r * 0.62, dash) + "".join(
                '<line x1="%g" y1="%g" x2="%g" y2="%g" %s/>' % (cx + r * 0.75 * c, cy + r * 0.75 * t, cx + r * c, cy + r * t, dash)
                for c, t in ((1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7), (-.7, -.7)))
        if n == 12:
            return '<path d="M%g %g A%g %g 0 1 0 %g %g A%g %g 0 1 1 %g %g Z" %s/>' % (
                cx + r * 0.3, cy - r * 0.9, r * 0.9, r * 0.9, cx + r * 0.3, cy + r * 0.9, r * 0.7, r * 0.7, cx + r * 0.3, cy - r * 0.9, dash)
        return '<polygon points="%s" %s/>' % (" ".join("%g,%g" % p for p in star(cx, cy, r)), dash)
    if n == 13:
        rays = "".join(L(cx + r * 0.7 * c, cy + r * 0.7 * t, cx + r * c, cy + r * t, shade(GOLD, -0.35), 5)
                       for c, t in ((1, 0), (-1, 0), (0, 1), (0, -1), (.7, .7), (-.7, .7), (.7, -.7), (-.7, -.7)))
        return [rays, E(s, cx, cy, r * 0.6, r * 0.6, GOLD, sw=3)]
    if n == 12:
        return [P(s, "M%g %g A%g %g 0 1 0 %g %g A%g %g 0 1 1 %g %g Z" % (cx + r * 0.3, cy - r * 0.9, r * 0.9, r * 0.9, cx + r * 0.3, cy + r * 0.9,
                                                                          r * 0.7, r * 0.7, cx + r * 0.3, cy - r * 0.9), SILVER, "#6b7680", 3)]
    return [PL(s, star(cx, cy, r), RED, sw=3)]


# Icons: one SVG per item, a group per frame; the palette's wells are child clips.
ICON_FRAMES = {1: 4, 5: 3, 6: 2, 7: 3, 8: 2}
for n in range(1, 16):
    s = Svg("item%d" % n, 70, 70, "item %d" % n)
    nf = ICON_FRAMES.get(n, 1)
    for f in range(1, nf + 1):
        s.group("f%d" % f, item_art(n, s, f))
    if n == 2:  # its pictures show the wells the icon draws with its own clips
        far_palette = True
        s.group("whole", item_art(2, s))
        far_palette = False
    s.write()
    # pick-up and far picture share the drawing
    clip("Art%d" % n, [pic("item%d" % n, 70, 70, "whole" if n == 2 else "f1")])
    clip("Pick%d" % n, [{"symbol": "IconBox", "x": 0, "y": 0}, sym("Art%d" % n)])

# palette wells on the icon: frame 1 fresh paint, 2 used; br<k> the brush waiting there
s = Svg("palettewell", 20, 20, "a paint well on the palette icon: f1 fresh, f2 used, br the brush left in it")
for k, col in enumerate((RED, GREEN, BLUE), 1):
    s.group("w%d_f1" % k, [E(s, 10, 10, 8, 7, col, sw=1.5)])
    s.group("w%d_f2" % k, [E(s, 10, 10, 8, 7, col, sw=1.5), E(s, 12, 8, 4, 3, "#ffffff", "none", 0, flat=True, op=0.6)])
s.group("br", [L(4, 18, 18, 2, WOOD, 4), L(14, 6, 18, 2, "#e8d7b0", 4)])
s.write()
for k, nm in enumerate(("red", "green", "blue"), 1):
    clip("IconWell%d" % k, [pic("palettewell", 20, 20, "w%d_f1" % k, frames=1), pic("palettewell", 20, 20, "w%d_f2" % k, frames=2),
                            sym("IconBrushMark", 0, 0, name="br%d" % k, frames=2, visible=False)], frames=2)
clip("IconBrushMark", [pic("palettewell", 20, 20, "br")])
# screw marks on item 5's icon: frame 1 a screw, 2 its empty hole
s = Svg("screwmark", 12, 12, "a screw on item 5's icon: f1 in, f2 out")
s.group("f1", [E(s, 6, 6, 5, 5, SILVER, "#59636b", 1.5), L(3, 6, 9, 6, "#59636b", 1.5)])
s.group("f2", [E(s, 6, 6, 3, 3, "#2b2420", "none", 0, flat=True)])
s.write()
clip("IconCoin", [pic("screwmark", 12, 12, "f1", frames=1), pic("screwmark", 12, 12, "f2", frames=2)], frames=2)


def icon_children(n):
    nf = ICON_FRAMES.get(n, 1)
    kids = [{"symbol": "IconBox", "x": 5, "y": 3}]
    for f in range(1, nf + 1):
        c = pic("item%d" % n, 70, 70, "f%d" % f, frames=f if nf > 1 else None, x=5, y=3)
        kids.append(c)
    if n == 2:
        for k, (x, y) in enumerate(((18, 18), (33, 14), (48, 20)), 1):
            kids.append(sym("IconWell%d" % k, x, y, name=("red", "green", "blue")[k - 1]))
    if n == 5:
        for j, (x, y) in enumerate(((10, 14), (54, 14), (10, 50), (54, 50)), 1):
            kids.append(sym("IconCoin", x, y, name="coin%d" % j, frames=2))
    return kids, nf


bar = [{"include": "RoomSlots"}]
for n in range(1, 16):
    kids, nf = icon_children(n)
    clip("Icon%d" % n, kids, frames=nf if nf > 1 else None, cls="Icon")
    bar.append(sym("Icon%d" % n, 300, 900, name="stobj%d" % n))
clip("Storage", bar)


# ================= room pictures =================
def room(s, floor_y=400, stripes=True):
    out = [R(s, 0, 0, s.w, floor_y, WALL, "none", 0)]
    if stripes:
        out += [R(s, x, 0, 18, floor_y, WALL2, "none", 0, flat=True, op=0.6) for x in range(30, int(s.w), 70)]
    out.append(R(s, 0, floor_y, s.w, s.h - floor_y, FLOOR, "none", 0))
    out += [L(0, y, s.w, y, FLOOR2, 2) for y in range(floor_y + 30, int(s.h), 34)]
    out.append(R(s, 0, floor_y - 12, s.w, 14, DARK, "none", 0))
    return out


def table(s, x, y, w, h):
    return [shadow(s, x + w / 2, y + h + 4, w * 0.55), R(s, x, y, w, 18, WOOD, rx=4), R(s, x + 12, y + 18, 16, h - 18, DARK),
            R(s, x + w - 28, y + 18, 16, h - 18, DARK)]


def stool(s, x, y, w, h):
    return [shadow(s, x + w / 2, y + h, w * 0.5), R(s, x, y, w, 16, TEAL, rx=6), L(x + 12, y + 16, x + 4, y + h, DARK, 7),
            L(x + w - 12, y + 16, x + w - 4, y + h, DARK, 7), L(x + w / 2, y + 16, x + w / 2, y + h, DARK, 7)]


def crate(s, x, y, w, h):
    return [shadow(s, x + w / 2, y + h, w * 0.55), R(s, x, y, w, h, "#b88a55", rx=3), L(x, y + h / 3, x + w, y + h / 3, "#8a6238", 3),
            L(x, y + 2 * h / 3, x + w, y + 2 * h / 3, "#8a6238", 3), L(x + 6, y + 6, x + w - 6, y + h - 6, "#8a6238", 3)]


def shelf(s, x, y, w):
    return [R(s, x, y, w, 10, WOOD, rx=2), PL(s, [(x + 10, y + 10), (x + 24, y + 10), (x + 10, y + 26)], DARK),
            PL(s, [(x + w - 10, y + 10), (x + w - 24, y + 10), (x + w - 10, y + 26)], DARK)]


def view(name, note, extra, floor_y=400, stripes=True):
    s = Svg(name, 1147, ROOM_H, note)
    s.add(*room(s, floor_y, stripes))
    s.add(*extra(s))
    s.write()
    return pic(name, 1147, ROOM_H, frames=name)


# bg1: the studio from its door side
def bg1_art(s):
    return (table(s, 30, 300, 235, 120) + shelf(s, 320, 234, 140) + stool(s, 440, 440, 90, 85) + crate(s, 560, 430, 120, 100)
            + [shadow(s, 800, 500, 110), shadow(s, 1020, 550, 100), shadow(s, 350, 544, 80), R(s, 30, 48, 260, 76, DARK, rx=4)])


# ================= clips =================
# -- papers and swatches --
s = Svg("paper", 150, 200, "a paper of the colour board: blank, then painting and painted red, green, blue")
s.group("blank", [R(s, 2, 2, 146, 196, PAPER, "#b9ab8a", 3)])
for c, col in ((1, RED), (2, GREEN), (3, BLUE)):
    s.group("paint%d" % c, [R(s, 2, 2, 146, 196, PAPER, "#b9ab8a", 3), P(s, "M8 20 Q75 4 142 24 L142 96 Q75 84 8 104 Z", col, "none", 0)])
    s.group("col%d" % c, [R(s, 2, 2, 146, 196, col, None, 3)])
s.write()
clip("PaperZ2", [pic("paper", 150, 200, "blank", frames=[1, 2]), pic("paper", 150, 200, "paint1", frames=3),
                 pic("paper", 150, 200, "col1", frames=4), pic("paper", 150, 200, "blank", frames=5),
                 pic("paper", 150, 200, "paint2", frames=6), pic("paper", 150, 200, "col2", frames=7),
                 pic("paper", 150, 200, "blank", frames=8), pic("paper", 150, 200, "paint3", frames=9),
                 pic("paper", 150, 200, "col3", frames=10)], frames=10, cls="l5Paper")
clip("PaperFar", [pic("paper", 150, 200, "blank", frames=1)] + [pic("paper", 150, 200, "col%d" % c, frames=c + 1) for c in (1, 2, 3)], frames=4)
s = Svg("swatch", 60, 60, "the mix of two neighbouring papers, as light mixes: f2 cyan, f3 magenta, f4 yellow, f5-f7 red, green, blue")
for f, col in enumerate(("#bbbbbb", CYAN, MAGENTA, YELLOW, RED, GREEN, BLUE), 1):
    s.group("f%d" % f, [E(s, 30, 30, 27, 27, col, "#3b2a1a", 3)])
s.write()
clip("Swatch", [pic("swatch", 60, 60, "f%d" % f, frames=f) for f in range(1, 8)], frames=7)
PAPER_X = [220 * i for i in range(4)]
clip("PaperBoard", [sym("PaperZ2", PAPER_X[i], 0, name="paper%d" % (i + 1)) for i in range(4)]
     + [sym("Swatch", PAPER_X[i] + 155, 70, name="col%d" % (i + 1), visible=False) for i in range(3)])
clip("PaperBoardFar", [sym("PaperFar", PAPER_X[i], 0, name="paper%d" % (i + 1), mouseEnabled=False) for i in range(4)]
     + [sym("Swatch", PAPER_X[i] + 155, 70, name="col%d" % (i + 1), visible=False, mouseEnabled=False) for i in range(3)])

# -- wells of the palette --
s = Svg("well", 130, 130, "a paint well: f1 paint, f2-f3 the brush dipping, f4 the brush standing in it (its own clip)")
for c, col in ((1, RED), (2, GREEN), (3, BLUE)):
    pool = [E(s, 65, 85, 58, 36, "#d9b27c", sw=3), E(s, 65, 85, 46, 26, col, sw=2)]
    s.group("c%d_f1" % c, pool)
    s.group("c%d_f2" % c, pool + [P(s, "M40 4 L58 4 L62 50 L44 52 Z", WOOD), P(s, "M44 52 L62 50 L60 70 L48 70 Z", "#e8d7b0")])
    s.group("c%d_f3" % c, pool + [P(s, "M42 14 L60 14 L62 60 L44 62 Z", WOOD), P(s, "M44 62 L62 60 L60 82 L48 82 Z", col)])
    s.group("c%d_f4" % c, pool)
    s.group("c%d_brush" % c, [P(s, "M50 0 L70 0 L70 54 L50 54 Z", WOOD), R(s, 48, 50, 24, 12, STEEL), P(s, "M50 62 L70 62 L66 84 L54 84 Z", col)])
s.write()
for c in (1, 2, 3):
    clip("WellBrush%d" % c, [pic("well", 130, 130, "c%d_brush" % c)])
    clip("Well%d" % c, [pic("well", 130, 130, "c%d_f%d" % (c, f), frames=f) for f in range(1, 5)]
         + [sym("WellBrush%d" % c, 0, 0, name="brush%d" % c, frames=4)], frames=4, cls="l5Well")
clip("Plate", [sym("Well%d" % c, (c - 1) * 150, 0, name=("red", "green", "blue")[c - 1], mouseEnabled=False) for c in (1, 2, 3)])


# -- panels --
def panel(k, kids, cls="l5Panel"):
    children = [squash(sym("PanelBack", -500, 0))] + [squash(c) for c in kids] + [squash(sym("CloseBtn", -62, 12, name="close%d_mc" % k))]
    clip("Panel%d" % k, children, cls=cls)


panel(1, [hot("hitstobj%d" % (4 + i), -470 + i * 150, 140, 130, 130) for i in range(3)]
      + [sym("Plate", -470, 140, name="plate", mouseEnabled=False)])
s = Svg("panelart", 440, 400, "what the panels show besides their pick-ups")
s.group("roll", [shadow(s, 220, 330, 190), R(s, 20, 120, 400, 200, "#8c4a2f", rx=18, sw=4)]
        + [R(s, 60 + i * 70, 150, 40, 140, shade("#8c4a2f", 0.25), rx=6) for i in range(5)])
s.group("pouch", [shadow(s, 220, 350, 170), P(s, "M80 140 Q40 340 220 350 Q400 340 360 140 Z", PLUM, sw=4),
                  E(s, 220, 150, 150, 40, shade(PLUM, -0.35), "none", 0)])
s.group("card", [shadow(s, 220, 360, 190), R(s, 20, 40, 400, 300, PAPER, "#8a7a5a", 5, rx=14)]
        + [R(s, 50 + i * 120, 80, 100, 220, "#ffffff", c, 8, rx=16, flat=True) + dots_col(s, v, 100 + i * 120, 190, r=14)
           for i, (c, v) in enumerate(((RED, 3), (GREEN, 1), (BLUE, 2)))])
s.write()
panel(2, [pic("panelart", 440, 400, "roll", x=-470, y=70), sym("Pick10", -320, 160, name="thing10", scaleX=2.2, scaleY=2.2)])
panel(4, [pic("panelart", 440, 400, "pouch", x=-470, y=70), sym("Pick12", -330, 170, name="thing12", scaleX=2.0, scaleY=2.0)])
panel(7, [pic("panelart", 440, 400, "card", x=-470, y=70)])

# item 5's case: closed, its cover open on four screws, its inside
s = Svg("obj5", 440, 400, "item 5 close: f1 closed, f2 the cover open on four screws, f3 the plate off, item 11 inside")
s.group("f1", [shadow(s, 220, 360, 190), R(s, 30, 60, 380, 290, STEEL, rx=20, sw=5), R(s, 30, 40, 380, 80, shade(STEEL, -0.15), rx=16, sw=4),
               R(s, 190, 120, 60, 70, GOLD, rx=8, sw=3)])
s.group("f2", [shadow(s, 220, 360, 190), R(s, 30, 60, 380, 290, STEEL, rx=20, sw=5), R(s, 60, 90, 320, 230, shade(STEEL, 0.3), rx=10, sw=3),
               PL(s, [(30, 60), (410, 60), (380, 0), (60, 0)], shade(STEEL, -0.15))])
s.group("f3", [shadow(s, 220, 360, 190), R(s, 30, 60, 380, 290, STEEL, rx=20, sw=5), R(s, 60, 90, 320, 230, "#3b3330", rx=10, sw=3),
               PL(s, [(30, 60), (410, 60), (380, 0), (60, 0)], shade(STEEL, -0.15))])
s.write()
s = Svg("screw", 60, 60, "a screw turning out: f1 in, f2-f4 turning, f5 out")
for f in range(1, 5):
    import math
    a = math.radians(30 * (f - 1))
    dx, dy = 16 * math.cos(a), 16 * math.sin(a)
    s.group("f%d" % f, [E(s, 30, 30, 22, 22, SILVER, "#59636b", 3), L(30 - dx, 30 - dy, 30 + dx, 30 + dy, "#4a535a", 6)])
s.group("f5", [E(s, 30, 30, 10, 10, "#2b2420", "none", 0, flat=True)])
s.write()
clip("Screw", [pic("screw", 60, 60, "f%d" % f, frames=f) for f in range(1, 6)], frames=5, cls="l5Screw")
SCREWS = [(80, 110), (300, 110), (80, 250), (300, 250)]
clip("Obj5", [pic("obj5", 440, 400, "f%d" % f, frames=f) for f in (1, 2, 3)] + [hot("ph_hit", 30, 40, 380, 310, frames=1)]
     + [sym("Screw", x, y, name="scr%d" % (j + 1), frames=2) for j, (x, y) in enumerate(SCREWS)]
     + [hot("hitstobj%d" % (11 + j), x - 5, y - 5, 70, 70, frames=2) for j, (x, y) in enumerate(SCREWS)]
     + [sym("Pick11", 150, 140, name="thing11", frames=3, scaleX=2, scaleY=2)], frames=3, cls="l5Stepper")
panel(3, [sym("Obj5", -470, 70, name="obj5")])

# item 6's egg, item 7's tin, item 8's note, drawn large
s = Svg("obj678", 440, 400, "items 6, 7 and 8 close: their frames")
s.group("egg1", [shadow(s, 220, 370, 150), E(s, 220, 210, 130, 165, MUSTARD, sw=5), L(92, 210, 348, 210, shade(MUSTARD, -0.4), 4)])
s.group("egg2", [shadow(s, 220, 370, 170), P(s, "M90 230 Q90 370 220 370 Q350 370 350 230 Z", MUSTARD, sw=5),
                 P(s, "M100 170 Q110 20 260 30 Q300 80 280 160 Z", MUSTARD, sw=5)])
s.group("tin1", [shadow(s, 220, 370, 180), R(s, 60, 140, 320, 220, TEAL, rx=20, sw=5), R(s, 46, 110, 348, 60, shade(TEAL, 0.2), rx=14, sw=4)])
s.group("tin2", [shadow(s, 220, 370, 180), R(s, 60, 140, 320, 220, TEAL, rx=20, sw=5), R(s, 110, 160, 220, 160, PAPER, rx=8),
                 R(s, 240, 20, 180, 50, shade(TEAL, 0.2), rx=14, sw=4)])
s.group("tin3", [shadow(s, 220, 370, 180), R(s, 60, 140, 320, 220, TEAL, rx=20, sw=5), P(s, "M110 180 L330 180 L300 40 L140 40 Z", PAPER, "#8a7a5a", 3)])
s.group("note1", [shadow(s, 220, 340, 150), PL(s, [(90, 90), (350, 70), (360, 320), (100, 330)], PAPER, "#8a7a5a", 4), L(100, 200, 352, 190, "#c8b890", 3)])
s.group("note2", [shadow(s, 220, 360, 200), R(s, 20, 70, 400, 270, PAPER, "#8a7a5a", 5, rx=6)]
        + [R(s, 45 + i * 128, 140, 96, 96, "#ffffff", "#2b2420", 5, rx=14, flat=True) + pips(s, v, 45 + i * 128, 140, 96, 96, r=10)
           for i, v in enumerate((2, 6, 4))])
s.group("note3", [shadow(s, 220, 360, 200), R(s, 20, 70, 400, 270, "#f1e8d2", "#8a7a5a", 5, rx=6), L(60, 300, 380, 110, "#d8c9a5", 4)])
s.write()
clip("Obj6", [pic("obj678", 440, 400, "egg1", frames=1), pic("obj678", 440, 400, "egg2", frames=2), hot("ps_hit", 80, 40, 280, 340, frames=1),
              sym("Pick7", 170, 220, name="thing7", frames=2, scaleX=1.5, scaleY=1.5)], frames=2, cls="l5Stepper")
clip("Obj7", [pic("obj678", 440, 400, "tin%d" % f, frames=f) for f in (1, 2, 3)] + [hot("ps_hit1", 40, 20, 380, 350)]
     + [sym("Pick8", 160, 220, name="thing8", frames=3, scaleX=1.7, scaleY=1.7)], frames=3, cls="l5Stepper")
clip("Obj8", [pic("obj678", 440, 400, "note%d" % f, frames=f) for f in (1, 2, 3)] + [hot("p1s_hit1", 20, 60, 400, 290)],
     frames=3, cls="l5Stepper")
panel(5, [sym("Obj6", -470, 70, name="obj6")])
panel(6, [sym("Obj7", -470, 70, name="obj7")])
panel(8, [sym("Obj8", -470, 70, name="obj8")])

# -- dial locks --
s = Svg("dials", 130, 170, "dial faces: the bag's (1-3 dots, rims red, green, blue) and the brown drawer's (die faces 1-6)")
for k, rim in ((1, RED), (2, GREEN), (3, BLUE)):
    for f in (1, 2, 3):
        s.group("c%d_f%d" % (k, f), [R(s, 6, 6, 118, 158, "#ffffff", rim, 10, rx=18, flat=True), dots_col(s, f, 65, 85, r=14)])
for f in range(1, 7):
    s.group("s_f%d" % f, [R(s, 6, 26, 118, 118, "#ffffff", "#2b2420", 8, rx=18, flat=True), pips(s, f, 6, 26, 118, 118, r=11)])
s.write()
for k in (1, 2, 3):
    clip("DialC%d" % k, [pic("dials", 130, 170, "c%d_f%d" % (k, f), frames=f) for f in (1, 2, 3)], frames=3)
clip("DialS", [pic("dials", 130, 170, "s_f%d" % f, frames=f) for f in range(1, 7)], frames=6)
s = Svg("lockplate", 560, 260, "the brass plate a dial lock stands on")
s.group("plate", [shadow(s, 280, 250, 260), R(s, 6, 6, 548, 238, GOLD, rx=26, sw=6)] + [E(s, x, y, 8, 8, shade(GOLD, -0.3), "none", 0) for x in (30, 530) for y in (30, 220)])
s.write()
clip("Puzzlea1", [pic("lockplate", 560, 260, "plate", x=-45, y=-45)] + [sym("DialC%d" % k, (k - 1) * 160, 0, name="c%d" % k) for k in (1, 2, 3)],
     cls="puzzlea1")
clip("Puzzlea2", [pic("lockplate", 560, 260, "plate", x=-45, y=-45)] + [sym("DialS", (k - 1) * 160, 0, name="s%d" % k) for k in (1, 2, 3)],
     cls="puzzlea2")

# -- the box's rings and lamps --
s = Svg("ringlamp", 140, 140, "a ring of the box lock with its five symbols, and a lamp dark and lit")
for f in range(1, 6):
    s.group("ring%d" % f, [E(s, 70, 70, 64, 64, MUSTARD, sw=6), E(s, 70, 70, 44, 44, PAPER, "#8a6a30", 3), symbol_art(s, f, 70, 70, 28)])
s.group("lamp1", [E(s, 25, 25, 22, 22, LAMP_OFF, "#2b2420", 3)])
s.group("lamp2", [E(s, 25, 25, 22, 22, LAMP_ON, "#a8801a", 3), E(s, 18, 18, 7, 6, "#ffffff", "none", 0, flat=True, op=0.7)])
s.write()
clip("Ring", [pic("ringlamp", 140, 140, "ring%d" % f, frames=f) for f in range(1, 6)], frames=5)
clip("Lamp", [pic("ringlamp", 140, 140, "lamp1", frames=1), pic("ringlamp", 140, 140, "lamp2", frames=2)], frames=2)
COLS = ["rd", "rda", "rdb", "rdc", "rdd"]
kids = []
for k in range(5):
    x = k * 170
    kids.append(sym("Ring", x, 0, name="r%d" % (k + 1)))
    for i in range(1, 5):
        kids.append(sym("Lamp", x + 45, 170 + (4 - i) * 62, name="%s%d" % (COLS[k], i)))
for k in range(5):
    kids.append(hot("rhit%d" % (k + 1), k * 170 - 5, -5, 150, 420))
clip("Puzzlea3", kids, cls="puzzlea3")

# -- the board lock: two dials, thirteen cells --
s = Svg("boarddial", 90, 90, "a dial of the board lock pointing up, right, down, left")
for f, (dx, dy) in enumerate(((0, -1), (1, 0), (0, 1), (-1, 0)), 1):
    s.group("hm%d" % f, [E(s, 45, 45, 40, 40, PAPER, NAVY, 6), L(45, 45, 45 + 30 * dx, 45 + 30 * dy, RED, 8), E(s, 45, 45, 7, 7, NAVY, "none", 0)])
s.write()
s = Svg("boardcell", 34, 150, "a cell of the board lock with a bar 1-5 high")
for f in range(1, 6):
    s.group("y%d" % f, [R(s, 2, 2, 30, 146, "#ffffff", NAVY, 3, rx=4, flat=True), R(s, 6, 146 - f * 28, 22, f * 28 - 2, MUSTARD, "none", 0)])
s.write()
clip("HmDial", [pic("boarddial", 90, 90, "hm%d" % f, frames=f) for f in range(1, 5)], frames=4)
clip("Cell", [pic("boardcell", 34, 150, "y%d" % f, frames=f) for f in range(1, 6)], frames=5)
clip("Puzzlea4", [sym("HmDial", 130, 30, name="hm1"), sym("HmDial", 280, 30, name="hm2")]
     + [sym("Cell", 26 + (k - 1) * 34, 170, name="y%d" % k) for k in range(1, 14)], cls="puzzlea4")

ANSWER4 = [4, 4, 3, 2, 2, 2, 3, 4, 5, 4, 4, 5, 5]


def board_clue(s, x, y, scale=1.0):
    """The board lock's answer: two dials pointing left, then the thirteen bars."""
    out = []
    for dx in (130, 280):
        cx, cy = x + (dx + 45) * scale, y + 75 * scale
        out += [E(s, cx, cy, 40 * scale, 40 * scale, PAPER, NAVY, 6 * scale), L(cx, cy, cx - 30 * scale, cy, RED, 8 * scale)]
    for k, h in enumerate(ANSWER4):
        bx, by = x + (26 + k * 34) * scale, y + 190 * scale
        out += [R(s, bx, by, 30 * scale, 146 * scale, "#ffffff", NAVY, 3 * scale, rx=4, flat=True),
                R(s, bx + 4 * scale, by + (144 - h * 28) * scale, 22 * scale, (h * 28 - 2) * scale, MUSTARD, "none", 0)]
    return out


# -- the white board and its bottles (drawn over the whole board) --
s = Svg("whiteboard", 560, 440, "the white board: f1 empty with the place for a bottle, f4 finished with the clue")
base = [shadow(s, 280, 436, 260), R(s, 6, 6, 548, 380, "#ffffff", "#8a93a0", 10, rx=10), R(s, 40, 386, 480, 24, "#8a93a0", rx=4)]
s.group("f1", base + [P(s, "M262 250 L298 250 L298 280 L330 310 L330 380 L230 380 L230 310 L262 280 Z", "none", "#8a93a0", 4)])
s.group("f3", base + ['<rect x="378" y="336" width="76" height="76" rx="8" fill="none" stroke="#8a93a0" stroke-width="4" stroke-dasharray="10 6"/>'])
s.group("f4", base + board_clue(s, 30, 10, 1.0))
s.write()
s = Svg("bottles", 560, 440, "bottle 1 filled press by press; bottle 2 of ink drawing the clue press by press")
for f in range(1, 11):
    lvl = max(0, f - 2)
    g = [P(s, "M250 200 L290 200 L290 236 L330 270 L330 384 L210 384 L210 270 L250 236 Z", "#e6f4f7", "#5c8c99", 4)]
    if lvl:
        g.append(R(s, 214, 380 - lvl * 13.5, 112, lvl * 13.5, "#7fc4e0", "none", 0, flat=True, op=0.9))
    s.group("b1_%d" % f, g)
for f in range(1, 10):
    steps = max(0, f - 2)
    g = []
    clue = board_clue(s, 30, 10, 1.0)
    if f == 9:
        g += clue
    elif steps:
        g += clue[:4] if steps >= 1 else []
        g += clue[4:4 + steps * 4]
    g += [R(s, 396, 340, 38, 22, DARK, rx=6), P(s, "M384 360 L446 360 L452 410 L378 410 Z", NAVY, sw=4), R(s, 394, 372, 42, 24, PAPER, rx=3)]
    s.group("b2_%d" % f, g)
s.write()
clip("Bottle1", [pic("bottles", 560, 440, "b1_%d" % f, frames=f) for f in range(1, 11)]
     + [hot("phit1", 200, 190, 140, 200), hot("hitstobj2", 240, 190, 60, 50, frames=10)], frames=10, cls="l5Bottle")
clip("Bottle2", [pic("bottles", 560, 440, "b2_%d" % f, frames=f) for f in range(1, 10)] + [hot("phit2", 370, 330, 90, 90)],
     frames=9, cls="l5Bottle")
clip("WhiteBoard", [pic("whiteboard", 560, 440, "f1", frames=[1, 2]), pic("whiteboard", 560, 440, "f3", frames=3),
                    pic("whiteboard", 560, 440, "f4", frames=4), sym("Bottle1", 0, 0, name="bottle1", frames=2),
                    hot("hitstobj3", 370, 330, 90, 90, frames=3), sym("Bottle2", 0, 0, name="bottle2", frames=3)],
     frames=4, cls="l5WhiteBoard")
s = Svg("whiteboardfar", 560, 440, "the white board from afar")
s.group("f1", base)
s.group("f2", base + [P(s, "M250 200 L290 200 L290 236 L330 270 L330 384 L210 384 L210 270 L250 236 Z", "#7fc4e0", "#5c8c99", 4)])
s.group("f3", base + [P(s, "M250 200 L290 200 L290 236 L330 270 L330 384 L210 384 L210 270 L250 236 Z", "#7fc4e0", "#5c8c99", 4),
                      P(s, "M384 360 L446 360 L452 410 L378 410 Z", NAVY, sw=4)])
s.write()
clip("WhiteBoardFar", [pic("whiteboardfar", 560, 440, "f%d" % f, frames=f) for f in (1, 2, 3)], frames=3)

# -- the blue board: two covers, the lock, its compartment --
s = Svg("blueboard", 500, 480, "the blue board: f1 closed, f2 first cover open, f3 the lock, f4 solved, f5 compartment open")
frame_ = [shadow(s, 250, 476, 230), R(s, 6, 6, 488, 460, NAVY, rx=14, sw=8)]
s.group("f1", frame_ + [R(s, 30, 30, 215, 410, shade(NAVY, 0.15), rx=8, sw=4), R(s, 255, 30, 215, 410, shade(NAVY, 0.15), rx=8, sw=4),
                        E(s, 225, 235, 10, 10, GOLD), E(s, 275, 235, 10, 10, GOLD)])
s.group("f2", frame_ + [R(s, 30, 30, 440, 410, "#dfe6ee", rx=8, sw=4), R(s, 190, 180, 120, 120, shade(NAVY, 0.2), rx=12, sw=4),
                        E(s, 250, 240, 16, 16, GOLD)])
s.group("f3", frame_ + [R(s, 30, 30, 440, 410, "#dfe6ee", rx=8, sw=4)])
s.group("f4", frame_ + [R(s, 30, 30, 440, 410, "#dfe6ee", rx=8, sw=4), R(s, 120, 120, 260, 240, shade(NAVY, 0.2), rx=12, sw=4), E(s, 350, 240, 12, 12, GOLD)])
s.group("f5", frame_ + [R(s, 30, 30, 440, 410, "#dfe6ee", rx=8, sw=4), R(s, 120, 120, 260, 240, "#1d2a3a", rx=12, sw=4)])
s.write()
clip("BlueBoard", [pic("blueboard", 500, 480, "f%d" % f, frames=f) for f in range(1, 6)]
     + [hot("brd_hit", 30, 30, 440, 410, frames=1), hot("brd_hit1", 190, 180, 120, 120, frames=2),
        sym("Puzzlea4", 0, 0, name="puzzlea4", frames=3), hot("brd_hit2", 120, 120, 260, 240, frames=4),
        sym("Pick9", 190, 180, name="thing9", frames=5, scaleX=1.7, scaleY=1.7)], frames=5, cls="l5BlueBoard")
clip("BlueBoardFar", [pic("blueboard", 500, 480, "f1", frames=1), pic("blueboard", 500, 480, "f2", frames=2),
                      pic("blueboard", 500, 480, "f4", frames=3), pic("blueboard", 500, 480, "f5", frames=4),
                      sym("Art9", 190, 180, name="thing9", frames=4, scaleX=1.7, scaleY=1.7, mouseEnabled=False)], frames=4, cls="l5FarCopy")

# -- pastes: under each, ring k's symbol and lamp column k's count --
RINGS = [5, 2, 1, 3, 4]
LAMPS = [4, 2, 3, 3, 1]
PASTE_STEPS = [5, 2, 3, 4, 1]
PASTE_COL = [MUSTARD, TEAL, PLUM, "#c9673a", "#6b8e3a"]
for k in range(5):
    n = PASTE_STEPS[k] + 1
    s = Svg("paste%d" % (k + 1), 150, 210, "paste %d peeled in %d steps; under it ring %d's symbol and lamp column %d's count" % (k + 1, n - 1, k + 1, k + 1))
    clue = [R(s, 4, 4, 142, 202, "#f3e9d4", "#cbb995", 2, flat=True), symbol_art(s, RINGS[k], 75, 44, 26)]
    for i in range(1, 5):
        lit = i <= LAMPS[k]
        clue.append(E(s, 75, 200 - i * 27, 11, 11, LAMP_ON if lit else LAMP_OFF, "#2b2420", 2))
    for f in range(1, n + 1):
        left = 1 - (f - 1) / (n - 1)
        g = list(clue)
        if left > 0:
            h = 206 * left
            g.append(P(s, "M2 %g L148 %g L148 208 L2 208 Z" % (208 - h, 208 - h), PASTE_COL[k], sw=3))
            g.append(P(s, "M2 %g L148 %g L120 %g Z" % (208 - h, 208 - h, 208 - h - 26), shade(PASTE_COL[k], 0.35), sw=2))
        s.group("f%d" % f, g)
    s.write()
    clip("Paste%d" % (k + 1), [pic("paste%d" % (k + 1), 150, 210, "f%d" % f, frames=f) for f in range(1, n + 1)]
         + [hot("p_hit%d" % (k + 1), 0, 0, 150, 210)], frames=n, cls="l5Paste")
    clip("Paste%dFar" % (k + 1), [pic("paste%d" % (k + 1), 150, 210, "f%d" % f, frames=f) for f in range(1, n + 1)], frames=n)

# -- the door: three emblem places --
s = Svg("door", 260, 480, "the door: f1 closed, its three places drawn; f2 open")
PLACES = [(13, 130, 110), (12, 130, 240), (14, 130, 370)]
s.group("f1", [shadow(s, 130, 478, 140), R(s, 6, 6, 248, 470, "#7a4a2c", rx=8, sw=6), R(s, 26, 26, 208, 430, shade("#7a4a2c", 0.12), rx=6, sw=3),
               E(s, 222, 250, 10, 10, GOLD)] + [emblem_art(s, n, x, y, 44, outline=True) for n, x, y in PLACES])
s.group("f2", [R(s, 6, 6, 248, 470, "#2a1d14", rx=8, sw=6), P(s, "M26 26 L234 26 L234 470 L26 470 Z", "#fff1c4", "none", 0, flat=True, op=0.85),
               PL(s, [(6, 6), (-30, 30), (-30, 460), (6, 476)], "#7a4a2c")])
s.write()
for n, _, _ in PLACES:
    clip("Emblem%d" % n, [pic("item%d" % n, 70, 70, "f1")])
door_kids = [pic("door", 260, 480, "f1", frames=1), pic("door", 260, 480, "f2", frames=2)]
door_kids += [sym("Emblem%d" % n, x - 45, y - 45, name="e%d" % (i + 1), alpha=0, scaleX=90 / 70, scaleY=90 / 70, frames=1, mouseEnabled=False)
              for i, (n, x, y) in enumerate(PLACES)]
clip("Door", door_kids, frames=2)

# -- containers --
s = Svg("containers", 480, 400, "the bag (its clasp lock: three coloured windows), the box (its ring lock), the tissue box")
s.group("bag1", [shadow(s, 240, 392, 220), P(s, "M40 140 Q30 380 240 385 Q450 380 440 140 Z", "#8c4a2f", sw=6),
                 P(s, "M120 140 Q120 40 240 40 Q360 40 360 140", "none", shade("#8c4a2f", -0.4), 14),
                 R(s, 180, 170, 120, 80, GOLD, rx=10, sw=4)] + [R(s, 192 + i * 34, 186, 26, 48, "#ffffff", c, 4, rx=4, flat=True) for i, c in enumerate((RED, GREEN, BLUE))])
s.group("bag2", [shadow(s, 240, 392, 220), P(s, "M40 140 Q30 380 240 385 Q450 380 440 140 Z", "#8c4a2f", sw=6),
                 E(s, 240, 150, 200, 40, "#3a1e12", "none", 0), P(s, "M120 140 Q120 40 240 40 Q360 40 360 140", "none", shade("#8c4a2f", -0.4), 14)])
s.group("box1", [shadow(s, 240, 392, 230), R(s, 20, 150, 440, 230, WOOD, rx=10, sw=6), R(s, 10, 90, 460, 80, shade(WOOD, 0.15), rx=12, sw=6),
                 R(s, 190, 140, 100, 80, GOLD, rx=10, sw=4)] + [E(s, 208 + i * 16, 180, 6, 6, NAVY, "none", 0) for i in range(5)])
s.group("box2", [shadow(s, 240, 392, 230), R(s, 20, 150, 440, 230, WOOD, rx=10, sw=6), R(s, 40, 160, 400, 120, "#3a2414", rx=6),
                 PL(s, [(10, 150), (470, 150), (440, 30), (40, 30)], shade(WOOD, 0.15))])
s.group("tissue1", [shadow(s, 240, 392, 200), R(s, 60, 160, 360, 220, "#7fb8b0", rx=14, sw=6), R(s, 50, 130, 380, 50, shade("#7fb8b0", 0.2), rx=10, sw=5),
                    P(s, "M200 130 Q240 70 280 130 Z", "#ffffff", "#b9c4c2", 3)])
s.group("tissue2", [shadow(s, 240, 392, 200), R(s, 60, 160, 360, 220, "#7fb8b0", rx=14, sw=6), R(s, 80, 175, 320, 120, "#2f4a46", rx=8),
                    PL(s, [(50, 160), (430, 160), (400, 60), (80, 60)], shade("#7fb8b0", 0.2))])
s.write()


def container(name, art, item, cls, far=False, extra=None):
    kids = [pic("containers", 480, 400, art + "1", frames=1), pic("containers", 480, 400, art + "2", frames=2)] + (extra or [])
    if item:
        kids.append(sym("Art%d" % item if far else "Pick%d" % item, 195, 175, name="thing%d" % item, frames=2, scaleX=1.3, scaleY=1.3,
                        mouseEnabled=not far))
    clip(name, kids, frames=2, cls=cls)


container("Bag", "bag", 6, "l5Reveal")
container("BagFar", "bag", 6, "l5FarCopy", far=True)
container("Box", "box", 14, "l5Reveal")
container("BoxFar", "box", 14, "l5FarCopy", far=True)
container("Tissue", "tissue", 15, "l5Reveal", extra=[hot("tissue_hit", 50, 100, 380, 280, frames=1)])
container("TissueFar", "tissue", 15, "l5FarCopy", far=True)

# -- the drawer unit: the small drawer (item 5) and the brown drawer (item 13, its die lock) --
s = Svg("drawers", 220, 240, "the drawer unit, its small drawer and its brown drawer")
s.group("unit", [shadow(s, 110, 238, 110), R(s, 4, 4, 212, 226, "#c9a27a", "#7a5a3a", 5, rx=6), R(s, 16, 16, 188, 74, "#3a2414", rx=3),
                 R(s, 16, 110, 188, 104, "#3a2414", rx=3)])
s.group("small1", [R(s, 16, 16, 188, 74, "#d8b48a", "#7a5a3a", 4, rx=4), R(s, 90, 46, 40, 14, GOLD, rx=6)])
s.group("small2", [R(s, 16, 40, 188, 74, "#d8b48a", "#7a5a3a", 4, rx=4), R(s, 24, 40, 172, 28, "#2a1a0e"), R(s, 90, 80, 40, 14, GOLD, rx=6)])
s.group("brown1", [R(s, 16, 110, 188, 104, "#6b3f22", "#3b2010", 4, rx=4), R(s, 70, 140, 80, 44, "#ffffff", "#2b2420", 3, rx=6, flat=True)]
        + ["".join(pips(s, v, 70 + i * 27, 143, 26, 38, r=2.6)) for i, v in enumerate((1, 1, 1))])
s.group("brown2", [R(s, 16, 140, 188, 104, "#6b3f22", "#3b2010", 4, rx=4), R(s, 24, 140, 172, 36, "#1e1008")])
s.write()
clip("DrawSmall", [pic("drawers", 220, 240, "small1", frames=1), pic("drawers", 220, 240, "small2", frames=2),
                   hot("dr_hit", 16, 16, 188, 74, frames=1), sym("Pick5", 75, 30, name="thing5", frames=2, scaleX=0.75, scaleY=0.6)],
     frames=2, cls="l5Reveal")
clip("DrawSmallFar", [pic("drawers", 220, 240, "small1", frames=1), pic("drawers", 220, 240, "small2", frames=2),
                      sym("Pick5", 75, 30, name="thing5", frames=2, scaleX=0.75, scaleY=0.6)], frames=2, cls="l5Reveal")
clip("BrownFar", [pic("drawers", 220, 240, "brown1", frames=1), pic("drawers", 220, 240, "brown2", frames=2)], frames=2, cls="l5FarCopy")
clip("DrawUnit", [pic("drawers", 220, 240, "unit"), sym("BrownFar", 0, 0, name="brwndraw1"), sym("DrawSmall", 0, 0, name="draw_mmc1", props={"flag": 3})])
clip("DrawUnitFar", [pic("drawers", 220, 240, "unit"), sym("BrownFar", 0, 0, name="brwndraw1", mouseEnabled=False),
                     sym("DrawSmallFar", 0, 0, name="draw_mmc1", mouseEnabled=False)])
s = Svg("browndrawer", 520, 300, "the brown drawer close: f1 shut with its die lock, f2 open")
s.group("f1", [shadow(s, 260, 296, 240), R(s, 10, 20, 500, 260, "#6b3f22", "#3b2010", 8, rx=10), R(s, 170, 90, 180, 100, GOLD, rx=12, sw=4)]
        + [R(s, 182 + i * 56, 104, 44, 72, "#ffffff", "#2b2420", 4, rx=6, flat=True) + pips(s, 1, 182 + i * 56, 110, 44, 60, r=5) for i in range(3)])
s.group("f2", [shadow(s, 260, 296, 240), R(s, 10, 60, 500, 230, "#6b3f22", "#3b2010", 8, rx=10), R(s, 30, 60, 460, 110, "#1e1008", rx=6)])
s.write()
clip("BrownDrawer", [pic("browndrawer", 520, 300, "f1", frames=1), pic("browndrawer", 520, 300, "f2", frames=2),
                     sym("Pick13", 220, 70, name="thing13", frames=2, scaleX=1.2, scaleY=1.2)], frames=2, cls="l5Reveal")
clip("BrownFront", [sym("BrownDrawer", 0, 0, name="brwndraw1")])

# ================= the views =================
VIEWS = ["bg1", "z1", "z2", "z3", "z4", "z5", "z6", "z7", "z8", "z9", "z10", "z11", "z12", "z13", "z14", "z15", "z16", "z18"]
level = []


def at(v, *cs):
    for c in cs:
        c = dict(c)
        c["frames"] = v
        level.append(c)


def far(c):
    c["mouseEnabled"] = False
    return c


# bg1: hotspots under the drawings, which take no presses but the small drawer's item
at("bg1", view("bg1", "the studio: table, colour board, white board, door, blue board, pastes, drawers, bag, box", bg1_art))
for k, (x, y, w, h) in enumerate([(30, 240, 235, 185), (30, 48, 260, 80), (282, 428, 139, 116), (830, 105, 300, 85), (930, 400, 182, 152),
                                  (700, 270, 209, 228), (440, 385, 90, 140), (560, 365, 120, 165), (322, 48, 129, 101),
                                  (665, 60, 140, 134), (482, 112, 156, 288), (342, 156, 96, 80)], 1):
    at("bg1", hot("hit%d" % k, x, y, w, h))
at("bg1", far(sym("PaperBoardFar", 40, 58, name="paper_mc", scaleX=0.3, scaleY=0.3)),
   far(sym("WhiteBoardFar", 322, 48, name="white_board", scaleX=0.23, scaleY=0.23)),
   far(sym("TissueFar", 342, 156, name="tissue_mc", scaleX=0.2, scaleY=0.2)),
   far(sym("Door", 482, 112, name="door_mc", scaleX=0.6, scaleY=0.6)),
   far(sym("BlueBoardFar", 665, 60, name="blueboard", scaleX=0.28, scaleY=0.28)))
for k in range(5):
    at("bg1", far(sym("Paste%dFar" % (k + 1), 835 + k * 58, 110, name="pastee%d" % (k + 1), scaleX=0.36, scaleY=0.36)))
at("bg1", far(sym("DrawUnitFar", 700, 270, name="draww1", scaleX=0.95, scaleY=0.95)),
   far(sym("BagFar", 282, 428, name="bag_mc", scaleX=0.29, scaleY=0.29)),
   far(sym("BoxFar", 930, 400, name="boxx_mc", scaleX=0.38, scaleY=0.38)),
   far(sym("Art1", 70, 250, name="thing1", scaleX=0.75, scaleY=0.75)),
   far(sym("Art2", 150, 246, name="thing2", scaleX=0.8, scaleY=0.8)),
   far(sym("Art3", 455, 388, name="thing3", scaleX=0.8, scaleY=0.8)),
   far(sym("Art4", 590, 368, name="thing4", scaleX=0.9, scaleY=0.9)))

at("z1", view("z1", "the table top", lambda s: table(s, 120, 330, 900, 200)), sym("Pick1", 360, 180, name="thing1", scaleX=2.2, scaleY=2.2),
   sym("Pick2", 600, 150, name="thing2", scaleX=2.6, scaleY=2.6))


def z2_art(s):
    out = [R(s, 150, 130, 846, 246, DARK, rx=8), R(s, 160, 18, 826, 100, "#b88a55", rx=10)]
    for i in range(4):
        out.append(R(s, 173 + 75 + 220 * i - 32, 36, 64, 64, PAPER, "#2b2420", 4, rx=4, flat=True))
    for i, col in enumerate((YELLOW, CYAN, MAGENTA)):
        out.append(E(s, 358 + 220 * i, 68, 26, 26, col, "#3b2a1a", 4))
    return out


at("z2", view("z2", "the colour board: four papers, the mixes wanted between them on the strip above", z2_art),
   sym("PaperBoard", 173, 150, name="paper_mc"))
for i in range(4):
    at("z2", hot("hitstobj%d" % (7 + i), 173 + 220 * i, 150, 150, 200))
at("z3", view("z3", "the bag on the floor", lambda s: []), sym("Bag", 330, 100, name="bag_mc"), hot("zss1", 510, 270, 120, 80))
at("z4", view("z4", "the bag's clasp lock", lambda s: [R(s, 0, 0, 1147, ROOM_H, "#8c4a2f", "none", 0)], stripes=False),
   sym("Puzzlea1", 340, 190, name="puzzlea1"))
at("z5", view("z5", "the wall of pastes", lambda s: []))
for k in range(5):
    at("z5", sym("Paste%dFar" % (k + 1), 200 + k * 150, 150, name="pastee%d" % (k + 1), scaleX=0.8, scaleY=0.8))
at("z5", hot("zss2", 190, 140, 760, 190))
at("z6", view("z6", "the box", lambda s: []), sym("Box", 330, 110, name="boxx_mc"), hot("zss3", 520, 250, 100, 80))
at("z7", view("z7", "the box's lock: rings, then lamps", lambda s: [R(s, 0, 0, 1147, ROOM_H, WOOD, "none", 0)], stripes=False),
   sym("Puzzlea3", 170, 60, name="puzzlea3"))
at("z8", view("z8", "the brown drawer", lambda s: [R(s, 280, 100, 580, 360, "#c9a27a", "#7a5a3a", 6, rx=8)]),
   sym("BrownFront", 310, 130, name="brwndraw"), hot("zss5", 480, 220, 180, 100))
at("z9", view("z9", "the stool", lambda s: stool(s, 420, 330, 300, 200)), sym("Pick3", 500, 190, name="thing3", scaleX=2.0, scaleY=2.0))
at("z10", view("z10", "the crate", lambda s: crate(s, 400, 300, 350, 230)), sym("Pick4", 490, 120, name="thing4", scaleX=2.4, scaleY=2.4))
at("z11", view("z11", "the white board", lambda s: []), sym("WhiteBoard", 290, 40, name="white_board"), hot("hitstobj1", 520, 290, 100, 130))
at("z12", view("z12", "the blue board", lambda s: []), sym("BlueBoard", 320, 45, name="blueboard"))
at("z13", view("z13", "the drawer unit, the table behind", lambda s: table(s, 30, 330, 220, 110)),
   sym("Art1", 60, 278, name="thing1", scaleX=0.7, scaleY=0.7), sym("Art2", 140, 276, name="thing2", scaleX=0.75, scaleY=0.75),
   sym("DrawUnit", 420, 40, name="draww1", scaleX=2.0, scaleY=2.0), hot("zss4", 452, 260, 376, 208))
at("z14", view("z14", "the door and its three places", lambda s: []), sym("Door", 440, 40, name="door_mc"))
for i in range(3):
    at("z14", hot("hitstobj%d" % (8 + i), 520, 100 + 130 * i, 100, 100))
at("z15", view("z15", "the brown drawer's die lock", lambda s: [R(s, 0, 0, 1147, ROOM_H, "#6b3f22", "none", 0)], stripes=False),
   sym("Puzzlea2", 340, 190, name="puzzlea2"))
at("z16", view("z16", "the pastes close", lambda s: []))
for k in range(5):
    at("z16", sym("Paste%d" % (k + 1), 150 + k * 175, 160, name="pastee%d" % (k + 1)))
at("z18", view("z18", "the tissue box", lambda s: table(s, 250, 480, 650, 80)), sym("Tissue", 330, 90, name="tissue_mc", props={"flag": 8}))

ALL = [1, len(VIEWS)]
level += [sym("BarStrip", 0, 569, frames=ALL), sym("Storage", 900, 0, name="storagedevice", frames=ALL),
          sym("ArrowL", 250, 578, name="prev_inv", frames=ALL, alpha=0.58), sym("ArrowR", 837, 578, name="next_inv", frames=ALL, alpha=0.58),
          sym("Blocker", 250, 578, name="phit", frames=ALL, scaleX=0.6, scaleY=0.76),
          sym("Blocker", 837, 578, name="nhit", frames=ALL, scaleX=0.6, scaleY=0.76),
          sym("BackBtn", 16, 488, name="back_btn", frames=ALL),
          sym("Blocker", 0, 0, name="panel_stop_mc", frames=ALL, scaleX=11.47, scaleY=5.69)]
for k in range(1, 9):
    level.append(sym("Panel%d" % k, 537.2, 1289.9, name="panel%d_mc" % k, frames=ALL, scaleX=0.0))
clip("level5", level, frames=len(VIEWS), cls="level5", labels={v: i + 1 for i, v in enumerate(VIEWS)})


def write():
    out = ["// Level 5 of Tarrowen: the studio. Written by make_content.py; edit that, not this.", "{", '  "symbols": {']
    names = list(S)
    for i, name in enumerate(names):
        s = S[name]
        head = {k: v for k, v in s.items() if k != "children"}
        line = '    %s: {' % json.dumps(name)
        line += "".join("%s: %s, " % (json.dumps(k), json.dumps(v)) for k, v in head.items())
        out.append(line + '"children": [')
        kids = s["children"]
        for j, c in enumerate(kids):
            out.append("      " + json.dumps(c) + ("," if j + 1 < len(kids) else ""))
        out.append("    ]}" + ("," if i + 1 < len(names) else ""))
    out += ["  }", "}"]
    with open(os.path.join(HERE, "level5.clips.json"), "w") as f:
        f.write("\n".join(out) + "\n")


write()
print("wrote", len(S), "symbols")
