#!/usr/bin/env python3
"""Writes level 3's content: level3.clips.json and the pictures in ../art/.

Run from anywhere: python3 make_content.py. Each picture is an SVG drawn in the
level's palette (a clockmaker's workshop: warm wood, brass, teal ink, deep red),
one per view background, one per item, one per animated clip with a group per
frame (id "f<N>"). Press areas are the engine's invisible Hot boxes, scaled.
"""
import json, os

HERE = os.path.dirname(os.path.abspath(__file__))
ART = os.path.join(HERE, "..", "art")
OUT = os.path.join(HERE, "level3.clips.json")
os.makedirs(ART, exist_ok=True)

# ---- palette ----
WALL, WALL2 = "#7d6246", "#735a40"
FLOOR = "#8e6a44"
WOOD, DARK = "#a0703f", "#5e3c22"
BRASS = "#c9a23a"
TEAL = "#2f8a84"
RED = "#b03a30"
CREAM = "#efe3c6"
INK = "#2b2420"
GREEN, BLUE = "#3f8f4a", "#3a62b0"
GLOW = "#ffd84a"
IRON = "#6f7378"
MS1 = 2.03
W, H = 1147, 569


def shade(hex_, f):
    """f > 0 lightens toward white, f < 0 darkens toward black."""
    r, g, b = (int(hex_[i:i + 2], 16) for i in (1, 3, 5))
    if f >= 0:
        r, g, b = (int(c + (255 - c) * f) for c in (r, g, b))
    else:
        r, g, b = (int(c * (1 + f)) for c in (r, g, b))
    return "#%02x%02x%02x" % (r, g, b)


class Svg:
    """One picture: named groups of elements, gradients made per colour."""

    def __init__(self, name, w, h):
        self.name, self.w, self.h = name, w, h
        self.defs, self.groups, self.cur = {}, [], None
        self.group("art")

    def group(self, gid):
        self.cur = []
        self.groups.append((gid, self.cur))
        return self

    def grad(self, col):
        gid = "g" + col[1:]
        if gid not in self.defs:
            self.defs[gid] = (f'<linearGradient id="{gid}" x1="0" y1="0" x2="0.35" y2="1">'
                              f'<stop offset="0" stop-color="{shade(col, 0.22)}"/>'
                              f'<stop offset="1" stop-color="{shade(col, -0.12)}"/></linearGradient>')
        return f"url(#{gid})"

    def paint(self, col, flat, edge, lw):
        fill = "none" if col is None else (col if flat else self.grad(col))
        stroke = "" if edge is False else f' stroke="{edge or shade(col or INK, -0.45)}" stroke-width="{lw}"'
        return f'fill="{fill}"{stroke}'

    def add(self, s):
        self.cur.append(s)
        return self

    def rect(self, x, y, w, h, col, rx=0, flat=False, edge=None, lw=2, op=1):
        return self.add(f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{rx}" {self.paint(col, flat, edge, lw)} opacity="{op}"/>')

    def ell(self, cx, cy, rx, ry, col, flat=False, edge=None, lw=2, op=1):
        return self.add(f'<ellipse cx="{cx}" cy="{cy}" rx="{rx}" ry="{ry}" {self.paint(col, flat, edge, lw)} opacity="{op}"/>')

    def poly(self, pts, col, flat=False, edge=None, lw=2, op=1):
        p = " ".join(f"{x},{y}" for x, y in pts)
        return self.add(f'<polygon points="{p}" {self.paint(col, flat, edge, lw)} opacity="{op}"/>')

    def path(self, d, col, flat=False, edge=None, lw=2, op=1):
        return self.add(f'<path d="{d}" {self.paint(col, flat, edge, lw)} opacity="{op}"/>')

    def line(self, x1, y1, x2, y2, col, lw=3, op=1):
        return self.add(f'<line x1="{x1}" y1="{y1}" x2="{x2}" y2="{y2}" stroke="{col}" stroke-width="{lw}" stroke-linecap="round" opacity="{op}"/>')

    def text(self, x, y, s, size, col, weight="bold"):
        return self.add(f'<text x="{x}" y="{y}" font-family="Noto Sans" font-weight="{weight}" font-size="{size}" '
                        f'text-anchor="middle" fill="{col}">{s}</text>')

    def shadow(self, cx, cy, rx, ry=8):
        return self.ell(cx, cy, rx, ry, "#000000", flat=True, edge=False, op=0.22)

    def write(self):
        out = [f'<svg xmlns="http://www.w3.org/2000/svg" width="{self.w}" height="{self.h}" viewBox="0 0 {self.w} {self.h}">']
        if self.defs:
            out.append("  <defs>" + "".join(self.defs.values()) + "</defs>")
        for gid, els in self.groups:
            if not els:
                continue
            out.append(f'  <g id="{gid}">')
            out += ["    " + e for e in els]
            out.append("  </g>")
        out.append("</svg>\n")
        with open(os.path.join(ART, self.name + ".svg"), "w") as f:
            f.write("\n".join(out))


def pic(name, w, h, gid=None):
    ref = f"art/{name}.svg" + (f"#{gid}" if gid else "")
    return {"shape": {"svg": ref, "width": w, "height": h}}


S = {}


def clip(name, children, frames=None, cls=None, labels=None):
    s = {"children": children}
    if frames:
        s["frames"] = frames
    if cls:
        s["class"] = cls
    if labels:
        s["labels"] = labels
    S[name] = s


def sym(symbol, x=0, y=0, name=None, frames=None, **kw):
    c = {"symbol": symbol, "x": x, "y": y}
    if name:
        c["name"] = name
    if frames is not None:
        c["frames"] = frames
    c.update(kw)
    return c


def hot(name, x, y, w, h, frames=None, **kw):
    return sym("Hot", x, y, name=name, frames=frames, scaleX=round(w / 100, 4), scaleY=round(h / 100, 4), **kw)


def framed(name, w, h, n, draw, cls=None, extra=()):
    """An animated clip: one SVG, a group per frame, drawn by draw(svg, frame)."""
    s = Svg(name, w, h)
    for f in range(1, n + 1):
        s.group(f"f{f}")
        draw(s, f)
    s.write()
    kids = [dict(pic(name, w, h, f"f{f}"), frames=f) for f in range(1, n + 1)]
    clip(name, kids + list(extra), frames=n, cls=cls)


def deco(name, w, h, frames):
    """An animated clip's pictures, which leave presses to its press areas."""
    return [dict(pic(name, w, h, f"f{f}"), frames=f, mouseEnabled=False) for f in frames]


def still(name, w, h, draw):
    s = Svg(name, w, h)
    draw(s)
    s.write()
    return pic(name, w, h)


# ---------------------------------------------------------------- items
def item_ink(s, ox=0, oy=0, k=1.0, full=True):
    s.rect(ox + 22 * k, oy + 6 * k, 26 * k, 12 * k, DARK, rx=3)
    s.path(f"M {ox+18*k} {oy+18*k} L {ox+52*k} {oy+18*k} L {ox+60*k} {oy+40*k} L {ox+60*k} {oy+64*k} L {ox+10*k} {oy+64*k} L {ox+10*k} {oy+40*k} Z", "#bfe6e2", lw=2)
    if full:
        s.rect(ox + 12 * k, oy + 40 * k, 46 * k, 22 * k, TEAL, rx=3, edge=False)
    s.rect(ox + 20 * k, oy + 30 * k, 10 * k, 6 * k, "#ffffff", flat=True, edge=False, op=0.6)


def item_pane(s, spots=None):
    s.rect(6, 8, 58, 56, DARK, rx=6)
    s.rect(12, 14, 46, 44, "#d8ecf0", rx=3)
    for i, (cx, cy) in enumerate(SPOTS_ICON):
        s.ell(cx, cy, 6, 6, "#ffffff", edge="#7a8a90", lw=1)


SPOTS_ICON = [(22, 24), (48, 24), (35, 36), (22, 48), (48, 48)]


def item_dropper(s, loaded):
    s.ell(35, 14, 9, 9, RED, lw=2)
    s.rect(31, 20, 8, 10, DARK, rx=2)
    s.path("M 30 30 L 40 30 L 38 60 L 35 66 L 32 60 Z", "#dfeff2", lw=2)
    if loaded:
        s.path("M 31 42 L 39 42 L 38 60 L 35 66 L 32 60 Z", TEAL, edge=False)


def item_key(s):
    s.ell(20, 35, 14, 14, BRASS, lw=3)
    s.ell(20, 35, 5, 5, CREAM, flat=True)
    s.rect(32, 31, 32, 8, BRASS, rx=2)
    s.rect(52, 39, 6, 12, BRASS)
    s.rect(42, 39, 6, 8, BRASS)


def item_crank(s):
    s.rect(10, 30, 44, 10, IRON, rx=4, lw=2)
    s.rect(46, 12, 10, 28, IRON, rx=4)
    s.ell(51, 12, 9, 9, RED)
    s.ell(14, 35, 9, 9, "#50545a")


def item_windkey(s):
    s.ell(35, 22, 20, 14, BRASS, lw=3)
    s.ell(35, 22, 8, 5, CREAM, flat=True)
    s.rect(30, 34, 10, 30, BRASS, rx=2)


def item_screwdriver(s):
    s.rect(26, 6, 18, 30, RED, rx=7)
    s.rect(32, 36, 6, 24, "#c8ccd0", lw=1)
    s.rect(31, 60, 8, 6, "#9aa0a6", lw=1)


def item_scissors(s):
    s.ell(22, 50, 10, 10, None, edge=RED, lw=5)
    s.ell(48, 50, 10, 10, None, edge=RED, lw=5)
    s.line(28, 42, 50, 8, "#b8bdc2", 6)
    s.line(42, 42, 20, 8, "#c8ccd0", 6)
    s.ell(35, 33, 3, 3, INK, flat=True)


def hand_shape(s, length, width, col, ox=35, oy=35):
    """A clock hand pointing up from (ox, oy)."""
    s.path(f"M {ox-width/2} {oy} L {ox} {oy-length} L {ox+width/2} {oy} Z", col, lw=2)
    s.ell(ox, oy, width * 0.7, width * 0.7, col)


def item_small_hand(s):
    s.add('<g transform="rotate(45 24 48)">')
    hand_shape(s, 30, 14, DARK, 24, 48)
    s.add("</g>")


def item_big_hand(s):
    s.add('<g transform="rotate(45 20 52)">')
    hand_shape(s, 44, 10, INK, 20, 52)
    s.add("</g>")


def item_knob(s):
    s.rect(28, 40, 14, 24, BRASS, rx=3)
    s.ell(35, 28, 22, 18, BRASS, lw=3)
    s.ell(29, 22, 6, 4, "#fff5cc", flat=True, edge=False)


ITEMS = {1: lambda s: item_ink(s), 2: item_pane, 3: lambda s: item_dropper(s, False), 4: item_key, 5: item_crank,
         6: item_windkey, 7: item_screwdriver, 8: item_scissors, 9: item_small_hand, 10: item_big_hand, 11: item_knob}
for n, draw in ITEMS.items():
    s = Svg(f"item{n}", 70, 70)
    draw(s)
    s.write()
    clip(f"Art{n}", [pic(f"item{n}", 70, 70)])


def pickup(n, x, y, scale=1.0, name=None, frames=None):
    if f"Pick{n}" not in S:
        clip(f"Pick{n}", [{"symbol": "IconBox"}, {"symbol": f"Art{n}"}])
    return sym(f"Pick{n}", x, y, name=name or f"thing{n}", frames=frames, scaleX=scale, scaleY=scale)


def picture(n, x, y, scale=0.4, name=None, frames=None):
    return sym(f"Art{n}", x, y, name=name or f"thing{n}", frames=frames, scaleX=scale, scaleY=scale)


# ---- icons and their inner clips ----
def item_dropper_in(s):
    s.ell(35, 4, 6, 6, RED)
    s.rect(33, 8, 4, 30, "#dfeff2", edge="#88aaaa", lw=1)


# obj1 shows the dropper standing in the bottle while the glass waits for the tap.
framed("Obj1", 70, 70, 4, lambda s, f: (item_ink(s, full=f != 4), f == 4 and item_dropper_in(s)))


framed("Obj3", 70, 70, 2, lambda s, f: item_dropper(s, f == 2))
# obj2: the pane; its spots p1..p5 fill, and the whole shows the clue once all are.
still("pane_icon", 70, 70, lambda s: (s.rect(6, 8, 58, 56, DARK, rx=6), s.rect(12, 14, 46, 44, "#d8ecf0", rx=3)))
SPOT_FILL = {2: "#bfe0dd", 3: "#7fc2bc", 4: "#4fa39c", 5: TEAL}
framed("IconSpot", 14, 14, 5, lambda s, f: s.ell(7, 7, 6, 6, "#ffffff" if f == 1 else SPOT_FILL[f], edge="#5a6a70", lw=1))
still("pane_icon_clue", 70, 70, lambda s: (s.rect(12, 14, 46, 44, CREAM, rx=3, op=0.9),
                                            s.text(22, 44, "2", 20, RED), s.text(35, 44, "4", 20, GREEN), s.text(48, 44, "3", 20, BLUE)))
clip("Obj2", [pic("pane_icon", 70, 70)] + [sym("IconSpot", cx - 7, cy - 7, name=f"p{k + 1}") for k, (cx, cy) in enumerate(SPOTS_ICON)]
     + [{"symbol": "Obj2Clue", "name": "clue", "visible": False}])
clip("Obj2Clue", [pic("pane_icon_clue", 70, 70)])


def icon_children(n):
    if n == 1:
        return [sym("Obj1", name="obj1")]
    if n == 2:
        return [sym("Obj2", name="obj2")]
    if n == 3:
        return [sym("Obj3", name="obj3")]
    return [sym(f"Art{n}")]


bar = [{"include": "RoomSlots"}]
for n in range(1, 12):
    clip(f"Icon{n}", [sym("IconBox", 5, 3)] + [dict(c, x=c.get("x", 0) + 5, y=c.get("y", 0) + 3) for c in icon_children(n)], cls="Icon")
    bar.append(sym(f"Icon{n}", 300, 900, name=f"stobj{n}"))
clip("Storage", bar)

# ---------------------------------------------------------------- the cupboard
CUP_W, CUP_H = 420, 300


def dial_plate(s, x, y, labels, cols):
    s.rect(x, y, 96, 40, BRASS, rx=6)
    for i in range(3):
        s.rect(x + 8 + i * 29, y + 8, 22, 24, CREAM, rx=3, lw=1)
        s.ell(x + 19 + i * 29, y + 20, 5, 5, cols[i], flat=True, edge=False)


def compartment(s, f, lockcols):
    """120 x 120: frame 1 closed with its dial plate, 2 open, 3 open and empty."""
    if f == 1:
        s.rect(0, 0, 120, 120, WOOD, rx=4)
        s.rect(10, 10, 100, 100, shade(WOOD, 0.08), rx=3, lw=1)
        dial_plate(s, 12, 40, None, lockcols)
    else:
        s.rect(0, 0, 120, 120, "#3a2616", rx=4)
        s.poly([(0, 0), (-26, 12), (-26, 128), (0, 120)], WOOD)


COLS = [RED, GREEN, BLUE]
for nm in ("Cu1", "Cu3"):
    framed(f"{nm}art", 120, 120, 3, lambda s, f: compartment(s, f, COLS))
# cu1 holds item 8, cu3 item 6: full and far forms.
for nm, item in (("Cu1", 8), ("Cu3", 6)):
    kids = deco(f"{nm}art", 120, 120, (1, 2, 3))
    clip(nm, kids + [pickup(item, 25, 25, 1.0, frames=2)], frames=3, cls="l3Reveal")
    clip(nm + "Far", kids + [picture(item, 25, 25, 1.0, frames=2)], frames=3, cls="l3FarReveal")


def cu2_frame(s, f):
    s.rect(0, 0, 120, 220, "#3a2616", rx=4)
    if f <= 5:
        w = 120 - (f - 1) * 24
        s.rect(0, 0, max(w, 14), 220, WOOD, rx=4)
        if f == 1:
            s.rect(12, 14, 96, 192, shade(WOOD, 0.08), rx=3, lw=1)
            s.rect(92, 96, 16, 30, BRASS, rx=3)
            s.ell(100, 106, 4, 4, INK, flat=True)
            s.rect(98, 108, 4, 12, INK, flat=True, edge=False)
    else:
        s.poly([(0, 0), (-30, 14), (-30, 230), (0, 220)], WOOD)
        s.rect(10, 150, 100, 8, DARK, edge=False)


framed("Cu2art", 120, 220, 7, cu2_frame)
for nm, cls, full in (("Cu2", "l3Cu2", True), ("Cu2Far1", "l3Cu2Far1", False), ("Cu2Far2", "l3Cu2Far2", False)):
    kids = deco("Cu2art", 120, 220, range(1, 8))
    thing = pickup(5, 25, 75, 1.0, frames=6) if full else picture(5, 25, 75, 1.0, frames=6)
    clip(nm, kids + [thing], frames=7, cls=cls)


def cup_body(s):
    s.shadow(CUP_W / 2, CUP_H + 4, CUP_W / 2)
    s.rect(0, 0, CUP_W, CUP_H, DARK, rx=6, lw=3)
    s.rect(-8, -14, CUP_W + 16, 20, shade(DARK, 0.1), rx=4)
    s.rect(10, 20, CUP_W - 20, CUP_H - 30, shade(DARK, -0.2), rx=4, lw=1)
    s.rect(12, 180, 136, 100, WOOD, rx=4)
    s.rect(272, 180, 136, 100, WOOD, rx=4)
    s.ell(80, 230, 6, 6, BRASS)
    s.ell(340, 230, 6, 6, BRASS)


cup_pic = still("cup", CUP_W, CUP_H, cup_body)
for form, cls, cu1, cu2, cu3 in (("A", "l3CupA", "Cu1Far", "Cu2", "Cu3Far"), ("C1", "l3CupC", "Cu1", "Cu2Far1", "Cu3Far"),
                                  ("C3", "l3CupC", "Cu1Far", "Cu2Far1", "Cu3"), ("D", "l3CupD", "Cu1Far", "Cu2Far2", "Cu3Far")):
    kids = [cup_pic, sym(cu1, 20, 40, name="cu1"), sym(cu2, 150, 40, name="cu2"), sym(cu3, 280, 40, name="cu3")]
    if form != "D":  # the door's keyhole: item 4
        kids.append(hot("hitstobj6", 232, 126, 40, 54))
    clip("Cup" + form, kids, cls=cls)

# ---------------------------------------------------------------- animated targets
def blind(s, f):  # paint1: a painted roller blind tied with a string; cut, it rolls up
    s.rect(-10, -16, 300, 18, DARK, rx=6)
    h = 220 - (f - 1) * 40 if f < 7 else 8
    s.rect(0, 0, 280, max(h, 8), "#c9b98f", rx=2)
    if f == 1:
        s.ell(140, 90, 70, 50, "#d9a441", lw=2, op=0.9)   # a painted sun
        for i in range(8):
            s.line(140, 90, 140 + 100 * [1, .7, 0, -.7, -1, -.7, 0, .7][i], 90 + 80 * [0, .7, 1, .7, 0, -.7, -1, -.7][i], "#d9a441", 4, 0.7)
        s.line(140, -4, 140, 228, "#efe3c6", 3)
        s.rect(124, 212, 32, 14, RED, rx=4)
    s.rect(-4, max(h, 8) - 6, 288, 12, DARK, rx=6)


framed("Paint1art", 280, 230, 7, blind)
clip("Paint1", deco("Paint1art", 280, 230, range(1, 8)) + [hot("hitstobj1", 110, 190, 60, 40, frames=1)],
     frames=7, cls="l3Paint1")
clip("Paint1Far", deco("Paint1art", 280, 230, (1, 7)), frames=7, cls="l3FarPaint1")


def box_frame(s, f, clue):  # place1: a screwed box; its lid lifts, the clock drawn inside
    oy = 150  # room above for the lid standing open
    s.shadow(110, oy + 168, 110)
    s.rect(0, oy + 60, 220, 104, WOOD, rx=4)
    if f == 1:
        s.rect(0, oy + 20, 220, 44, shade(WOOD, 0.1), rx=4)
        for x in (16, 204):
            s.ell(x, oy + 42, 7, 7, "#c8ccd0")
            s.line(x - 5, oy + 42, x + 5, oy + 42, INK, 2)
    else:
        t = min(f - 1, 6) / 6
        s.rect(4, oy + 52, 212, 14, "#3a2616", rx=2)
        s.poly([(0, oy + 60), (220, oy + 60), (220 - 10 * t, oy + 60 - 150 * t), (10 * t, oy + 60 - 150 * t)], shade(WOOD, 0.1))
        if f == 7 and clue:
            clock_picture(s, 110, oy - 15, 58)


def clock_picture(s, cx, cy, r):
    """The time the clock wants, drawn as the clock draws it: 3 o'clock."""
    s.ell(cx, cy, r, r, CREAM, lw=4, edge=DARK)
    for i in range(12):
        import math
        a = math.radians(i * 30)
        s.line(cx + math.sin(a) * r * 0.8, cy - math.cos(a) * r * 0.8, cx + math.sin(a) * r * 0.95, cy - math.cos(a) * r * 0.95, INK, 3)
    s.line(cx, cy, cx, cy - r * 0.82, INK, 6)      # big hand at 12
    s.line(cx, cy, cx + r * 0.55, cy, DARK, 9)     # small hand at 3
    s.ell(cx, cy, 5, 5, BRASS)


framed("Place1art", 220, 320, 7, lambda s, f: box_frame(s, f, True))
place1_kids = deco("Place1art", 220, 320, range(1, 8))
clip("Place1", place1_kids + [hot("hitstobj2", 0, 170, 220, 44, frames=1)], frames=7, cls="l3Place1")
clip("Place1b", place1_kids + [hot("hitstobj2", 0, 170, 220, 44, frames=1)], frames=7, cls="l3Place1b")
clip("Place1Far", [place1_kids[0], place1_kids[6]], frames=7, cls="l3FarPlace1")


def musicbox(s, f):  # place2: a music box with a winding hole; it opens on the two hands
    s.shadow(120, 176, 120)
    s.rect(0, 70, 240, 100, "#7a3b2e", rx=6)
    s.rect(10, 90, 220, 60, shade("#7a3b2e", 0.1), rx=4, lw=1)
    if f == 1:
        s.rect(0, 40, 240, 36, shade("#7a3b2e", 0.15), rx=6)
        s.ell(216, 120, 10, 10, INK, flat=True)
        s.ell(216, 120, 14, 14, None, edge=BRASS, lw=3)
    else:
        t = min(f - 1, 7) / 7
        s.poly([(0, 70), (240, 70), (240 - 12 * t, 70 - 110 * t), (12 * t, 70 - 110 * t)], shade("#7a3b2e", 0.15))
        s.rect(14, 74, 212, 14, "#2a1612", edge=False)
        s.ell(50, 80, 8, 4, BRASS, op=0.9)


framed("Place2art", 240, 180, 8, musicbox)
clip("Place2", deco("Place2art", 240, 180, range(1, 9)) +
     [hot("hitstobj3", 196, 100, 40, 40, frames=1), pickup(10, 50, 50, 1.0, frames=8), pickup(9, 130, 50, 1.0, frames=8)],
     frames=8, cls="l3Place2")


def winch(s, f):  # place3: a winch; the crank goes on twice; the rope runs up
    s.rect(0, 0, 260, 260, IRON, rx=10, lw=3)
    s.ell(130, 130, 80, 80, shade(IRON, -0.2))
    s.ell(130, 130, 24, 24, "#3a3d40")
    s.line(130, 50, 130, -200, "#c9b98f", 6)
    if f in (1,):
        s.ell(130, 130, 12, 12, INK, flat=True)
    if 2 <= f <= 5:
        import math
        a = math.radians((f - 2) * 90)
        s.line(130, 130, 130 + math.cos(a) * 70, 130 + math.sin(a) * 70, IRON, 12)
        s.ell(130 + math.cos(a) * 70, 130 + math.sin(a) * 70, 12, 12, RED)
    if f == 5:  # a second socket: the crank on the ratchet
        s.ell(210, 220, 18, 18, BRASS)
        s.ell(210, 220, 7, 7, INK, flat=True)
    if f >= 6:
        import math
        a = math.radians((f - 6) * 90)
        s.line(210, 220, 210 + math.cos(a) * 40, 220 + math.sin(a) * 40, IRON, 10)
        s.ell(210 + math.cos(a) * 40, 220 + math.sin(a) * 40, 9, 9, RED)


framed("Place3art", 260, 260, 9, winch)
clip("Place3", deco("Place3art", 260, 260, range(1, 10)) +
     [hot("hitstobj7", 100, 100, 60, 60, frames=1), hot("hitstobj8", 186, 196, 48, 48, frames=5)], frames=9, cls="l3Place3")


def hatch(s, f):  # grfram: a lift hatch the winch raises; on top it holds the door knob
    s.rect(0, 0, 200, 160, "#3a2616", rx=4, lw=3)
    lift = {1: 0, 2: 70, 3: 140}[f]
    s.rect(6, 6 + lift, 188, 148 - lift, WOOD, rx=3) if lift < 140 else None
    if f >= 2:
        s.rect(20, 120, 160, 10, DARK)
    s.line(100, 0, 100, 6 + lift, "#c9b98f", 4)


framed("Grframart", 200, 160, 3, hatch)
gr_kids = deco("Grframart", 200, 160, (1, 2, 3))
clip("Grfram", gr_kids + [pickup(11, 65, 52, 1.0, frames=3)], frames=3, cls="l3Grfram")
clip("Pll", gr_kids + [picture(11, 65, 52, 1.0, frames=3)], frames=3, cls="l3Pll")

# ---------------------------------------------------------------- ff and clockv
def housing(s, f):  # ff: the board's housing; the board solved, its front drops open
    s.rect(0, 0, 260, 210, DARK, rx=6, lw=3)
    if f == 1:
        for r in range(4):
            for c in range(5):
                s.rect(22 + c * 44, 18 + r * 44, 36, 36, "#6b4a1a", rx=4, lw=1)
    else:
        s.rect(12, 12, 236, 186, "#2a1a10", rx=4)
        s.poly([(12, 198), (248, 198), (268, 240), (-8, 240)], shade(DARK, 0.15))


framed("Ffart", 270, 245, 2, housing)
ff_kids = deco("Ffart", 270, 245, (1, 2))
clip("Ff", ff_kids + [pickup(7, 95, 70, 1.0, frames=2)], frames=2, cls="l3Reveal")
clip("FfFar", ff_kids + [picture(7, 95, 70, 1.0, frames=2)], frames=2, cls="l3FarReveal")

# The clock's face, hands and marks, shared by the widget and clockv.
R = 170


def face(s, cx, cy, r):
    import math
    s.ell(cx, cy, r + 14, r + 14, WOOD, lw=4)
    s.ell(cx, cy, r, r, CREAM, lw=3, edge=DARK)
    for i in range(12):
        a = math.radians(i * 30)
        s.line(cx + math.sin(a) * r * 0.82, cy - math.cos(a) * r * 0.82, cx + math.sin(a) * r * 0.95, cy - math.cos(a) * r * 0.95, INK, 5)


still("clockface", 2 * R + 40, 2 * R + 40, lambda s: face(s, R + 20, R + 20, R))
BIG_L, SMALL_L = 150, 100
still("bighand", 40, BIG_L + 20, lambda s: hand_shape(s, BIG_L, 14, INK, 20, BIG_L))
still("smallhand", 50, SMALL_L + 20, lambda s: hand_shape(s, SMALL_L, 22, DARK, 25, SMALL_L))
still("hub", 40, 40, lambda s: s.ell(20, 20, 14, 14, BRASS))
clip("ClockFace", [dict(pic("clockface", 2 * R + 40, 2 * R + 40), x=-R - 20, y=-R - 20)])
clip("Mark", [{"shape": {"rect": [0, 0, 20, 20], "fill": {"color": "#ffffff", "alpha": 0}}}])
clip("Zone", [{"shape": {"rect": [0, 0, 36, 36], "fill": {"color": "#ffffff", "alpha": 0}}}])
clip("BigHand", [dict(pic("bighand", 40, BIG_L + 20), x=-20, y=-BIG_L), sym("Mark", -10, -BIG_L, name="hit")])
clip("SmallHand", [dict(pic("smallhand", 50, SMALL_L + 20), x=-25, y=-SMALL_L), sym("Mark", -10, -SMALL_L, name="kit")])
clip("Hub", [dict(pic("hub", 40, 40), x=-20, y=-20)])
# The marks: the big hand's at 12, the small hand's at 3 (the time behind place1).
clock_parts = [sym("ClockFace"), sym("Zone", -18, -BIG_L + 8 - 18, name="hit2"), sym("Zone", SMALL_L - 10 - 18, -18, name="hit1"),
               sym("SmallHand", name="small", rotation=150), sym("BigHand", name="big", rotation=225), sym("Hub")]
clip("Clock", clock_parts, cls="sol3")
# clockv: the clock as the wall shows it; opened, its face swings aside on item 4.
still("clockv_open", 420, 420, lambda s: (s.ell(210, 210, 184, 184, "#2a1a10", lw=4, edge=DARK), s.rect(150, 260, 120, 10, DARK)))
cv = [dict(sym("ClockFace", 210, 210), frames=1), dict(sym("SmallHand", 210, 210, name="small", rotation=150), frames=1),
      dict(sym("BigHand", 210, 210, name="big", rotation=225), frames=1), dict(sym("Hub", 210, 210), frames=1),
      dict(pic("clockv_open", 420, 420), frames=2)]
clip("Clockv", cv + [pickup(4, 175, 175, 1.0, frames=2)], frames=2, cls="l3Clockv")
clip("ClockvFar", cv + [picture(4, 175, 175, 1.0, frames=2)], frames=2, cls="l3FarClockv")

# ---------------------------------------------------------------- locks
def pips(s, n, col, cx=55, cy=62):
    spots = {1: [(0, 0)], 2: [(-18, -18), (18, 18)], 3: [(-22, -22), (0, 0), (22, 22)]}[n]
    for dx, dy in spots:
        s.ell(cx + dx, cy + dy, 10, 10, col)


def outer_dial(col):
    def draw(s, f):
        s.rect(0, 0, 110, 200, CREAM, rx=14, lw=6, edge=col)
        pips(s, f, col)
        s.line(14, 118, 96, 118, col, 3)
    return draw


WHEEL_MARK = {f: str(f - 1) for f in range(2, 12)}


def wheel(s, f):
    s.ell(30, 30, 28, 28, "#2a1a10", lw=3, edge=BRASS)
    if f == 1:
        s.ell(30, 30, 6, 6, BRASS)
    else:
        s.text(30, 40, WHEEL_MARK[f], 28, CREAM)


framed("Wheelart", 60, 60, 11, wheel)
clip("Wheel", [dict(pic("Wheelart", 60, 60, f"f{f}"), frames=f) for f in range(1, 12)], frames=11)
for i, col in enumerate(COLS):
    framed(f"Outer{i + 1}art", 110, 200, 3, outer_dial(col))
    clip(f"Outer{i + 1}", [dict(pic(f"Outer{i + 1}art", 110, 200, f"f{f}"), frames=f) for f in (1, 2, 3)]
         + [sym("Wheel", 25, 128, name="s", frames=[1, 3])], frames=3)
still("lockplate", 560, 300, lambda s: s.rect(4, 4, 552, 292, "#4a3424", rx=24, lw=6, edge=BRASS))
clip("Sol1", [dict(pic("lockplate", 560, 300), x=-60, y=-50)] + [sym(f"Outer{i + 1}", i * 160, 0, name=f"s{i + 1}") for i in range(3)], cls="sol1")


def digit_dial(col):
    def draw(s, f):
        s.rect(0, 0, 110, 150, CREAM, rx=14, lw=6, edge=col)
        s.text(55, 100, str(f), 72, INK)
    return draw


for i, col in enumerate(COLS):
    framed(f"Digit{i + 1}art", 110, 150, 5, digit_dial(col))
    clip(f"Digit{i + 1}", [dict(pic(f"Digit{i + 1}art", 110, 150, f"f{f}"), frames=f) for f in range(1, 6)], frames=5)
still("lockplate2", 560, 250, lambda s: s.rect(4, 4, 552, 242, "#3a3d40", rx=24, lw=6, edge=BRASS))
clip("Sol2", [dict(pic("lockplate2", 560, 250), x=-60, y=-50)] + [sym(f"Digit{i + 1}", i * 160, 0, name=f"s{i + 1}") for i in range(3)], cls="sol2")


def tile(s, f):
    if f == 1:
        s.rect(2, 2, 76, 76, "#5a3f16", rx=10, lw=3)
    else:
        s.rect(-6, -6, 92, 92, GLOW, rx=16, flat=True, edge=False, op=0.35)
        s.rect(2, 2, 76, 76, GLOW, rx=10, lw=3, edge="#a8781a")
        s.ell(28, 26, 12, 8, "#fffbe0", flat=True, edge=False)


framed("Tileart", 80, 80, 2, tile)
clip("Tile", [dict(pic("Tileart", 80, 80, f"f{f}"), frames=f) for f in (1, 2)], frames=2)
clip("Puz", [sym("Tile", c * 96, r * 96, name=f"s{r * 5 + c + 1}") for r in range(4) for c in range(5)])
still("boardplate", 540, 440, lambda s: s.rect(4, 4, 532, 432, DARK, rx=20, lw=6, edge=BRASS))
clip("Sol4", [dict(pic("boardplate", 540, 440), x=-40, y=-40), sym("Puz", name="puz")], cls="sol4")

# ---------------------------------------------------------------- door, latch, exit
def door(s, f, exitway=False):
    s.rect(0, 0, 240, 420, "#2a1a10", rx=4, lw=4)
    if exitway and f == 7:
        s.rect(10, 10, 220, 410, "#fff3c4", flat=True, edge=False)
        s.poly([(10, 10), (70, 40), (70, 400), (10, 420)], "#7a4a2a")
        return
    s.rect(10, 10, 220, 410, "#7a4a2a", rx=3)
    s.rect(30, 30, 180, 160, shade("#7a4a2a", -0.1), rx=3, lw=1)
    s.rect(30, 220, 180, 180, shade("#7a4a2a", -0.1), rx=3, lw=1)
    s.rect(186, 196, 40, 70, BRASS, rx=6)                 # the plate with its square hole
    if f == 1:
        s.rect(198, 222, 16, 16, INK, flat=True)
    else:
        import math
        a = (f - 2) * 18
        s.add(f'<g transform="rotate({a} 206 230)">')
        s.ell(206, 230, 26, 22, BRASS, lw=3)
        s.ell(198, 222, 7, 5, "#fff5cc", flat=True, edge=False)
        s.add("</g>")
    bolt = 0 if f < 7 else 1
    s.rect(236 - 50 * bolt, 300, 54, 16, "#9aa0a6")      # the bolt, drawn back at the end


framed("Doorart", 260, 430, 7, door)
door_kids = deco("Doorart", 260, 430, range(1, 8))
clip("Door", door_kids + [hot("hitstobj9", 180, 190, 52, 80, frames=1), hot("zs777", 170, 180, 70, 100, frames=[2, 6])], frames=7, cls="l3Door")
framed("Exitart", 260, 430, 7, lambda s, f: door(s, f, True))
clip("Exit", deco("Exitart", 260, 430, range(1, 8)) +
     [hot("hitstobj9", 180, 190, 52, 80, frames=1), hot("zs777", 170, 180, 70, 100, frames=1)], frames=7, cls="l3Exit")


def latch(s, f):  # a bolt box: lift the catch (zs8), slide the bolt (zs9)
    s.rect(0, 0, 300, 160, IRON, rx=10, lw=3)
    s.rect(20, 60, 260, 40, shade(IRON, -0.3), rx=6)
    bx = 40 if f < 3 else 170
    s.rect(bx, 64, 90, 32, "#c8ccd0", rx=4)
    s.rect(bx + 36, 30 if f >= 2 else 64, 18, 36 if f >= 2 else 0, "#c8ccd0") if f >= 2 else None
    if f == 1:
        s.poly([(140, 56), (170, 56), (170, 104), (140, 104)], BRASS)   # the catch, down
    else:
        s.poly([(140, 10), (170, 10), (170, 56), (140, 56)], BRASS)     # lifted
    s.line(215, 130, 265, 130, CREAM, 4) if f < 3 else s.line(35, 130, 85, 130, CREAM, 4)


framed("Latchart", 300, 160, 3, latch)
clip("Latch", deco("Latchart", 300, 160, (1, 2, 3)) +
     [hot("zs8", 130, 50, 50, 60, frames=1), hot("zs9", 40, 60, 90, 40, frames=2)], frames=3, cls="l3Latch")
clip("Sta", [still("sta", 60, 90, lambda s: (s.line(30, 0, 30, 30, "#c9b98f", 3), s.rect(6, 30, 48, 56, RED, rx=6),
                                           s.ell(30, 46, 6, 6, CREAM, flat=True)))])

# ---------------------------------------------------------------- panels
PW = 500


def squash(c):
    c = dict(c)
    c["x"] = round(c.get("x", 0) / MS1, 3)
    c["scaleX"] = round(c.get("scaleX", 1) / MS1, 5)
    return c


def panel(k, kids):
    back = sym("PanelBack", -PW + 20, 0)
    close = sym("CloseBtn", -70, 10, name=f"close{k}_mc")
    clip(f"Panel{k}", [squash(back)] + [squash(c) for c in kids] + [squash(close)], cls="l3TargetPanel")


def glass_frame(s, f):  # panel 1: the ink bottle; the dropper dips and fills
    s.shadow(200, 424, 130, 12)
    item_ink(s, 60, 60, 5.0)
    if f >= 2:
        depth = {2: 0, 3: 60, 4: 100}[f]
        s.ell(200, 10 + depth, 26, 26, RED)
        s.path(f"M 186 {30+depth} L 214 {30+depth} L 208 {200+depth} L 200 {220+depth} L 192 {200+depth} Z", "#dfeff2")
        if f == 4:
            s.path(f"M 188 {110+depth} L 212 {110+depth} L 208 {200+depth} L 200 {220+depth} L 192 {200+depth} Z", TEAL, edge=False)
            s.ell(200, 10 + depth, 34, 34, None, edge=GLOW, lw=5)


framed("Glassart", 400, 440, 4, glass_frame)
clip("Glass", deco("Glassart", 400, 440, range(1, 5)) + [hot("zt1", 160, 66, 80, 96, frames=4)],
     frames=4, cls="l3Glass")
panel(1, [sym("Glass", -PW + 70, 30, name="glass"), hot("hitstobj10", -PW + 170, 230, 200, 200)])

# panel 2: the pane with five spots; filled, they stain it and its numbers show.
PANE_SPOTS = [(110, 130), (290, 130), (200, 230), (110, 330), (290, 330)]
still("pane", 400, 440, lambda s: (s.rect(0, 0, 400, 440, DARK, rx=14, lw=4), s.rect(24, 24, 352, 392, "#d8ecf0", rx=8)))
framed("Spotart", 100, 100, 5, lambda s, f: (s.ell(50, 50, 44, 44, "#ffffff" if f == 1 else SPOT_FILL[f], edge="#5a6a70", lw=3),
                                             f > 1 and s.ell(36, 34, 10, 7, "#ffffff", flat=True, edge=False, op=0.6)))
clip("Spot", deco("Spotart", 100, 100, range(1, 6)), frames=5, cls="l3Spot")
still("paneclue", 400, 440, lambda s: (s.rect(40, 150, 320, 140, CREAM, rx=12, op=0.92),
                                        s.text(110, 255, "2", 110, RED), s.text(200, 255, "4", 110, GREEN), s.text(290, 255, "3", 110, BLUE)))
clip("PaneClue", [pic("paneclue", 400, 440)])
clip("Pane", [pic("pane", 400, 440)] + [sym("Spot", cx - 50, cy - 50, name=f"p{k + 1}") for k, (cx, cy) in enumerate(PANE_SPOTS)]
     + [sym("PaneClue", name="clue", visible=False)])
panel(2, [sym("Pane", -PW + 70, 40, name="glass")] +
      [hot(f"hitstobj{11 + k}", -PW + 70 + cx - 50, 40 + cy - 50, 100, 100) for k, (cx, cy) in enumerate(PANE_SPOTS)])

# ---------------------------------------------------------------- views
VIEWS = ["bg1", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom7", "zoom8", "zoom12", "zoom13", "zoom14", "zoom15",
         "zoom16", "zoom17", "zoom21", "zoom50", "zoom52", "zoom53", "zoom54", "zoom55"]
F = {v: i + 1 for i, v in enumerate(VIEWS)}
level = []


def at(view, child):
    level.append(dict(child, frames=F[view]))


def room(s, horizon=420):
    s.rect(0, 0, W, horizon, WALL, flat=False, edge=False)
    for x in range(0, W, 48):
        s.rect(x, 0, 24, horizon, WALL2, flat=True, edge=False, op=0.5)
    s.rect(0, horizon, W, H - horizon, FLOOR, edge=False)
    for y in range(horizon + 30, H, 36):
        s.line(0, y, W, y, shade(FLOOR, -0.2), 2, 0.6)
    s.rect(0, horizon - 8, W, 14, DARK, edge=False)


def background(view, draw, horizon=420):
    def full(s):
        room(s, horizon) if horizon else s.rect(0, 0, W, H, "#3a2a1c", edge=False)
        draw(s)
    at(view, still("v_" + view, W, H, full))


def table(s, x, y, w, h=16, legs=90):
    s.shadow(x + w / 2, y + h + legs + 2, w / 2)
    s.rect(x, y, w, h, WOOD, rx=3)
    s.rect(x + 10, y + h, 12, legs, DARK)
    s.rect(x + w - 22, y + h, 12, legs, DARK)


# bg1: the workshop
def bg1_art(s):
    s.rect(36, 110, 120, 150, IRON, rx=10)                    # lock box on the wall (hit1)
    s.ell(96, 185, 22, 22, BRASS)
    s.rect(180, 62, 400, 14, DARK)                            # shelf over the cupboard (hit4)
    table(s, 600, 400, 150, legs=110)                         # small table (hit5)
    table(s, 770, 380, 200, legs=130)                         # desk (hit6)
    s.shadow(108, 532, 72)
    s.rect(38, 440, 140, 90, "#7a3b2e", rx=6)                 # music box on the floor (hit8)
    s.rect(34, 428, 148, 22, shade("#7a3b2e", 0.15), rx=6)
    s.ell(160, 490, 7, 7, INK, flat=True)
    s.ell(160, 490, 10, 10, None, edge=BRASS, lw=2)
    s.rect(1000, 70, 140, 360, "#2a1a10", rx=4)               # the doorway (hit12), its door down the passage
    s.add('<g transform="translate(1030 150) scale(0.33 0.55)">')
    door(s, 1)
    s.add("</g>")
    s.rect(612, 90, 180, 170, "#3a2616", rx=4)                # the alcove with blind and board (hit3)
    s.rect(470, 430, 110, 100, IRON, rx=6)                    # the hatch's shaft (hit11)


background("bg1", bg1_art)
at("bg1", sym("CupD", 180, 120, name="cup", scaleX=0.95, scaleY=0.95))
at("bg1", sym("Place1Far", 200, -58, scaleX=0.45, scaleY=0.45))
at("bg1", sym("FfFar", 620, 100, name="ff", scaleX=0.6, scaleY=0.6))
at("bg1", sym("Paint1Far", 620, 100, scaleX=0.58, scaleY=0.6))
at("bg1", sym("ClockvFar", 830, 40, name="clockv", scaleX=0.36, scaleY=0.36))
at("bg1", sym("Pll", 475, 440, name="pll", scaleX=0.5, scaleY=0.5))
at("bg1", sym("Sta", 120, 200, scaleX=0.4, scaleY=0.4))
at("bg1", picture(1, 650, 350, 0.7))
at("bg1", picture(2, 800, 330, 0.7))
at("bg1", picture(3, 860, 330, 0.7))
HOTS = {1: (30, 100, 135, 170), 2: (180, 120, 135, 285), 3: (605, 85, 195, 185), 4: (180, 0, 400, 110), 5: (595, 330, 165, 190),
        6: (770, 320, 205, 200), 7: (445, 120, 135, 285), 8: (30, 430, 160, 110), 9: (820, 30, 160, 160), 10: (315, 120, 130, 285),
        11: (460, 420, 130, 120), 12: (1000, 60, 140, 380)}
for k, (x, y, w, h) in HOTS.items():
    at("bg1", hot(f"hit{k}", x, y, w, h))


# zoom1: the lock box on the wall: the wheel plaque (3 5 4) and the latch
def zoom1_art(s):
    s.rect(260, 40, 620, 480, IRON, rx=20, lw=4)
    s.rect(300, 70, 540, 130, "#2a1a10", rx=12, lw=3, edge=BRASS)
    for i, col in enumerate(COLS):
        cx = 400 + i * 170
        s.ell(cx, 135, 50, 50, col, lw=4)
        s.ell(cx, 135, 36, 36, "#2a1a10", lw=3, edge=BRASS)
        s.text(cx, 152, ["3", "5", "4"][i], 46, CREAM)


background("zoom1", zoom1_art)
at("zoom1", sym("Latch", 420, 280, name="latch"))
at("zoom1", sym("Sta", 760, 300, name="sta"))

# zoom2, zoom12, zoom17: the cupboard, left, right and middle
background("zoom2", lambda s: None)
at("zoom2", sym("CupC1", 200, 100, name="cup", scaleX=1.6, scaleY=1.4))
at("zoom2", hot("zss1", 232, 156, 192, 168))
background("zoom12", lambda s: None)
at("zoom12", sym("CupC3", 300, 100, name="cup", scaleX=1.6, scaleY=1.4))
at("zoom12", hot("zss3", 748, 156, 192, 168))
background("zoom17", lambda s: None)
at("zoom17", sym("CupA", 250, 100, name="cup", scaleX=1.55, scaleY=1.4))

# zoom3 and zoom13: the compartments' dial locks
background("zoom3", lambda s: None, horizon=0)
at("zoom3", sym("Sol1", 380, 150, name="sol1"))
background("zoom13", lambda s: None, horizon=0)
at("zoom13", sym("Sol2", 380, 170, name="sol2"))

# zoom4: the alcove with the blind over the board's housing
background("zoom4", lambda s: s.rect(380, 40, 390, 420, "#3a2616", rx=6))
at("zoom4", sym("Ff", 440, 110, name="ff"))
at("zoom4", sym("Paint1", 435, 100, name="paint1"))
at("zoom4", hot("zss2", 440, 110, 260, 210))

# zoom5: the shelf with the screwed box, the cupboard below
background("zoom5", lambda s: s.rect(120, 250, 900, 22, DARK))
at("zoom5", sym("Place1", 460, -85, name="place1", scaleX=1.1, scaleY=1.1))
at("zoom5", sym("CupD", 330, 320, name="cup", scaleX=1.15, scaleY=0.8))

# zoom7: the small table with the ink bottle
background("zoom7", lambda s: table(s, 330, 380, 480, 22, 120))
at("zoom7", pickup(1, 480, 190, 2.6))

# zoom8: the desk with the pane, the dropper and the note of the outer dials (2 1 3)
def zoom8_art(s):
    table(s, 170, 400, 800, 24, 120)
    s.rect(620, 150, 320, 230, CREAM, rx=8, lw=3, edge=DARK)
    for i, (col, n) in enumerate(zip(COLS, (2, 1, 3))):
        x = 640 + i * 100
        s.rect(x, 180, 80, 170, "#fff8e6", rx=10, lw=5, edge=col)
        for dx, dy in {1: [(0, 0)], 2: [(-14, -14), (14, 14)], 3: [(-18, -18), (0, 0), (18, 18)]}[n]:
            s.ell(x + 40 + dx, 250 + dy, 9, 9, col)


background("zoom8", zoom8_art)
at("zoom8", pickup(2, 220, 250, 2.0))
at("zoom8", pickup(3, 420, 250, 2.0))

# zoom14: the music box
background("zoom14", lambda s: None)
at("zoom14", sym("Place2", 330, 180, name="place2", scaleX=2.0, scaleY=2.0))

# zoom15: the clock face with its hands
background("zoom15", lambda s: s.rect(353, 50, 440, 460, WOOD, rx=30))
at("zoom15", sym("Clock", 573, 280, name="clock"))
at("zoom15", hot("hitstobj4", 548, 255, 50, 50))

# zoom16: the wall clock
background("zoom16", lambda s: s.rect(343, 40, 460, 480, WOOD, rx=30))
at("zoom16", sym("Clockv", 363, 70, name="clockv"))
at("zoom16", hot("zss4", 393, 100, 360, 360))

# zoom21: the hatch in the floor's shaft, the winch's cover beside it
def zoom21_art(s):
    s.rect(300, 80, 340, 420, IRON, rx=10)
    s.rect(720, 120, 220, 300, shade(IRON, -0.2), rx=10)
    s.ell(830, 270, 60, 60, shade(IRON, -0.4))


background("zoom21", zoom21_art)
at("zoom21", sym("Grfram", 320, 150, name="grfram", scaleX=1.5, scaleY=1.5))
at("zoom21", hot("zss5", 720, 120, 220, 300))

# zoom50: the winch
background("zoom50", lambda s: None, horizon=0)
at("zoom50", sym("Place3", 443, 200, name="place3", scaleX=1.2, scaleY=1.2))

# zoom52: the open door and out
background("zoom52", lambda s: None)
at("zoom52", sym("Exit", 440, 40, name="exit"))

# zoom53: the board
background("zoom53", lambda s: None, horizon=0)
at("zoom53", sym("Sol4", 350, 70, name="sol4", scaleX=1.0, scaleY=1.0))

# zoom54: the box open: the clock drawn inside its lid; the cupboard below
background("zoom54", lambda s: s.rect(120, 500, 900, 22, DARK))
at("zoom54", sym("Place1b", 380, -10, name="place1", scaleX=1.6, scaleY=1.6))
at("zoom54", sym("CupD", 790, 330, name="cup", scaleX=0.8, scaleY=0.6))

# zoom55: the door, the hatch's other end beside it
background("zoom55", lambda s: s.rect(740, 150, 240, 200, IRON, rx=8))
at("zoom55", sym("Door", 380, 40, name="place4", scaleX=1.0, scaleY=1.12))
at("zoom55", sym("Grfram", 760, 170, name="grfram"))

ALL = [1, len(VIEWS)]
level.append(sym("BackBtn", 16, 488, name="back_btn", frames=ALL))
level.append(sym("Blocker", 0, 0, name="panel_stop_mc", frames=ALL, scaleX=11.47, scaleY=5.69))
for k in (1, 2):
    level.append(sym(f"Panel{k}", -580, 325, name=f"panel{k}_mc", frames=ALL))
level.append(sym("BarStrip", 0, H, frames=ALL))
level.append(sym("Storage", 900, 0, name="storagedevice", frames=ALL))
level.append(sym("ArrowL", 250, 578, name="prev_inv", frames=ALL))
level.append(sym("ArrowR", 837, 578, name="next_inv", frames=ALL))
level.append(sym("Blocker", 250, 578, name="phit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 837, 578, name="nhit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 0, 0, name="stop_mc", frames=ALL, scaleX=11.47, scaleY=6.59))
S["level3"] = {"class": "level3", "frames": len(VIEWS), "labels": F, "children": level}

with open(OUT, "w") as f:
    f.write("// Level 3 of Tarrowen. Written by make_content.py; edit that, not this.\n")
    f.write('{"symbols": {\n')
    names = list(S)
    for i, name in enumerate(names):
        s = dict(S[name])
        kids = s.pop("children")
        head = json.dumps(s)[1:-1]
        f.write(f' {json.dumps(name)}: {{{head + ", " if head else ""}"children": [\n')
        f.write(",\n".join("  " + json.dumps(c) for c in kids))
        f.write("\n ]}" + ("," if i < len(names) - 1 else "") + "\n")
    f.write("}}\n")
print("wrote", OUT, len(S), "symbols")
