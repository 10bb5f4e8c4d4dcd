#!/usr/bin/env python3
"""Writes level2.clips.json: level 2's views, bar, panels, locks and item art.

Run from anywhere: python3 make_content.py. The art is drawn with the content
format's own primitives; panels are drawn at full width and squashed by the
panel's open scale (2.03), since opening stretches them horizontally.
"""
import json, os

OUT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "level2.clips.json")
S = {}  # symbols
MS1 = 2.03
RED, YEL, BLU = "#d8413a", "#f2c230", "#3a6fd8"
INK, PAPER, WOOD, DARKWOOD, BRASS = "#2b2420", "#f4ecd8", "#9a6b3f", "#6b4526", "#d4a93c"
GEM = "#9b4fd8"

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

# A pressable area: an invisible box over drawn art.
clip("Hot", [shape(clear(0, 0, 100, 100))])
def hot(name, x, y, w, h, frames=None):
    return sym("Hot", x, y, name=name, frames=frames, scaleX=w / 100, scaleY=h / 100)

# ---- item art, each in a 70 x 70 box ----
def gem(cx, cy, r, col=GEM):
    return [poly([(cx, cy - r), (cx + r * .8, cy - r * .2), (cx + r * .5, cy + r), (cx - r * .5, cy + r), (cx - r * .8, cy - r * .2)], col, "#4a1f75", 2),
            poly([(cx, cy - r), (cx + r * .3, cy - r * .1), (cx - r * .3, cy - r * .1)], "#d9b3ff")]
def can(col, lid=True):
    p = [rect(12, 22, 46, 42, "#b8b8b8", INK), rect(12, 34, 46, 18, col), ell(35, 22, 23, 6, col if not lid else "#9a9a9a", INK)]
    if lid: p.append(ell(35, 19, 23, 6, "#c9c9c9", INK))
    return p
def box(mark, col):
    return [rect(10, 24, 50, 38, WOOD, INK), rect(8, 16, 54, 12, DARKWOOD, INK), rect(31, 24, 8, 10, BRASS, INK), ell(35, 48, 7, 7, col)]
ART = {
    1: [rect(20, 54, 30, 10, DARKWOOD, INK), ell(35, 32, 22, 22, "#b9e3f5", "#3b6b8a", 3), ell(28, 25, 6, 5, "#ffffff")],
    2: [rect(12, 10, 46, 54, "#7b2e2e", INK), rect(16, 14, 38, 46, "#8f3a3a"), rect(24, 28, 22, 8, BRASS)],
    3: can(RED), 4: can(YEL), 5: can(BLU),
    6: box("star", RED), 7: box("moon", "#2e9e5b"), 8: box("sun", BLU),
    9: [rect(8, 10, 54, 50, DARKWOOD, INK), rect(13, 15, 44, 40, PAPER), rect(16, 30, 10, 10, "#555"), rect(30, 30, 10, 10, "#555"), rect(44, 30, 10, 10, "#555")],
    10: [rect(31, 8, 8, 46, "#e6f2f7", INK), ell(35, 10, 9, 7, "#333333"), poly([(31, 54), (39, 54), (35, 64)], "#e6f2f7", INK)],
    11: [rect(16, 8, 38, 54, PAPER, INK), line([(22, 20), (48, 20)], "#888", 2), line([(22, 30), (48, 30)], "#888", 2), line([(22, 40), (48, 40)], "#888", 2), rect(22, 46, 10, 8, "#444")],
    12: [rect(8, 16, 54, 38, PAPER, INK), poly([(8, 16), (35, 38), (62, 16)], "#e3d6b8", INK), ell(35, 38, 7, 7, RED)],
    13: [rect(30, 6, 10, 30, "#c43b2b", INK), rect(33, 36, 4, 28, "#bbbbbb", INK)],
    14: [path("M 10 20 Q 35 6 60 20 L 56 58 Q 35 66 14 58 Z", "#7fa8c9", INK), line([(18, 30), (52, 30)], "#5e86a8", 2), line([(18, 44), (52, 44)], "#5e86a8", 2)],
    15: [ell(22, 35, 13, 13, BRASS, INK, 3), ell(22, 35, 5, 5, "#6b5a4a"), rect(34, 31, 28, 8, BRASS, INK), rect(52, 39, 5, 10, BRASS, INK), rect(44, 39, 5, 8, BRASS, INK)],
    16: [rect(32, 34, 8, 30, DARKWOOD, INK), poly([(30, 34), (42, 34), (44, 6), (28, 6)], "#cfd6db", INK)],
    17: [poly([(35, 10), (62, 60), (8, 60)], RED, INK, 3)],
    18: [rect(12, 12, 46, 46, "#2e9e5b", INK, 3)],
    19: [ell(35, 35, 25, 25, BLU, INK, 3)],
    20: gem(35, 34, 24),
}
ART[21] = ART[22] = ART[23] = ART[20]  # the gem's four pieces
for n, prims in ART.items():
    clip(f"Art{n}", [shape(prims)])

# Pick-ups: the item's art over a pressable box.
def pickup(n, x, y, scale=1.0, name=None):
    clip(f"Pick{n}", [shape(clear(0, 0, 70, 70)), sym(f"Art{n}")]) if f"Pick{n}" not in S else None
    return sym(f"Pick{n}", x, y, name=name or f"thing{n}", scaleX=scale, scaleY=scale)
# Small pictures in far copies (never wired).
def picture(n, x, y, scale=0.4, name=None):
    return sym(f"Art{n}", x, y, name=name or f"thing{n}", scaleX=scale, scaleY=scale)

# ---- the bar ----
SLOT_Y = 578
def slot_x(k):
    # Storagedevice sits at x 900: rest positions 1-5 show at stage x 330-730,
    # the others lie beyond the stage's right edge.
    return -570 + (k - 1) * 100 if k <= 5 else 300 + (k - 6) * 100
clip("SlotArt", [shape([rr(0, 0, 80, 76, 10, "#3d342c", "#c9b48a", 3)])], cls="Slot")
S["SlotArt"]["class"] = "Slot"

def icon_children(n):
    if n == 1:  # mirrors shar: gems set so far
        kids = [shape(ART[1])]
        for f in range(2, 22):
            gems = (f + 3) // 5
            kids.append(shape([ell(35, 32, 22, 22, {"color": "#d9b3ff", "alpha": 0.5})] if f == 21 else [rect(0, 0, 1, 1, {"color": "#000", "alpha": 0})], frames=f))
            for g_ in range(gems):
                kids.append(shape(gem(20 + g_ * 10, 60, 5), frames=f))
        clip("Obj1", kids, frames=21)
        return [sym("Obj1", name="obj1")]
    if n == 2:
        clip("Obj2", [shape(ART[2], frames=1),
                      shape([rect(4, 14, 62, 46, PAPER, INK), line([(35, 14), (35, 60)], INK, 2)], frames=[2, 5]),
                      shape([rect(40, 20, 20, 32, "#ffffff", "#888")], frames=[4, 5])], frames=5)
        return [sym("Obj2", name="obj2")]
    if n in (3, 4, 5):
        col = {3: RED, 4: YEL, 5: BLU}[n]
        clip(f"Obj{n}", [shape(can(col, True), frames=[1, 4]), shape(can(col, False), frames=[5, 9]),
                         shape([rect(31, 2, 8, 30, "#e6f2f7", INK)], frames=9)], frames=9)
        return [sym(f"Obj{n}", name=f"obj{n}")]
    if n in (6, 7, 8):
        col = {6: RED, 7: "#2e9e5b", 8: BLU}[n]
        clip(f"Obj{n}", [shape(box("", col), frames=[1, 2]),
                         shape([rect(10, 24, 50, 38, WOOD, INK), poly([(8, 24), (62, 24), (70, 6), (16, 6)], DARKWOOD, INK)], frames=3)], frames=3)
        return [sym(f"Obj{n}", name=f"obj{n}")]
    if n == 9:
        kids = [shape(ART[9])]
        fills = [(16, 30, RED), (30, 30, "#2e9e5b"), (44, 30, BLU)]
        for i, (fx, fy, col) in enumerate(fills):
            kids.append(shape([rect(fx, fy, 10, 10, col)], frames=[5 + 4 * i, 13]))
        clip("Obj9", kids, frames=13)
        return [sym("Obj9", name="obj9")]
    if n == 10:
        kids = []
        for f, col in ((1, "#e6f2f7"), (2, RED), (3, YEL), (4, BLU)):
            kids.append(shape([rect(31, 8, 8, 46, "#e6f2f7", INK), rect(32, 30, 6, 24, col), ell(35, 10, 9, 7, "#333333"),
                               poly([(31, 54), (39, 54), (35, 64)], col, INK)], frames=f))
        clip("Obj10", kids, frames=4)
        return [sym("Obj10", name="obj10")]
    if n == 12:
        return [shape(ART[12], frames=1), shape([rect(8, 6, 54, 58, PAPER, INK), rect(14, 16, 12, 26, RED), rect(29, 16, 12, 26, BLU), rect(44, 16, 12, 26, YEL)], frames=2)]
    if n == 20:
        return [shape(ART[20]), text("0", 40, 40, 30, 28, 22, "#ffffff", name="txt2")]
    return [shape(ART[n])]

bar_children = [sym("SlotArt", slot_x(k), SLOT_Y, name=f"pos{k}") for k in range(1, 31)]
for n in range(1, 21):
    kids = [shape(clear(0, 0, 70, 70))] + icon_children(n)
    frames = 2 if n == 12 else None
    clip(f"Icon{n}", kids, frames=frames, cls="Icon")
    # Not placed yet: below the stage.
    bar_children.append(sym(f"Icon{n}", 300, 900, name=f"stobj{n}"))
clip("Storage", bar_children)
# Icons are drawn 5 px inside their slot.
for n in range(1, 21):
    for c in S[f"Icon{n}"]["children"]:
        c["x"] = c.get("x", 0) + 5
        c["y"] = c.get("y", 0) + 3

clip("ArrowL", [shape([clear(0, 0, 60, 76), poly([(48, 8), (48, 68), (8, 38)], "#e8d9b5", INK, 3)])])
clip("ArrowR", [shape([clear(0, 0, 60, 76), poly([(12, 8), (12, 68), (52, 38)], "#e8d9b5", INK, 3)])])
clip("Blocker", [shape(clear(0, 0, 100, 100))])
clip("BackBtn", [shape([rr(0, 0, 110, 70, 14, "#e8d9b5", INK, 3), poly([(22, 35), (52, 12), (52, 25), (90, 25), (90, 45), (52, 45), (52, 58)], "#6b4526")])])

# ---- dial lock pieces ----
ROMAN = ["I", "II", "III", "IV", "V", "VI", "VII", "VIII"]
def dial(name, n, labels, rim):
    kids = [shape([rr(0, 0, 110, 150, 16, "#f4ecd8", rim, 8), line([(20, 120), (90, 120)], rim, 3)])]
    for f in range(1, n + 1):
        kids.append(text(labels[f - 1], 5, 30, 100, 80, 60, INK, frames=f))
    kids.append(shape([poly([(45, 132), (65, 132), (55, 144)], rim)]))
    clip(name, kids, frames=n)
def pips(count):
    spots = {1: [(55, 70)], 2: [(35, 50), (75, 90)], 3: [(30, 45), (55, 70), (80, 95)],
             4: [(35, 45), (75, 45), (35, 95), (75, 95)], 5: [(35, 45), (75, 45), (55, 70), (35, 95), (75, 95)],
             6: [(35, 40), (75, 40), (35, 70), (75, 70), (35, 100), (75, 100)]}[count]
    return [ell(x, y, 9, 9, INK) for x, y in spots]
dial("DialA1", 5, [str(i) for i in range(1, 6)], RED)
dial("DialA2", 5, [str(i) for i in range(1, 6)], "#2e9e5b")
dial("DialA3", 5, [str(i) for i in range(1, 6)], BLU)
kids = [shape([rr(0, 0, 110, 150, 16, "#f4ecd8", "#6b4526", 8)])]
for f in range(1, 7):
    kids.append(shape(pips(f), frames=f))
clip("DialDie", kids, frames=6)
ORB = ["#e07b39", "#39b0e0", "#7be039", "#e039b0"]
for i in range(4):
    dial(f"DialR{i + 1}", 8, ROMAN, ORB[i])

def lock(name, cls, dials, gap=150):
    kids = [shape([rr(-40, -40, gap * len(dials) + 60, 250, 24, "#4a3b30", BRASS, 6)])]
    for i, d in enumerate(dials):
        kids.append(sym(d, i * gap, 0, name=f"s{i + 1}"))
    clip(name, kids, cls=cls)
lock("So1", "so1", ["DialA1", "DialA2", "DialA3"])
lock("So2", "so2", ["DialDie"] * 3)
lock("So3", "so3", [f"DialR{i + 1}" for i in range(4)])

# Switch board: toggles show a lit lamp up, sliders and knobs show their level.
def toggle(name):
    clip(name, [shape([rr(0, 0, 90, 110, 10, "#2d2d2d", "#999", 3), rect(35, 20, 20, 70, "#555")]),
                shape([rect(30, 55, 30, 30, "#bbbbbb", INK), ell(45, 105, 6, 6, "#552222")], frames=1),
                shape([rect(30, 25, 30, 30, "#f4f4f4", INK), ell(45, 105, 6, 6, "#ff4444")], frames=2)], frames=2)
def levels_(name, n, col):
    kids = [shape([rr(0, 0, 90, 110, 10, "#2d2d2d", "#999", 3)])]
    for f in range(1, n + 1):
        kids.append(shape([rect(12 + 68 * i / n, 80 - 0, 68 / n - 4, -0 + 16, col if i < f else "#555") for i in range(n)], frames=f))
        kids.append(text(str(f), 0, 20, 90, 50, 40, "#ffffff", frames=f))
    clip(name, kids, frames=n)
toggle("Toggle")
levels_("Slider3", 3, "#47c76b")
levels_("Knob4", 4, "#f2a330")
kids = [shape([rr(-30, -30, 4 * 120 + 40, 4 * 130 + 30, 20, "#3b3b3b", BRASS, 6)])]
for k in range(1, 17):
    r, c = divmod(k - 1, 4)
    s_ = "Toggle" if k <= 9 else ("Slider3" if k <= 14 else "Knob4")
    kids.append(sym(s_, c * 120, r * 130, name=f"s{k}"))
    kids.append(text(str(k), c * 120 + 90, r * 130 + 86, 26, 24, 16, "#dddddd", bold=False))
clip("So4", kids, cls="so4")

# ---- compartments ----
def compartment(name, w, h, item, cls, door_col=WOOD, tap=None, far=False, plate=False):
    """Frame 1 closed, frame 2 open with its item."""
    kids = [shape([rect(0, 0, w, h, door_col, INK, 3), ell(w - 18, h / 2, 6, 6, BRASS, INK)], frames=1),
            shape([rect(0, 0, w, h, "#2a1d14", INK, 3)], frames=2)]
    if plate:  # the door's dial plate: a lock sits behind it
        kids.append(shape([rr(w / 2 - 40, 20, 80, 44, 8, BRASS, INK, 2)] + [rect(w / 2 - 32 + i * 24, 30, 16, 24, "#f4ecd8", INK, 1) for i in range(3)], frames=1))
    if tap:
        kids.append(hot(tap, 0, 0, w, h, frames=1))
    if far:
        kids.append(picture(item, w / 2 - 14, h / 2 - 14, 0.4, name=f"thing{item}") | {"frames": 2})
    else:
        kids.append(pickup(item, w / 2 - 35, h / 2 - 35) | {"frames": 2})
    clip(name, kids, frames=2, cls=cls)

# cup: cu1 (so1) holds item 16; cu2 (so2) the key 15. cup1: cu1 (so3) item 6, cu2 the book, cu3 the page.
compartment("CupCu1", 200, 150, 16, "Reveal", plate=True)
compartment("CupCu2", 200, 150, 15, "Reveal", plate=True)
compartment("Cup1Cu1", 300, 110, 6, "Reveal", DARKWOOD)
compartment("Cup1Cu2", 300, 110, 2, "Reveal", WOOD, tap="zs2")
compartment("Cup1Cu3", 300, 110, 11, "Reveal", WOOD, tap="zs1")
compartment("SafeDoor", 240, 200, 7, "Reveal", "#8c8c8c")
for n, (w, h, item, col) in {"CupCu1": (200, 150, 16, WOOD), "CupCu2": (200, 150, 15, WOOD), "Cup1Cu1": (300, 110, 6, DARKWOOD),
                               "Cup1Cu2": (300, 110, 2, WOOD), "Cup1Cu3": (300, 110, 11, WOOD), "SafeDoor": (240, 200, 7, "#8c8c8c")}.items():
    compartment("Far" + n, w, h, item, "FarCopy", col, far=True, plate=n.startswith("CupCu"))

def lockplate(x, y):  # a brass plate with three tiny dials: where a lock is
    return shape([rr(x, y, 80, 44, 8, BRASS, INK, 2)] + [rect(x + 8 + i * 24, y + 10, 16, 24, "#f4ecd8", INK, 1) for i in range(3)])

clip("Cup", [shape([rect(0, 0, 460, 380, DARKWOOD, INK, 4)]),
             sym("CupCu1", 20, 20, name="cu1"), sym("CupCu2", 240, 20, name="cu2"),
             shape([rect(20, 190, 420, 170, "#5a3a20", INK, 2)])])
clip("CupFar", [shape([rect(0, 0, 460, 380, DARKWOOD, INK, 4)]),
                sym("FarCupCu1", 20, 20, name="cu1"), sym("FarCupCu2", 240, 20, name="cu2"),
                shape([rect(20, 190, 420, 170, "#5a3a20", INK, 2)])])
clip("Cup1", [shape([rect(0, 0, 340, 400, WOOD, INK, 4)]),
              sym("Cup1Cu1", 20, 20, name="cu1"), sym("Cup1Cu2", 20, 145, name="cu2", props={"zones": ["zs2"], "sets": ["open6"]}), sym("Cup1Cu3", 20, 270, name="cu3", props={"zones": ["zs1"], "sets": ["open7"]})])
clip("Cup1Far", [shape([rect(0, 0, 340, 400, WOOD, INK, 4)]),
                 sym("FarCup1Cu1", 20, 20, name="cu1"), sym("FarCup1Cu2", 20, 145, name="cu2"), sym("FarCup1Cu3", 20, 270, name="cu3")])
clip("Cup1Top", [shape([rect(0, 0, 340, 150, WOOD, INK, 4)]), sym("Cup1Cu1", 20, 20, name="cu1")])

# ---- paintboard: a dusty board wiped clean shows three rows of marks ----
def board_code():
    p = []
    for i in range(4):
        p.append(poly([(60 + i * 50, 60), (80 + i * 50, 80), (60 + i * 50, 100), (40 + i * 50, 80)], RED))
    for i in range(5):
        p.append(ell(60 + i * 50, 150, 18, 18, "#2e9e5b"))
    for i in range(2):
        p.append(poly([(60 + i * 50, 200), (82 + i * 50, 240), (38 + i * 50, 240)], BLU))
    return p
kids = [shape([rect(0, 0, 400, 280, "#2f4a3a", DARKWOOD, 12)])]
kids.append(shape(board_code(), frames=[2, 14]))
for f in range(1, 14):
    dust = 1 - (max(f - 1, 0) / 13.0)
    kids.append(shape([rect(6, 6, 388 * dust, 268, {"color": "#c9c3b3", "alpha": 0.95})], frames=f))
kids.append(hot("hitstobj1", 0, 0, 400, 280, frames=1))
clip("PaintBoard", kids, frames=14, cls="AnimatedTarget")
kids = [shape([rect(0, 0, 400, 280, "#2f4a3a", DARKWOOD, 12)]), shape(board_code(), frames=14),
        shape([rect(6, 6, 388, 268, {"color": "#c9c3b3", "alpha": 0.95})], frames=1)]
clip("PaintBoardFar", kids, frames=14, cls="FarCopy")

# ---- framee1: a picture held by one screw swings aside to a niche with the letter ----
def picture_frame(angle_shift):
    return [poly([(0 + angle_shift, 0), (220 + angle_shift, 0 - angle_shift / 3), (220 + angle_shift, 280 - angle_shift / 3), (0 + angle_shift, 280)], DARKWOOD, INK, 4),
            poly([(20 + angle_shift, 20), (200 + angle_shift, 20 - angle_shift / 3), (200 + angle_shift, 260 - angle_shift / 3), (20 + angle_shift, 260)], "#86b0c9"),
            ell(110 + angle_shift, 120, 40, 40, "#f2c230")]
kids = [shape([rect(10, 10, 200, 260, "#2a1d14", INK, 2)])]
kids.append(pickup(12, 75, 110) | {"frames": 8})
for f in range(1, 9):
    shift = 0 if f == 1 else min(230, (f - 1) * 38)
    kids.append(shape(picture_frame(shift), frames=f))
kids.append(shape([ell(110, 20, 10, 10, "#bbbbbb", INK), line([(102, 20), (118, 20)], INK, 2)], frames=1))
kids.append(hot("hitstobj2", 80, 0, 60, 50, frames=1))
clip("Framee1", kids, frames=8, cls="AnimatedTarget")
kids = [shape([rect(10, 10, 200, 260, "#2a1d14", INK, 2)])]
kids.append(shape(picture_frame(0), frames=1))
kids.append(shape(picture_frame(230), frames=8))
clip("Framee1Far", kids, frames=8, cls="FarCopy")

# ---- bottles ----
def bottle(name, colours):  # colours: rest frame -> colour
    kids = [shape([rect(25, 0, 30, 40, "#cfe8ef", INK, 2), path("M 25 40 L 0 80 L 0 200 L 80 200 L 80 80 L 55 40 Z", {"color": "#e8f6fa", "alpha": 0.6}, INK, 3)])]
    for start, col in colours.items():
        kids.append(shape([rect(3, 150, 74, 48, col)], frames=start))
        kids.append(shape([rect(3, 90, 74, 108, col)], frames=start + 1))
    clip(name, kids, frames=13, cls="Bottle")
bottle("Bot1", {12: RED, 8: YEL, 4: BLU})
bottle("Bot2", {8: RED, 12: YEL, 4: BLU})
bottle("Bot3", {12: RED, 4: YEL, 8: BLU})
clip("Bott", [shape([rect(-30, 190, 520, 40, DARKWOOD, INK, 3)], frames=1),
              sym("Bot1", 0, 0, name="bot1", frames=1), sym("Bot2", 180, 0, name="bot2", frames=1), sym("Bot3", 360, 0, name="bot3", frames=1),
              hot("hitstobj13", 0, 0, 80, 200, frames=1), hot("hitstobj14", 180, 0, 80, 200, frames=1), hot("hitstobj15", 360, 0, 80, 200, frames=1),
              shape([rect(-30, 0, 520, 230, "#2a1d14", INK, 3), rect(-30, 190, 520, 40, DARKWOOD, INK, 3)], frames=2),
              pickup(8, 185, 80, 1.2) | {"frames": 2}], frames=2, cls="Bott")

# ---- the door ----
def door(f):
    p = [rect(0, 0, 260, 440, "#1e1712", INK, 4)]
    if f <= 7:
        p += [rect(10, 10, 240, 420, "#7a4a2a", INK, 3), rect(30, 30, 200, 170, "#6b4020"), rect(30, 230, 200, 180, "#6b4020"),
              rr(196, 229, 38, 54, 6, BRASS, INK), ell(215, 246, 7, 7, "#222"), poly([(211, 248), (219, 248), (222, 270), (208, 270)], "#222")]
        bolts = 0 if f == 1 else f - 2  # bolts drawn back one by one
        for i in range(5):
            bx = 130 if i < bolts else 180
            p.append(rect(bx, 60 + i * 75, 60, 16, "#999999", INK, 2))
    else:
        light = "#fff3c4" if f == 9 else "#f9e79f"
        p += [rect(10, 10, 240, 420, light), poly([(10, 10), (70, 40), (70, 400), (10, 430)], "#7a4a2a", INK, 3)]
    return p
kids = []
for f in range(1, 10):
    kids.append(shape(door(f), frames=f))
kids.append(hot("hitstobj3", 190, 226, 50, 60, frames=1))
kids.append(hot("zs777", 110, 40, 150, 380, frames=[3, 7]))
kids.append(hot("zs888", 80, 10, 170, 420, frames=8))
clip("Fdoor", kids, frames=9, cls="Fdoor")
clip("FdoorFar", [shape(door(1), frames=[1, 7]), shape(door(8), frames=[8, 9])], frames=9, cls="FarCopy")

# ---- panels: art at full width, squashed by the open scale ----
PW, PH = 500, 520  # full width and height of an open panel; its origin is its right edge
def squash(c):
    c = dict(c)
    c["x"] = c.get("x", 0) / MS1
    c["scaleX"] = c.get("scaleX", 1) / MS1
    return c
def panel(k, kids, cls=None):
    back = sym("PanelBack", -PW + 20, 0)
    close = sym("CloseBtn", -70, 10, name=f"close{k}_mc")
    clip(f"Panel{k}", [squash(back)] + [squash(c) for c in kids] + [squash(close)], cls=cls)
clip("PanelBack", [shape([rr(0, 0, PW, PH, 24, "#efe4c8", "#6b4526", 8)])])
clip("CloseBtn", [shape([ell(25, 25, 25, 25, "#b33a2b", INK, 3), line([(14, 14), (36, 36)], "#ffffff", 5), line([(36, 14), (14, 36)], "#ffffff", 5)])])

# shar: an orb on a stand with four sockets and a crank
def shar():
    kids = [shape([rect(140, 330, 120, 40, DARKWOOD, INK), ell(200, 220, 120, 120, "#b9e3f5", "#3b6b8a", 5)])]
    sockets = [(110, 130), (290, 130), (110, 310), (290, 310)]
    for i, (sx, sy) in enumerate(sockets):
        kids.append(shape([ell(sx, sy, 26, 26, "#3d342c", ORB[i], 5)]))
        kids.append(shape(gem(sx, sy, 18), frames=[2 + 5 * i, 21]))
    for f in range(1, 22):
        turn = (f - 1) % 5
        a = [(200, 100), (320, 220), (200, 340), (80, 220)][turn % 4]
        kids.append(shape([ell(a[0], a[1], 12, 12, "#ffffff", INK, 2)], frames=f))
    kids.append(shape([ell(200, 220, 120, 120, {"color": "#fff6a8", "alpha": 0.45})], frames=21))
    for i, (sx, sy) in enumerate(sockets):
        kids.append(text(ROMAN[i], sx - 40, sy - 80 if sy < 200 else sy + 30, 80, 44, 34, ORB[i], frames=21))
    # crank: tap to turn
    for f0, nm in ((2, "zs7"), (7, "zs72"), (12, "zs73"), (17, "zs74")):
        kids.append(shape([rect(330, 380, 60, 20, BRASS, INK), ell(395, 390, 16, 16, "#c43b2b", INK)], frames=[f0, f0 + 3]))
        kids.append(hot(nm, 320, 360, 100, 60, frames=[f0, f0 + 3]))
    clip("Shar", kids, frames=21, cls="Shar")
shar()
clip("GemSocket", [shape([ell(50, 50, 46, 46, {"color": "#9b4fd8", "alpha": 0.25}, GEM, 4)] + gem(50, 50, 24, {"color": "#9b4fd8", "alpha": 0.35}))])
panel(1, [sym("Shar", -PW + 60, 40, name="shar"), sym("GemSocket", -PW + 60, 420, name="hitstobj4")], cls="TargetPanel")

# book: cover, open with a gap, page in place, and the page turned showing the board
def board_diagram(x0, y0):
    # Toggles as the board draws them (lever up, lamp lit), the others by number.
    p = []
    want = {1: "up", 2: "up", 3: "up", 4: "?", 5: "?", 6: "up", 7: "?", 8: "?", 9: "up", 10: "2", 11: "3", 12: "3", 13: "3", 14: "3", 15: "3", 16: "3"}
    for k in range(1, 17):
        r, c = divmod(k - 1, 4)
        x, y = x0 + c * 48, y0 + r * 48
        if want[k] == "up":
            p.append(shape([rr(x + 8, y + 2, 28, 40, 4, "#2d2d2d", "#999", 1), rect(x + 13, y + 6, 18, 16, "#f4f4f4", INK, 1), ell(x + 22, y + 36, 4, 4, "#ff4444")]))
        else:
            p.append(text(want[k], x, y, 44, 44, 30, "#333333" if want[k] != "?" else "#aaaaaa", bold=True))
    return p
kids = [shape([rect(80, 40, 300, 400, "#7b2e2e", INK, 4), rect(150, 160, 160, 50, BRASS)], frames=1),
        hot("zs4", 80, 40, 300, 400, frames=1),
        shape([rect(20, 40, 420, 400, PAPER, INK, 4), line([(230, 40), (230, 440)], INK, 3)], frames=[2, 5]),
        shape([rect(250, 70, 160, 340, {"color": "#000000", "alpha": 0.0}, "#999999", 3)], frames=2),
        hot("hitstobj5", 250, 70, 160, 340, frames=2),
        shape([rect(250, 70, 160, 340, "#ffffff", "#888888", 2)], frames=[3, 4]),
        shape([poly([(380, 410), (410, 410), (410, 380)], "#d8cfb8", INK)], frames=4),
        hot("zs41", 330, 330, 90, 90, frames=4),
        shape([rect(250, 70, 160, 340, "#ffffff", "#888888", 2)] + [line([(50, 100 + i * 30), (200, 100 + i * 30)], "#bbbbbb", 2) for i in range(9)], frames=5)]
kids += [dict(t, frames=5) for t in board_diagram(242, 120)]
clip("Book", kids, frames=5, cls="Book")
panel(2, [sym("Book", -PW + 30, 50, name="book")])

# paint cans: the lid is levered off with item 16; item 10 dips in; tap the full dropper
for k, col in ((3, RED), (4, YEL), (5, BLU)):
    z = f"zt{k - 2}"
    kids = [shape([rect(60, 160, 280, 280, "#b8b8b8", INK, 4), rect(60, 230, 280, 120, col), ell(200, 160, 140, 36, "#9a9a9a", INK, 3)])]
    for f in range(1, 5):
        kids.append(shape([ell(200, 160 - (f - 1) * 30, 140, 36, "#c9c9c9", INK, 3)], frames=f))
    kids.append(shape([ell(200, 160, 124, 28, col)], frames=[5, 9]))
    for f in range(6, 10):
        depth = (f - 6) * 25
        kids.append(shape([rect(185, 20 + depth, 30, 150, "#e6f2f7", INK, 2), ell(200, 20 + depth, 22, 16, "#333333")], frames=f))
    kids.append(shape([rect(187, 100, 26, 70, col)], frames=9))
    kids.append(hot(f"hitstobj{k + 7}", 60, 120, 280, 80, frames=5))
    kids.append(hot(z, 170, 10, 60, 170, frames=9))
    clip(f"Paintt{k}", kids, frames=9, cls="Paintt")
    lever = [shape([poly([(0, 0), (70, 0), (90, 60), (-20, 60)], {"color": "#cfd6db", "alpha": 0.5}, "#888888", 3)])]
    clip("LidSpot", lever + [shape(clear(-20, 0, 110, 60))]) if "LidSpot" not in S else None
    panel(k, [sym(f"Paintt{k}", -PW + 60, 40, name="paintt"), sym("LidSpot", -PW + 230, 130, name=f"hitstobj{k + 4}")], cls="TargetPanel")

# boxes 6, 7, 8: tap the lid; a puzzle piece lies inside
for k, col in ((6, RED), (7, "#2e9e5b"), (8, BLU)):
    zone = {6: "zs5", 7: "zs6", 8: "zs8"}[k]
    kids = [shape([rect(60, 180, 320, 220, WOOD, INK, 4), rect(50, 140, 340, 60, DARKWOOD, INK, 4), rect(200, 180, 40, 50, BRASS, INK), ell(220, 300, 40, 40, col)], frames=[1, 2]),
            hot(zone, 50, 140, 340, 260, frames=1),
            shape([rect(60, 180, 320, 220, "#4a2f1a", INK, 4), poly([(50, 180), (390, 180), (420, 60), (80, 60)], DARKWOOD, INK, 4)], frames=3),
            pickup(k + 11, 150, 220, 2.0) | {"frames": 3}]
    clip(f"Box{k}", kids, frames=3, cls="PanelBox")
    panel(k, [sym(f"Box{k}", -PW + 30, 40, name=f"box{k}")])

# paintt1: a painting with three holes; the pieces slide in; done, it shows 3 birds, 2 trees, 1 sun
def painting_done():
    p = [rect(20, 20, 360, 300, "#bfe3f0")]
    for i in range(3):
        p.append(path(f"M {50 + i * 70} {70} q 10 -12 20 0 q 10 -12 20 0", None, INK, 3))
    for i in range(2):
        p += [rect(165 + i * 50, 200, 10, 60, DARKWOOD), ell(170 + i * 50, 190, 22, 30, "#2e9e5b")]
    p.append(ell(320, 80, 30, 30, YEL, "#e09a20", 3))
    return p
kids = [shape([rect(0, 0, 400, 340, DARKWOOD, INK, 6), rect(20, 20, 360, 300, "#ddd5c0")])]
holes = [((40, 150), RED, "tri"), ((160, 150), "#2e9e5b", "sq"), ((280, 150), BLU, "ci")]
for i, ((hx, hy), col, kind) in enumerate(holes):
    kids.append(shape([rect(hx, hy, 80, 80, "#555555")]))
    start = 2 + 4 * i
    for f in range(start, 14):
        off = max(0, (start + 3 - f)) * 30
        kids.append(shape([rect(hx, hy - off, 80, 80, col, INK, 2)], frames=f))
kids.append(shape(painting_done(), frames=13))
clip("Paintt1", kids, frames=13, cls="Paintt1")
clip("PieceSpot", [shape([rr(0, 0, 400, 60, 10, {"color": "#9b7b4f", "alpha": 0.3}, DARKWOOD, 3)] + [rect(40 + i * 120, 10, 40, 40, c, INK) for i, c in enumerate((RED, "#2e9e5b", BLU))])])
panel(9, [sym("Paintt1", -PW + 50, 70, name="paintt1"), sym("PieceSpot", -PW + 50, 440, name="hitstobj6")], cls="TargetPanel")

# letter: the seal opens it; three bottles drawn in order: red, blue, yellow
bottles = [path(f"M {110 + i * 110} 120 L {90 + i * 110} 170 L {90 + i * 110} 300 L {150 + i * 110} 300 L {150 + i * 110} 170 L {130 + i * 110} 120 Z", c, INK, 3)
           for i, c in enumerate((RED, BLU, YEL))]
kids = [shape([rect(40, 80, 380, 260, PAPER, INK, 4), poly([(40, 80), (230, 230), (420, 80)], "#e3d6b8", INK, 3), ell(230, 230, 30, 30, RED, INK)], frames=1),
        hot("zs711", 190, 190, 80, 80, frames=1),
        shape([rect(40, 50, 380, 430, PAPER, INK, 4)] + bottles, frames=2)]
kids += [dict(text(str(i + 1), 95 + i * 110, 320, 50, 40, 30, INK), frames=2) for i in range(3)]
clip("Letter", kids, frames=2, cls="Letter")
panel(10, [sym("Letter", -PW + 30, 20, name="letter")])

# ---- the level ----
VIEWS = ["bg1", "zoom1", "zoom2", "zoom3", "zoom4", "zoom5", "zoom6", "zoom7", "zoom8", "zoom9", "zoom10",
         "zoom12", "zoom13", "zoom14", "zoom15", "zoom16", "zoom17", "zoom21", "zoom50", "zoom51"]
F = {v: i + 1 for i, v in enumerate(VIEWS)}
ROOM_H = 569
def wall(col="#6b5a4a", floor="#8a6a48", horizon=400):
    return [rect(0, 0, 1147, horizon, col), rect(0, horizon, 1147, ROOM_H - horizon, floor), rect(0, horizon - 6, 1147, 12, "#4a3b30")]

level = []
def at(view, child):
    c = dict(child)
    c["frames"] = F[view]
    level.append(c)

# bg1: the study
at("bg1", shape(wall()))
at("bg1", shape([rect(60, 460, 220, 80, "#8c3b3b", INK, 2), rect(70, 470, 200, 60, "#a64d4d")]))  # rug
at("bg1", shape([rect(575, 420, 50, 50, "#a0522d", INK, 2), ell(600, 395, 40, 35, "#3f8f4f")]))      # plant
at("bg1", shape([rect(715, 530, 40, 10, INK), rect(730, 430, 10, 100, INK), poly([(705, 430), (765, 430), (750, 395), (720, 395)], "#f2e3a0", INK)]))  # lamp
at("bg1", shape([rect(830, 500, 110, 18, WOOD, INK), rect(840, 518, 10, 40, WOOD), rect(920, 518, 10, 40, WOOD)]))  # stool
at("bg1", shape([rect(800, 440, 170, 14, DARKWOOD, INK), rect(810, 454, 12, 70, DARKWOOD), rect(948, 454, 12, 70, DARKWOOD)]))  # table
at("bg1", sym("CupFar", 40, 160, name="cup", scaleX=0.48, scaleY=0.8))
at("bg1", sym("Cup1Far", 310, 290, name="cup1", scaleX=0.62, scaleY=0.45))
at("bg1", sym("FarSafeDoor", 580, 110, name="frame", scaleX=0.45, scaleY=0.45))
at("bg1", sym("PaintBoardFar", 740, 70, scaleX=0.55, scaleY=0.5, props={"flag": "use1", "frame": 14}))
at("bg1", sym("Framee1Far", 370, 80, scaleX=0.5, scaleY=0.5, props={"flag": "use2", "frame": 8}))
at("bg1", shape([rect(590, 240, 70, 100, PAPER, INK, 2), ell(625, 280, 18, 18, RED)]))  # poster
at("bg1", shape([rect(735, 250, 40, 8, BRASS), path("M 740 258 Q 755 330 770 258", "#7fa8c9", INK)]))  # hook and cloth
at("bg1", shape([rect(1000, 80, 130, 390, "#2a2018", INK, 3), rect(1010, 90, 110, 370, "#4a3b30")]))  # doorway
at("bg1", sym("FdoorFar", 1044, 200, scaleX=0.16, scaleY=0.2, props={"flag": "use3", "frame": 8}))  # the exit door, down the hallway
for n, (x, y) in {1: (50, 130), 3: (80, 130), 4: (110, 130), 5: (140, 130), 9: (170, 130), 10: (200, 130)}.items():
    at("bg1", picture(n, x, y, 0.4))
at("bg1", picture(14, 742, 262, 0.4))
for n, (x, y) in {20: (120, 490), 21: (590, 430), 22: (722, 505), 23: (870, 530)}.items():
    at("bg1", picture(n, x, y, 0.3))
# bottles on the table, small
at("bg1", shape([rect(830 + i * 45, 395, 20, 45, {"color": "#e8f6fa", "alpha": 0.8}, INK, 2) for i in range(3)]))
hots = {1: (60, 460, 220, 85), 2: (555, 355, 95, 120), 3: (700, 390, 75, 150), 4: (820, 485, 130, 75),
        5: (40, 120, 230, 340), 6: (310, 290, 210, 60), 7: (310, 350, 210, 125), 8: (575, 105, 115, 100),
        9: (725, 245, 60, 100), 10: (585, 235, 80, 110), 11: (740, 70, 220, 140), 12: (370, 80, 115, 140),
        13: (800, 385, 170, 70), 14: (1000, 80, 130, 390)}
for k, (x, y, w, h) in hots.items():
    at("bg1", hot(f"hit{k}", x, y, w, h))
clip("Pick13Holder", [pickup(13, 0, 0, 0.8)], cls="Item13")
at("bg1", sym("Pick13Holder", 430, 500, name="thing13"))

# zoom1-4: where the four gems lie
def closeup(view, art):
    at(view, shape(art))
closeup("zoom1", [rect(0, 0, 1147, ROOM_H, "#8a6a48"), poly([(150, 120), (1000, 120), (1050, 520), (100, 520)], "#8c3b3b", INK, 4), poly([(700, 380), (1050, 300), (1050, 520), (760, 520)], "#6b2a2a", INK, 3)])
at("zoom1", pickup(20, 820, 400, 1.2, name="thing20"))
closeup("zoom2", [rect(0, 0, 1147, ROOM_H, "#6b5a4a"), poly([(400, 250), (750, 250), (700, 540), (450, 540)], "#a0522d", INK, 4), ell(575, 250, 175, 30, "#4a2f1a"), ell(420, 140, 90, 60, "#3f8f4f"), ell(700, 120, 100, 70, "#3f8f4f")])
at("zoom2", pickup(21, 600, 200, 1.0, name="thing21"))
closeup("zoom3", [rect(0, 0, 1147, ROOM_H, "#6b5a4a"), rect(0, 450, 1147, 119, "#8a6a48"), rect(480, 500, 200, 40, INK), rect(555, 60, 50, 440, INK)])
at("zoom3", pickup(22, 700, 440, 1.0, name="thing22"))
closeup("zoom4", [rect(0, 0, 1147, ROOM_H, "#8a6a48"), rect(250, 120, 650, 70, WOOD, INK, 4), rect(290, 190, 40, 360, WOOD, INK), rect(820, 190, 40, 360, WOOD, INK)])
at("zoom4", pickup(23, 540, 420, 1.0, name="thing23"))

# zoom5: the cupboard with two locked compartments and its top shelf
closeup("zoom5", wall("#6b5a4a", "#8a6a48", 520))
at("zoom5", shape([rect(300, 70, 560, 24, DARKWOOD, INK)]))
at("zoom5", sym("Cup", 340, 100, name="cup", scaleX=1.05, scaleY=1.12))
at("zoom5", sym("Hot", 424, 145, name="zss1", scaleX=0.84, scaleY=0.5))
at("zoom5", sym("Hot", 655, 145, name="zss2", scaleX=0.84, scaleY=0.5))
for n, x in ((10, 310), (9, 390), (1, 470), (3, 560), (4, 640), (5, 720)):
    at("zoom5", pickup(n, x, 4))
# the lock views
closeup("zoom6", [rect(0, 0, 1147, ROOM_H, "#3a2d24")])
at("zoom6", sym("So1", 390, 200, name="so1"))
closeup("zoom7", [rect(0, 0, 1147, ROOM_H, "#3a2d24")])
at("zoom7", sym("So2", 390, 200, name="so2"))
closeup("zoom8", [rect(0, 0, 1147, ROOM_H, "#3a2d24")])
at("zoom8", sym("So3", 320, 200, name="so3"))
# zoom9: the cabinet top drawer and its lock; zoom10: its three drawers
closeup("zoom9", wall())
at("zoom9", sym("Cup1Top", 300, 130, name="cup1", scaleX=1.6, scaleY=1.6))
at("zoom9", shape([rr(860, 200, 120, 70, 10, BRASS, INK, 3)] + [rect(872 + i * 36, 214, 24, 42, "#f4ecd8", INK, 1) for i in range(3)] + [rect(880, 270, 80, 20, "#555")]))
at("zoom9", sym("Hot", 850, 190, name="zss3", scaleX=1.4, scaleY=1.0))
closeup("zoom10", wall())
at("zoom10", sym("Cup1", 400, 60, name="cup1", scaleX=1.0, scaleY=1.2))
# zoom12: the wall safe, with a wiring box beside it
closeup("zoom12", wall("#6b5a4a", "#8a6a48", 520))
at("zoom12", shape([rect(320, 110, 300, 260, "#5a5a5a", INK, 4)]))
at("zoom12", sym("SafeDoor", 350, 140, name="frame"))
at("zoom12", shape([rect(720, 150, 180, 220, "#3b3b3b", BRASS, 4)] + [rect(745 + c * 40, 180 + r * 45, 25, 30, "#777") for r in range(4) for c in range(4)]))
at("zoom12", sym("Hot", 720, 150, name="zss4", scaleX=1.8, scaleY=2.2))
closeup("zoom13", [rect(0, 0, 1147, ROOM_H, "#2a2a2a")])
at("zoom13", sym("So4", 340, 40, name="so4", scaleX=0.95, scaleY=0.95))
# zoom14: the cloth on its hook
closeup("zoom14", wall())
at("zoom14", shape([rect(500, 80, 160, 24, BRASS, INK)]))
at("zoom14", pickup(14, 430, 110, 4.0))
# zoom15: the poster: dropper into paint, then into a bottle
closeup("zoom15", wall())
at("zoom15", shape([rect(330, 40, 490, 480, PAPER, INK, 5)]))
at("zoom15", sym("Art10", 380, 120, scaleX=2, scaleY=2))
at("zoom15", shape([poly([(540, 180), (580, 200), (540, 220)], INK)]))
at("zoom15", sym("Art3", 600, 120, scaleX=2, scaleY=2))
at("zoom15", shape([poly([(450, 330), (490, 350), (450, 370)], INK)]))
at("zoom15", shape([path("M 560 300 L 540 340 L 540 480 L 620 480 L 620 340 L 600 300 Z", {"color": "#e8f6fa", "alpha": 0.8}, INK, 3), rect(543, 420, 74, 58, RED)]))
# zoom16: the chalkboard; zoom17: the picture; zoom21: the bottle rack
closeup("zoom16", wall())
at("zoom16", sym("PaintBoard", 330, 90, name="paintboard", scaleX=1.2, scaleY=1.2, props={"target": "hitstobj1", "done": "use1", "rest": 14, "stepMs": 200}))
closeup("zoom17", wall())
at("zoom17", sym("Framee1", 460, 100, name="framee1", scaleX=1.0, scaleY=1.2, props={"target": "hitstobj2", "done": "use2", "rest": 8, "stepMs": 300}))
closeup("zoom21", wall("#6b5a4a", "#8a6a48", 460))
at("zoom21", sym("Bott", 360, 190, name="bott"))
# zoom50: the hallway and its door; zoom51: the door
closeup("zoom50", [rect(0, 0, 1147, ROOM_H, "#4a3b30"), poly([(0, 0), (300, 80), (300, 480), (0, 569)], "#3a2d24"), poly([(1147, 0), (847, 80), (847, 480), (1147, 569)], "#3a2d24"), rect(300, 480, 547, 89, "#6b4a30")])
at("zoom50", sym("FdoorFar", 480, 90, scaleX=0.7, scaleY=0.88, props={"flag": "use3", "frame": 8}))
at("zoom50", sym("Hot", 480, 90, name="zss41", scaleX=1.82, scaleY=3.9))
closeup("zoom51", [rect(0, 0, 1147, ROOM_H, "#3a2d24")])
at("zoom51", sym("Fdoor", 440, 70, name="fdoor", scaleX=1.0, scaleY=1.1))

ALL = [1, 20]
level.append(sym("BackBtn", 16, 488, name="back_btn", frames=ALL))
level.append(sym("Blocker", 0, 0, name="panel_stop_mc", frames=ALL, scaleX=11.47, scaleY=5.69))
for k in range(1, 11):
    level.append(sym(f"Panel{k}", -600, 325, name=f"panel{k}_mc", frames=ALL))
level.append(shape([rect(0, ROOM_H, 1147, 659 - ROOM_H, "#2b2420"), rect(0, ROOM_H, 1147, 4, BRASS)], frames=ALL))
level.append(sym("Storage", 900, 0, name="storagedevice", frames=ALL))
level.append(sym("ArrowL", 250, 578, name="prev_inv", frames=ALL))
level.append(sym("ArrowR", 837, 578, name="next_inv", frames=ALL))
level.append(sym("Blocker", 250, 578, name="phit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 837, 578, name="nhit", frames=ALL, scaleX=0.6, scaleY=0.76))
level.append(sym("Blocker", 0, 0, name="stop_mc", frames=ALL, scaleX=11.47, scaleY=6.59))
S["level2"] = {"class": "level2", "frames": 20, "labels": F, "children": level}

with open(OUT, "w") as f:
    f.write("// Level 2 of Tarrowen. Written by make_content.py; edit that, not this.\n")
    json.dump({"symbols": S}, f, indent=1)
print("wrote", OUT, len(S), "symbols")
