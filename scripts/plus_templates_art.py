"""The drawings of the 81 built-in plus-object templates.

Each template is (name, seven colours '#RRGGBB', blocks); a block is (shape, palette)
with palette 1..7 naming a colour and 0 leaving the block unfilled (only its outline
is drawn). Blocks are painted in order, later ones on top. The grid is 0..999 in both
directions with y growing downwards; the drawing code works in steps of 10, so
details finer than that are lost. Templates used as edge patterns of decoration
frames (P03, P09, P10, F09, F10, S01..S04) are bands that stretch along a side.
"""

import math

from plus_shapes import (circle, ellipse, heart, leaf, lobes, line, path, petals, poly,
                         rect, ring, rrect, spline, star, stroke, with_hole)


def clip_rect(pts, x0, y0, x1, y1):
    """Clips a convex polygon to a rectangle."""
    def clip(poly_pts, inside, cross):
        out = []
        for i in range(len(poly_pts)):
            a, b = poly_pts[i - 1], poly_pts[i]
            if inside(b):
                if not inside(a):
                    out.append(cross(a, b))
                out.append(b)
            elif inside(a):
                out.append(cross(a, b))
        return out

    def xcross(x):
        return lambda a, b: (x, a[1] + (b[1] - a[1]) * (x - a[0]) / (b[0] - a[0]))

    def ycross(y):
        return lambda a, b: (a[0] + (b[0] - a[0]) * (y - a[1]) / (b[1] - a[1]), y)
    pts = clip(pts, lambda p: p[0] >= x0, xcross(x0))
    pts = clip(pts, lambda p: p[0] <= x1, xcross(x1))
    pts = clip(pts, lambda p: p[1] >= y0, ycross(y0))
    pts = clip(pts, lambda p: p[1] <= y1, ycross(y1))
    return pts


def mirror_pts(pts, axis=500):
    """Right half of a symmetric outline (top to bottom) -> the whole outline."""
    left = [(2 * axis - p[0], p[1]) + tuple(p[2:]) for p in reversed(pts[1:-1])]
    return list(pts) + left


# ---------------------------------------------------------------- series P (general)

def p01_blue_ribbon():
    colours = ['#2F6FE0', '#1B4AA8', '#6FA4FF', '#12357A', '#3F82F0', '#FFFFFF', '#000000']
    tail_l = poly([(455, 480), (535, 545), (345, 955), (290, 870), (215, 925)])
    tail_r = tail_l.mirror_x(500)
    loop_l = spline([(500, 470, 'c'), (360, 300), (190, 170), (70, 250), (70, 430), (170, 560), (350, 560)])
    inner_l = spline([(490, 470, 'c'), (330, 360), (210, 300), (170, 380), (250, 480), (380, 520)])
    loop_r = loop_l.mirror_x(500)
    inner_r = inner_l.mirror_x(500)
    knot = rrect(420, 380, 580, 560, 50)
    return ('青色のリボン', colours, [
        (tail_l, 2), (tail_r, 2), (loop_l, 1), (loop_r, 1), (inner_l, 4), (inner_r, 4), (knot, 5)])


def p02_pink_ribbon():
    colours = ['#FF6FB0', '#D94A8C', '#FFB3D6', '#FFFFFF', '#000000', '#000000', '#000000']
    back = stroke([(720, 950), (610, 740), (460, 520), (370, 330), (390, 170), (500, 90)], 130)
    front = stroke([(500, 90), (610, 170), (630, 330), (540, 520), (390, 740), (280, 950)], 130)
    return ('ピンクのリボン', colours, [(back, 2), (front, 1)])


def p03_film():
    colours = ['#1E1E1E', '#FFFFFF', '#8FC8F0', '#F4B860', '#9AD27A', '#000000', '#000000']
    blocks = [(rect(0, 0, 999, 999), 1)]
    for k in range(6):
        x = 35 + k * 166
        blocks.append((rect(x, 70, x + 95, 230), 2))
        blocks.append((rect(x, 770, x + 95, 930), 2))
    for k, pal in enumerate((3, 4, 5)):
        x = 25 + k * 330
        blocks.append((rect(x, 300, x + 290, 700), pal))
    return ('フィルム', colours, blocks)


def p04_gift_seal():
    colours = ['#E8B830', '#D8302C', '#FFFFFF', '#B02020', '#F8D870', '#000000', '#000000']
    tail_l = poly([(420, 520), (520, 580), (370, 965), (320, 880), (240, 930)])
    tail_r = tail_l.mirror_x(500)
    seal = lobes(500, 410, 330, 16, 60)
    rim = ring(500, 410, 300, 270)
    inner = circle(500, 410, 255)
    mark = star(500, 420, 190, 80, 5)
    return ('ギフトシール', colours, [
        (tail_l, 4), (tail_r, 4), (seal, 1), (rim, 5), (inner, 2), (mark, 3)])


def p05_sun():
    colours = ['#FFC020', '#FF8A10', '#E8400C', '#FFE060', '#FFF4B0', '#000000', '#000000']
    rays1 = star(500, 500, 495, 330, 12, -90)
    rays2 = star(500, 500, 430, 320, 12, -75)
    disc = circle(500, 500, 310)
    inner = circle(500, 500, 240)
    shine = ellipse(410, 400, 70, 110, -35)
    return ('太陽', colours, [(rays1, 1), (rays2, 2), (disc, 3), (inner, 2), (shine, 4)])


def p06_high_mountain():
    colours = ['#6A7FA8', '#46587E', '#FFFFFF', '#5E9A48', '#3E7A30', '#DDE8F8', '#000000']
    body = spline([(20, 980, 'c'), (290, 500, 'c'), (370, 440, 'c'), (500, 40, 'c'), (610, 330, 'c'),
                   (690, 390, 'c'), (980, 980, 'c')])
    shade = spline([(500, 40, 'c'), (610, 330, 'c'), (690, 390, 'c'), (980, 980, 'c'), (600, 980, 'c'),
                    (540, 620, 'c')])
    snow = spline([(500, 40, 'c'), (600, 300, 'c'), (545, 260, 'c'), (505, 330, 'c'), (455, 250, 'c'),
                   (395, 300, 'c'), (430, 210, 'c')])
    hill = spline([(0, 990, 'c'), (0, 800, 'c'), (140, 720), (300, 760), (450, 990, 'c')])
    hill2 = spline([(560, 990, 'c'), (700, 800), (860, 760), (999, 810, 'c'), (999, 990, 'c')])
    return ('高い山', colours, [(body, 1), (shade, 2), (snow, 3), (hill, 4), (hill2, 5)])


def p07_low_mountain():
    colours = ['#8CC65A', '#5FA040', '#3E7E2C', '#A8D8F0', '#FFFFFF', '#6B4A2A', '#000000']
    back = spline([(0, 990, 'c'), (0, 560, 'c'), (190, 420), (420, 470), (620, 360), (840, 400),
                   (999, 500, 'c'), (999, 990, 'c')])
    mid = spline([(0, 990, 'c'), (0, 700, 'c'), (230, 600), (470, 660), (700, 560), (999, 660, 'c'), (999, 990, 'c')])
    front = spline([(0, 990, 'c'), (0, 850, 'c'), (300, 770), (560, 840), (800, 790), (999, 850, 'c'), (999, 990, 'c')])
    cloud = spline([(150, 230), (230, 170), (330, 190), (400, 150), (500, 200), (470, 270),
                    (330, 280, 'c'), (180, 290, 'c')])
    return ('低い山', colours, [(back, 1), (mid, 2), (front, 3), (cloud, 5)])


def p08_stained_random():
    colours = ['#D8283C', '#2860C8', '#F8C820', '#38A048', '#8838B0', '#F07828', '#40C0D8']
    v = [[(0, 0), (330, 0), (690, 0), (999, 0)],
         [(0, 270), (390, 330), (630, 240), (999, 350)],
         [(0, 690), (290, 610), (730, 700), (999, 620)],
         [(0, 999), (370, 999), (640, 999), (999, 999)]]
    cells = []
    pal = [1, 3, 2, 5, 6, 4, 7, 1, 3, 2, 6, 5, 4, 7]
    k = 0
    for r in range(3):
        for c in range(3):
            a, b, cc, d = v[r][c], v[r][c + 1], v[r + 1][c + 1], v[r + 1][c]
            if (r + c) % 2 == 0:
                cells.append((poly([a, b, cc]), pal[k % 14]))
                cells.append((poly([a, cc, d]), pal[(k + 1) % 14]))
                k += 2
            else:
                cells.append((poly([a, b, cc, d]), pal[k % 14]))
                k += 1
    cells.append((circle(510, 470, 120), 3))
    return ('ステンドグラス乱', colours, cells)


def p09_stained_square():
    colours = ['#D8283C', '#2860C8', '#F8C820', '#38A048', '#8838B0', '#40C0D8', '#F07828']
    order = [[1, 3, 2, 4, 5, 6], [3, 7, 6, 1, 2, 4]]
    blocks = []
    for r in range(2):
        for c in range(6):
            x0, x1 = c * 999 / 6, (c + 1) * 999 / 6
            y0, y1 = r * 999 / 2, (r + 1) * 999 / 2
            blocks.append((rect(x0, y0, x1, y1), order[r][c]))
    for c in (0, 2, 4):
        x = (c + 1) * 999 / 6
        blocks.append((poly([(x, 360), (x + 80, 500), (x, 640), (x - 80, 500)]), 3 if c == 2 else 6))
    return ('ステンドグラス角', colours, blocks)


def p10_chain():
    colours = ['#B8BCC8', '#7C808E', '#E4E6EE', '#000000', '#000000', '#000000', '#000000']
    blocks = []
    for cx in (195, 500, 805):
        blocks.append((ring(cx, 500, 190, 115, 230, 120), 1))
    for cx in (347, 653):
        blocks.append((rrect(cx - 170, 450, cx + 170, 550, 50), 2))
    blocks.append((rrect(0, 450, 110, 550, 40), 2))
    blocks.append((rrect(889, 450, 999, 550, 40), 2))
    return ('チェーン', colours, blocks)


def p11_coil_ribbon():
    colours = ['#E8394A', '#A52030', '#FF8A96', '#000000', '#000000', '#000000', '#000000']
    blocks = []
    y = 60
    for k in range(4):
        back = stroke([(760, y + 60), (500, y + 10), (240, y + 90)], 70, 70)
        front = stroke([(240, y + 90), (500, y + 230), (760, y + 270)], 80, 80)
        blocks.append((back, 2))
        blocks.append((front, 1))
        y += 210
    return ('コイルリボン', colours, blocks)


def p12_blue_band():
    colours = ['#2F6FE0', '#1B4AA8', '#12357A', '#6FA4FF', '#000000', '#000000', '#000000']
    end_l = poly([(20, 420), (230, 420), (230, 700), (20, 700), (110, 560)])
    end_r = end_l.mirror_x(500)
    fold_l = poly([(150, 600), (230, 700), (230, 600)])
    fold_r = fold_l.mirror_x(500)
    band = path((150, 330)).C((380, 260), (620, 260), (850, 330)).L((850, 600)) \
        .C((620, 530), (380, 530), (150, 600)).close()
    shine = path((190, 380)).C((400, 320), (600, 320), (810, 380)).L((810, 410)) \
        .C((600, 350), (400, 350), (190, 410)).close()
    return ('青色リボンの帯', colours, [
        (end_l, 2), (end_r, 2), (fold_l, 3), (fold_r, 3), (band, 1), (shine, 4)])


def p13_apple():
    colours = ['#E02828', '#A81818', '#7A4A20', '#48A838', '#FF9A9A', '#2E7A24', '#000000']
    body = spline([(500, 250, 'c'), (640, 175), (850, 230), (940, 450), (880, 740), (730, 930),
                   (600, 955), (500, 915), (400, 955), (270, 930), (120, 740), (60, 450),
                   (150, 230), (360, 175)])
    shade = spline([(800, 330), (900, 470), (860, 720), (720, 900), (610, 935), (740, 760), (820, 560)])
    stem = stroke([(495, 270), (505, 160), (545, 60)], 45, 35)
    leaf1 = leaf((530, 170), (800, 90), 150, 0.05)
    vein = line([(540, 165), (670, 125), (780, 95)])
    shine = ellipse(300, 420, 55, 120, 20)
    return ('りんご', colours, [
        (body, 1), (shade, 2), (stem, 3), (leaf1, 4), (vein, 0), (shine, 5)])


def p14_hazard_stripes():
    colours = ['#FFD000', '#1A1A1A', '#000000', '#000000', '#000000', '#000000', '#000000']
    blocks = [(rect(0, 0, 999, 999), 1)]
    w = 150
    for k in range(-3, 4):
        x = k * 2 * w + 80
        band = [(x, 0), (x + w, 0), (x + w + 999, 999), (x + 999, 999)]
        band = [(px - 500, py) for px, py in band]
        band = [(px + 0, py) for px, py in band]
        pts = clip_rect(band, 0, 0, 999, 999)
        if len(pts) >= 3:
            blocks.append((poly(pts), 2))
    return ('危険縞模様', colours, blocks)


def p15_no_entry():
    colours = ['#FFFFFF', '#E01818', '#B00E0E', '#000000', '#000000', '#000000', '#000000']
    rim = circle(500, 500, 495)
    disc = circle(500, 500, 445)
    shade = ring(500, 500, 445, 400)
    bar = rrect(130, 415, 870, 585, 30)
    return ('立ち入り禁止', colours, [(rim, 1), (disc, 2), (shade, 3), (bar, 1)])


def p16_money():
    colours = ['#D8CFA0', '#BFB27A', '#F1ECD2', '#8A7A48', '#FFFFFF', '#D83030', '#A89860']
    blocks = []
    for k in (3, 2, 1):
        d = k * 28
        blocks.append((rect(90 + d, 250 + d, 890 + d, 720 + d), 2 if k % 2 else 7))
    blocks.append((rect(90, 250, 890, 720), 1))
    blocks.append((rect(130, 290, 850, 680), 0))
    blocks.append((ellipse(700, 485, 100, 140), 3))
    blocks.append((circle(250, 380, 60), 4))
    blocks.append((rect(420, 215, 560, 790), 5))
    blocks.append((circle(490, 500, 42), 6))
    return ('札束', colours, blocks)


def p17_magnifier():
    colours = ['#BFE6FF', '#505A66', '#FFFFFF', '#7A4420', '#A8B0BC', '#000000', '#000000']
    lens = circle(390, 390, 300)
    frame = ring(390, 390, 340, 290)
    shine = path((230, 300)).C((260, 210), (330, 160), (420, 150)).C((360, 190), (300, 240), (270, 320)).close()
    handle = rrect(-70, -65, 230, 65, 55).turn(45, (0, 0)).move(770, 770)
    collar = rrect(-60, -75, 20, 75, 20).turn(45, (0, 0)).move(660, 660)
    return ('虫眼鏡', colours, [(lens, 1), (frame, 2), (shine, 3), (handle, 4), (collar, 5)])


def p18_note():
    colours = ['#1A1A2E', '#3A3A5E', '#000000', '#000000', '#000000', '#000000', '#000000']
    head = ellipse(380, 790, 175, 120, -25)
    stem_flag = path((505, 790)).L((505, 90), (560, 90)).C((600, 230), (800, 300), (810, 500)) \
        .C((815, 590), (780, 650), (740, 690)).C((770, 600), (760, 440), (560, 330)).L((560, 790)).close()
    return ('音符', colours, [(stem_flag, 1), (head, 1)])


def p19_melody():
    colours = ['#2848B8', '#D82870', '#F0A020', '#000000', '#000000', '#000000', '#000000']
    h1 = ellipse(330, 800, 140, 100, -25)
    h2 = ellipse(780, 720, 140, 100, -25)
    beams = path((435, 260)).L((885, 170), (885, 240), (435, 330)).close()
    beam2 = path((435, 380)).L((885, 290), (885, 350), (435, 440)).close()
    st1 = rect(430, 260, 470, 790)
    st2 = rect(880, 170, 920, 710)
    s1 = ellipse(120, 380, 80, 58, -25)
    s_stem = path((178, 370)).L((178, 60), (205, 60)).C((230, 130), (330, 170), (320, 270)) \
        .C((300, 200), (250, 170), (205, 160)).L((205, 370)).close()
    return ('メロディー', colours, [
        (st1, 1), (st2, 1), (beams, 1), (beam2, 1), (h1, 1), (h2, 1), (s_stem, 2), (s1, 2)])


def balloon(cx, cy, rx, ry):
    body = spline([(cx, cy - ry), (cx + rx, cy - 0.15 * ry), (cx + 0.45 * rx, cy + 0.85 * ry),
                   (cx, cy + ry, 'c'), (cx - 0.45 * rx, cy + 0.85 * ry), (cx - rx, cy - 0.15 * ry)])
    knot = poly([(cx, cy + ry - 10), (cx + 35, cy + ry + 45), (cx - 35, cy + ry + 45)])
    shine = ellipse(cx - rx * 0.45, cy - ry * 0.35, rx * 0.18, ry * 0.3, 25)
    return body, knot, shine


def p20_balloons():
    colours = ['#E82828', '#F8C818', '#2870E0', '#FFFFFF', '#000000', '#000000', '#000000']
    blocks = []
    layout = [((300, 300, 190, 230), 1), ((700, 270, 180, 220), 2), ((510, 420, 190, 235), 3)]
    for (cx, cy, rx, ry), pal in layout:
        blocks.append((line([(cx, cy + ry + 45), (cx + (500 - cx) * 0.4 + 30, cy + ry + 200),
                             (500, 985)]), 0))
    for (cx, cy, rx, ry), pal in layout:
        body, knot, shine = balloon(cx, cy, rx, ry)
        blocks += [(body, pal), (knot, pal), (shine, 4)]
    return ('風船', colours, blocks)


def p21_bubbles():
    colours = ['#D6F4FF', '#FFE2F4', '#E6E0FF', '#E2FFE4', '#FFFFFF', '#FFF6C8', '#000000']
    layout = [(400, 430, 300, 1), (790, 250, 165, 2), (780, 700, 190, 3), (200, 840, 125, 4),
             (560, 880, 95, 6), (130, 150, 95, 2)]
    blocks = []
    for cx, cy, r, pal in layout:
        blocks.append((circle(cx, cy, r), pal))
        blocks.append((ellipse(cx - r * 0.42, cy - r * 0.42, r * 0.22, r * 0.12, -45), 5))
    return ('シャボン玉', colours, blocks)


def p22_car():
    colours = ['#D82828', '#B8E0F8', '#2A2A2A', '#C8CCD4', '#FFE060', '#A81818', '#000000']
    body = spline([(40, 730, 'c'), (40, 570), (100, 500), (250, 470, 'c'), (340, 300), (420, 260),
                   (640, 260), (720, 300), (810, 460, 'c'), (930, 490), (975, 570), (975, 730, 'c')])
    win_f = spline([(540, 300, 'c'), (650, 300), (700, 330), (760, 460, 'c'), (540, 460, 'c')])
    win_r = spline([(290, 460, 'c'), (355, 330), (420, 300), (510, 300, 'c'), (510, 460, 'c')])
    sill = rect(60, 640, 960, 680)
    light = ellipse(945, 560, 25, 45)
    tire1, hub1 = circle(255, 730, 125), circle(255, 730, 55)
    tire2, hub2 = circle(760, 730, 125), circle(760, 730, 55)
    handle = rrect(560, 500, 620, 520, 8)
    return ('自動車', colours, [
        (body, 1), (win_f, 2), (win_r, 2), (sill, 6), (light, 5), (handle, 6),
        (tire1, 3), (hub1, 4), (tire2, 3), (hub2, 4)])


def p23_bicycle():
    colours = ['#2A2A2A', '#E03030', '#8A5A30', '#B8BCC4', '#000000', '#000000', '#000000']
    w1 = ring(210, 690, 200, 165)
    w2 = ring(790, 690, 200, 165)
    rear = (210, 690)
    bb = (470, 690)
    seat_top = (420, 360)
    head = (720, 380)
    blocks = [(w1, 1), (w2, 1)]
    tubes = [(rear, bb), (rear, (430, 400)), (bb, seat_top), ((425, 400), head),
             (bb, (705, 420)), ((720, 360), (790, 690))]
    for a, b in tubes:
        blocks.append((stroke([a, b], 36), 2))
    blocks.append((stroke([(720, 370), (700, 270), (630, 250)], 30), 4))
    blocks.append((path((330, 330)).C((380, 300), (480, 300), (500, 330)).L((420, 360)).close(), 3))
    blocks.append((circle(470, 690, 55), 4))
    return ('自転車', colours, blocks)


def p24_trumpet():
    colours = ['#E8B830', '#B88A20', '#FFE27A', '#8A6410', '#000000', '#000000', '#000000']
    bell = path((590, 370)).C((760, 360), (880, 300), (965, 200)).L((965, 600)) \
        .C((880, 500), (760, 440), (590, 430)).close()
    tube = rect(90, 375, 600, 425)
    loop = stroke([(360, 425), (300, 500), (370, 580), (560, 580), (630, 500), (590, 425)], 45)
    mouth = poly([(20, 350), (95, 385), (95, 415), (20, 450)])
    blocks = [(loop, 2), (tube, 1), (bell, 1), (mouth, 4)]
    for x in (370, 450, 530):
        blocks.append((rect(x - 30, 300, x + 30, 560), 2))
        blocks.append((rrect(x - 38, 215, x + 38, 285, 20), 3))
    return ('トランペット', colours, blocks)


def p25_violin():
    colours = ['#C2621E', '#8A3E10', '#1E1410', '#F0D8A0', '#E08A3A', '#000000', '#000000']
    half = [(500, 330), (610, 340), (680, 400), (685, 480), (625, 560, 'c'), (640, 610),
            (725, 690), (735, 810), (665, 905), (500, 935)]
    body = spline(mirror_pts(half))
    shine_pts = [(500, 360), (590, 370), (645, 420), (640, 480), (590, 540)]
    neck = rect(470, 90, 530, 340)
    scroll = circle(500, 80, 55)
    board = poly([(468, 130), (532, 130), (548, 660), (452, 660)])
    f1 = stroke([(410, 600), (385, 660), (410, 740)], 22)
    f2 = stroke([(590, 600), (615, 660), (590, 740)], 22)
    bridge = rect(430, 690, 570, 715)
    tail = poly([(455, 780), (545, 780), (525, 905), (475, 905)])
    strings = line([(500, 130), (500, 780)])
    return ('バイオリン', colours, [
        (body, 1), (neck, 2), (scroll, 2), (f1, 3), (f2, 3),
        (board, 3), (bridge, 4), (tail, 3), (strings, 0)])


def p26_taiko():
    colours = ['#B03020', '#F2DDB0', '#2A2A2A', '#D8B040', '#7A4A20', '#801C10', '#000000']
    body = path((120, 380)).C((60, 520), (60, 700), (140, 840)).C((300, 960), (700, 960), (860, 840)) \
        .C((940, 700), (940, 520), (880, 380)).C((700, 480), (300, 480), (120, 380)).close()
    band = path((100, 560)).C((300, 650), (700, 650), (900, 560)).L((905, 620)) \
        .C((700, 710), (300, 710), (95, 620)).close()
    rim = ellipse(500, 380, 385, 110)
    head = ellipse(500, 375, 355, 92)
    blocks = [(body, 1), (band, 6), (rim, 3), (head, 2)]
    for k in range(7):
        a = math.radians(160 - k * 23.3)
        blocks.append((circle(500 + 370 * math.cos(a), 380 + 108 * math.sin(a) + 45, 20), 4))
    blocks.append((stroke([(300, 60), (520, 300)], 40, 30, round_ends=True), 5))
    blocks.append((stroke([(720, 50), (560, 300)], 40, 30, round_ends=True), 5))
    return ('太鼓', colours, blocks)


def p27_red_lantern():
    colours = ['#E0201C', '#A81010', '#1E1E1E', '#FF8A70', '#D8B040', '#000000', '#000000']
    body = spline([(500, 130), (740, 170), (860, 350), (860, 650), (740, 830), (500, 870),
                   (260, 830), (140, 650), (140, 350), (260, 170)])
    blocks = [(body, 1)]
    for y, w in ((300, 330), (420, 355), (580, 355), (700, 330)):
        blocks.append((stroke([(500 - w, y - 10), (500, y + 30), (500 + w, y - 10)], 18), 2))
    blocks.append((ellipse(330, 470, 45, 160), 4))
    blocks.append((rrect(340, 80, 660, 170, 25), 3))
    blocks.append((rrect(340, 830, 660, 920, 25), 3))
    blocks.append((ring(500, 55, 50, 25), 3))
    blocks.append((stroke([(500, 920), (500, 990)], 40), 5))
    return ('赤ちょうちん', colours, blocks)


def p28_goldfish_nebuta():
    colours = ['#E8281C', '#FFFFFF', '#1A1A1A', '#2E9A48', '#B81810', '#FF8A7A', '#7A4A20']
    tail = spline([(620, 480), (780, 250), (960, 140), (900, 400, 'c'), (970, 780), (790, 720),
                   (620, 560)])
    tail_in = spline([(660, 490), (800, 330), (900, 250), (860, 420, 'c'), (920, 680), (790, 620),
                      (660, 540)])
    fin = spline([(330, 300), (430, 130), (560, 180), (580, 330, 'c')])
    body = spline([(70, 510), (160, 340), (380, 260), (600, 340), (690, 500), (600, 660),
                   (380, 740), (160, 680)])
    shine = ellipse(300, 360, 90, 40, -15)
    lips = ellipse(80, 520, 30, 45)
    pect = spline([(300, 610, 'c'), (380, 650), (370, 780), (300, 720)])
    eye = circle(175, 440, 60)
    pupil = circle(165, 440, 32)
    mark = spline([(420, 320), (500, 300), (540, 380), (470, 420)])
    stick = stroke([(420, 260), (430, 100), (470, 10)], 25)
    return ('金魚ねぶた', colours, [
        (stick, 7), (tail, 1), (tail_in, 5), (fin, 5), (body, 1), (mark, 4), (shine, 6),
        (pect, 5), (eye, 2), (pupil, 3), (lips, 5)])


SERIES_P = [p01_blue_ribbon(), p02_pink_ribbon(), p03_film(), p04_gift_seal(), p05_sun(),
            p06_high_mountain(), p07_low_mountain(), p08_stained_random(), p09_stained_square(),
            p10_chain(), p11_coil_ribbon(), p12_blue_band(), p13_apple(), p14_hazard_stripes(),
            p15_no_entry(), p16_money(), p17_magnifier(), p18_note(), p19_melody(), p20_balloons(),
            p21_bubbles(), p22_car(), p23_bicycle(), p24_trumpet(), p25_violin(), p26_taiko(),
            p27_red_lantern(), p28_goldfish_nebuta()]


# ---------------------------------------------------------------- series C (relations)

def c01_red_flame():
    colours = ['#E0201C', '#FF7A10', '#FFD830', '#FFF6C0', '#000000', '#000000', '#000000']
    outer = spline([(500, 985), (290, 955), (150, 810), (145, 600), (205, 440), (240, 290, 'c'),
                    (340, 440), (400, 290), (520, 20, 'c'), (610, 270), (660, 390), (800, 190, 'c'),
                    (865, 470), (860, 760), (720, 950)])
    middle = outer.scale(0.72, 0.7, (500, 985))
    inner = outer.scale(0.46, 0.42, (500, 985))
    core = ellipse(500, 880, 80, 70)
    return ('赤色の炎', colours, [(outer, 1), (middle, 2), (inner, 3), (core, 4)])


def sword(angle):
    blade = poly([(468, 90), (500, 20), (532, 90), (532, 640), (468, 640)])
    ridge = line([(500, 80), (500, 620)])
    guard = rect(385, 640, 615, 690)
    grip = rect(475, 690, 525, 860)
    pommel = circle(500, 895, 40)
    c = (500, 500)
    return [(blade.turn(angle, c), 2), (ridge.turn(angle, c), 0), (guard.turn(angle, c), 3),
            (grip.turn(angle, c), 4), (pommel.turn(angle, c), 3)]


def c02_battle():
    colours = ['#FFB020', '#D8DCE4', '#E8B830', '#6A3A1A', '#FF5A10', '#FFF0A0', '#000000']
    burst = star(500, 500, 490, 280, 10, -72)
    glow = circle(500, 500, 230)
    return ('バトル', colours, [(burst, 5), (glow, 6)] + sword(-42) + sword(42))


def c03_heart():
    # The one template whose digits are given as they stand; the script checks it.
    colours = ['#FF00FF', '#FF0000', '#E0FFF0', '#C0F0FF', '#D8FFE0', '#D8FFF0', '#FFF8E0']
    return ('ハート1個', colours, [(heart(0, 0, 999, 998), 2)])


def c04_five_hearts():
    colours = ['#E8283C', '#FF6FA0', '#C81870', '#FF9A60', '#FFB8D8', '#000000', '#000000']
    blocks = []
    for (cx, cy, a, pal) in ((220, 230, -20, 2), (780, 230, 20, 4), (230, 770, -12, 3), (770, 770, 12, 5)):
        blocks.append((heart(cx - 190, cy - 180, cx + 190, cy + 180, a), pal))
    blocks.append((heart(290, 290, 710, 710), 1))
    return ('ハート5個', colours, blocks)


def c05_heart_ribbon():
    colours = ['#E8283C', '#FFD0E0', '#E890B0', '#B0205A', '#FF8090', '#FFFFFF', '#000000']
    h = heart(120, 40, 880, 900)
    end_l = poly([(10, 520), (190, 520), (190, 760), (10, 760), (90, 640)])
    end_r = end_l.mirror_x(500)
    fold_l = poly([(120, 690), (190, 760), (190, 690)])
    fold_r = fold_l.mirror_x(500)
    band = path((120, 440)).C((380, 520), (620, 520), (880, 440)).L((880, 690)) \
        .C((620, 770), (380, 770), (120, 690)).close()
    shine = ellipse(300, 250, 60, 100, -40)
    return ('ハートリボン', colours, [
        (h, 1), (shine, 5), (end_l, 3), (end_r, 3), (fold_l, 4), (fold_r, 4), (band, 2)])


def c06_broken_heart():
    colours = ['#D8283C', '#A81830', '#FF8A9A', '#6FB8F0', '#000000', '#000000', '#000000']
    def fit(p):
        return (p[0] * 0.74 + 130, p[1] * 0.76 + 70)
    H = [fit(p) for p in [(499, 998), (422, 865), (133, 684), (49, 455), (0, 315), (9, 149), (146, 79),
                          (274, 0), (461, 79), (504, 149), (548, 79), (726, 0), (859, 79), (987, 149),
                          (999, 315), (950, 457), (871, 684), (578, 865), (499, 998)]]
    crack = [fit(p) for p in [(504, 149), (420, 330), (570, 480), (430, 640), (550, 800), (499, 998)]]
    left = path(H[0]).C(H[1], H[2], H[3]).C(H[4], H[5], H[6]).C(H[7], H[8], H[9])
    for p in crack[1:-1]:
        left.L(p)
    left = left.close()
    right = path(H[9]).C(H[10], H[11], H[12]).C(H[13], H[14], H[15]).C(H[16], H[17], H[18])
    for p in reversed(crack[1:-1]):
        right.L(p)
    right = right.close()
    left = left.turn(-7, (500, 840)).move(-30, 0)
    right = right.turn(7, (500, 840)).move(30, 0)
    shine = ellipse(280, 260, 35, 70, -40).turn(-7, (500, 840)).move(-30, 0)
    tear = spline([(880, 620), (930, 730), (880, 790), (830, 730)])
    return ('失恋ハート', colours, [(left, 1), (right, 2), (shine, 3), (tear, 4)])


def c07_one_way_heart():
    colours = ['#FF6F9F', '#8A5A2A', '#D0D4DC', '#FFFFFF', '#E8283C', '#FFC0D8', '#000000']
    h = heart(170, 170, 830, 830, 12)
    shaft_back = stroke([(500, 500), (930, 180)], 30)
    shaft_front = stroke([(70, 820), (500, 500)], 30)
    head = poly([(985, 130), (880, 170), (945, 230)])
    f1 = poly([(70, 820), (30, 770), (90, 740), (140, 780)])
    f2 = poly([(70, 820), (110, 880), (150, 850), (120, 800)])
    shine = ellipse(330, 330, 40, 80, -30)
    return ('片思いハート', colours, [
        (shaft_back, 2), (head, 3), (h, 1), (shine, 6), (shaft_front, 2), (f1, 5), (f2, 5)])


def person(cx, cy, body_pal, hair_pal, skin_pal, scale=1.0):
    s = scale
    body = spline([(cx - 230 * s, 990, 'c'), (cx - 215 * s, cy + 330 * s), (cx - 120 * s, cy + 190 * s),
                   (cx, cy + 170 * s), (cx + 120 * s, cy + 190 * s), (cx + 215 * s, cy + 330 * s),
                   (cx + 230 * s, 990, 'c')])
    head = circle(cx, cy, 130 * s)
    hair = path((cx - 132 * s, cy + 10 * s)).C((cx - 140 * s, cy - 170 * s), (cx + 140 * s, cy - 170 * s),
                                               (cx + 132 * s, cy + 10 * s)) \
        .C((cx + 60 * s, cy - 60 * s), (cx - 60 * s, cy - 60 * s), (cx - 132 * s, cy + 10 * s)).close()
    return [(body, body_pal), (head, skin_pal), (hair, hair_pal)]


def c08_friends():
    colours = ['#3A7AE0', '#F08A30', '#FFD8B0', '#4A3020', '#1A1A1A', '#FF5A7A', '#000000']
    blocks = []
    for cx, body, hair in ((310, 1, 4), (690, 2, 5)):
        blocks += person(cx, 300, body, hair, 3)
        blocks.append((circle(cx - 45, 310, 16), 5))
        blocks.append((circle(cx + 45, 310, 16), 5))
        blocks.append((line([(cx - 50, 365), (cx, 395), (cx + 50, 365)]), 0))
    return ('友達', colours, blocks)


def c09_handshake():
    colours = ['#3A6AC8', '#F0902C', '#FFFFFF', '#F8C8A0', '#E8A878', '#000000', '#000000']
    sleeve_l = poly([(0, 600), (190, 540), (250, 770), (0, 850)])
    cuff_l = poly([(190, 540), (260, 520), (320, 750), (250, 770)])
    sleeve_r = sleeve_l.mirror_x(500)
    cuff_r = cuff_l.mirror_x(500)
    hand_r = spline([(740, 520, 'c'), (600, 430), (450, 420), (330, 450), (330, 520), (430, 520),
                     (500, 560), (590, 690), (680, 750, 'c')])
    hand_l = spline([(320, 750, 'c'), (260, 520, 'c'), (360, 470), (470, 460), (560, 470), (690, 520),
                     (700, 590), (640, 600), (680, 650), (630, 700), (560, 710), (450, 760)])
    f1 = line([(560, 600), (640, 600)])
    f2 = line([(540, 660), (660, 660)])
    thumb = spline([(370, 470), (450, 400), (560, 380), (600, 410), (520, 450), (440, 490, 'c')])
    return ('握手', colours, [
        (sleeve_r, 2), (cuff_r, 3), (hand_r, 5), (sleeve_l, 1), (cuff_l, 3), (hand_l, 4),
        (thumb, 4), (f1, 0), (f2, 0)])


SERIES_C = [c01_red_flame(), c02_battle(), c03_heart(), c04_five_hearts(), c05_heart_ribbon(),
            c06_broken_heart(), c07_one_way_heart(), c08_friends(), c09_handshake()]


# ---------------------------------------------------------------- series A (animals)

def a01_green_butterfly():
    colours = ['#3AA84A', '#1E6E2A', '#B8E878', '#2A2A2A', '#F8E060', '#000000', '#000000']
    up_r = spline([(515, 450, 'c'), (600, 230), (760, 90), (930, 110), (950, 280), (850, 430), (600, 500)])
    lo_r = spline([(520, 520, 'c'), (730, 540), (860, 660), (830, 860), (690, 900), (560, 720)])
    spot_up = spline([(640, 330), (760, 200), (880, 200), (870, 310), (760, 400)])
    spot_lo = ellipse(700, 700, 85, 60, 40)
    blocks = []
    for shape, pal in ((up_r, 1), (lo_r, 1), (spot_up, 3), (spot_lo, 5)):
        blocks.append((shape, pal))
        blocks.append((shape.mirror_x(500), pal))
    body = ellipse(500, 560, 38, 250)
    head = circle(500, 280, 55)
    ant_l = line([(480, 240), (420, 120), (330, 60)])
    ant_r = line([(520, 240), (580, 120), (670, 60)])
    return ('緑色の蝶', colours, blocks + [(body, 4), (head, 4), (ant_l, 0), (ant_r, 0)])


def a02_red_dragonfly():
    colours = ['#F4F0DC', '#E0381C', '#8A1808', '#B02410', '#D8D0B0', '#000000', '#000000']
    wing_ul = ellipse(270, 280, 240, 62, 12)
    wing_ur = wing_ul.mirror_x(500)
    wing_ll = ellipse(285, 410, 230, 58, -12)
    wing_lr = wing_ll.mirror_x(500)
    abdomen = stroke([(500, 380), (505, 620), (500, 980)], 70, 40, round_ends=True)
    thorax = ellipse(500, 340, 60, 95)
    head = circle(500, 200, 65)
    eye_l, eye_r = circle(455, 180, 45), circle(545, 180, 45)
    rings = [line([(470, y), (530, y)]) for y in (560, 700, 840)]
    return ('赤とんぼ', colours, [(wing_ul, 1), (wing_ur, 1), (wing_ll, 1), (wing_lr, 1),
                              (abdomen, 2), (thorax, 4), (head, 2), (eye_l, 3), (eye_r, 3)]
            + [(r, 0) for r in rings])


def a03_snail():
    colours = ['#D8C8A0', '#C8782C', '#8A4A1A', '#F0B060', '#2A2A2A', '#B0A078', '#000000']
    body = spline([(60, 880, 'c'), (130, 700), (170, 500), (250, 440), (300, 560), (330, 760),
                   (600, 800), (930, 840), (960, 900, 'c')])
    t1 = stroke([(200, 470), (150, 300), (110, 200)], 28)
    t2 = stroke([(250, 460), (260, 290), (280, 190)], 28)
    k1, k2 = circle(110, 190, 32), circle(280, 180, 32)
    shell = circle(600, 500, 300)
    band = circle(615, 520, 210)
    spiral = stroke([(600, 210), (820, 330), (850, 560), (700, 720), (510, 660), (480, 500),
                     (580, 420), (660, 500), (600, 560)], 34, 20)
    eye = circle(180, 560, 20)
    return ('カタツムリ', colours, [(body, 1), (t1, 6), (t2, 6), (k1, 5), (k2, 5), (shell, 2),
                               (band, 4), (spiral, 3), (eye, 5)])


def a04_cat():
    colours = ['#F0A050', '#FFB8C0', '#58B848', '#1A1A1A', '#C8782C', '#FFF0E0', '#000000']
    tail = stroke([(690, 930), (870, 900), (930, 760), (860, 640)], 70, 45, round_ends=True)
    body = spline([(500, 470), (690, 560), (770, 800), (720, 965, 'c'), (280, 965, 'c'), (230, 800),
                   (310, 560)])
    head = spline([(270, 90, 'c'), (390, 210), (610, 210), (730, 90, 'c'), (760, 290), (770, 400),
                   (700, 520), (500, 570), (300, 520), (230, 400), (240, 290)])
    ear_l = poly([(290, 150), (370, 220), (280, 270)])
    ear_r = ear_l.mirror_x(500)
    eye_l, eye_r = ellipse(405, 370, 45, 55), ellipse(595, 370, 45, 55)
    pupil_l, pupil_r = ellipse(405, 370, 14, 45), ellipse(595, 370, 14, 45)
    nose = poly([(472, 445), (528, 445), (500, 478)])
    mouth = line([(440, 490), (470, 515), (500, 492), (530, 515), (560, 490)])
    whiskers = path((380, 482)).L((210, 440), (380, 482), (210, 525)).close()
    return ('ネコ', colours, [
        (tail, 1), (body, 1), (head, 1), (ear_l, 2), (ear_r, 2), (eye_l, 3), (eye_r, 3),
        (pupil_l, 4), (pupil_r, 4), (nose, 2), (mouth, 0), (whiskers, 0), (whiskers.mirror_x(500), 0)])


def a05_horse():
    colours = ['#8B5A2B', '#3A2414', '#6E4520', '#1A1A1A', '#FFFFFF', '#000000', '#000000']
    far_front = stroke([(400, 600), (420, 780), (430, 930)], 60, 45)
    far_hind = stroke([(730, 600), (760, 760), (735, 930)], 60, 45)
    body = spline([(50, 330, 'c'), (120, 190), (190, 90, 'c'), (230, 150), (330, 210), (430, 300),
                   (530, 330), (660, 350), (800, 320), (890, 360, 'c'), (910, 460), (870, 570),
                   (835, 700), (850, 930, 'c'), (795, 945, 'c'), (785, 720), (755, 620), (620, 600),
                   (430, 600), (355, 640), (345, 930, 'c'), (290, 945, 'c'), (295, 700), (280, 590),
                   (240, 500), (220, 390), (150, 395), (70, 410, 'c')])
    mane = stroke([(200, 110), (290, 170), (390, 260), (500, 320)], 55, 40)
    tail = stroke([(885, 370), (960, 500), (950, 700), (900, 820)], 60, 35)
    hoof1, hoof2 = rect(290, 910, 350, 950), rect(795, 910, 855, 950)
    eye = circle(165, 230, 20)
    return ('ウマ', colours, [(far_front, 3), (far_hind, 3), (tail, 2), (body, 1), (mane, 2),
                            (hoof1, 4), (hoof2, 4), (eye, 4)])


def a06_owl():
    colours = ['#8A5A30', '#E8D0A8', '#F8C820', '#1A1A1A', '#F08A20', '#5E3A1C', '#FFFFFF']
    body = spline([(250, 80, 'c'), (380, 200), (620, 200), (750, 80, 'c'), (810, 330), (830, 620),
                   (700, 890), (500, 950), (300, 890), (170, 620), (190, 330)])
    belly = ellipse(500, 700, 210, 220)
    wing_l = spline([(200, 420), (300, 500), (320, 760), (240, 880), (170, 650)])
    wing_r = wing_l.mirror_x(500)
    face_l, face_r = circle(390, 370, 135), circle(610, 370, 135)
    eye_l, eye_r = circle(390, 370, 85), circle(610, 370, 85)
    pupil_l, pupil_r = circle(395, 375, 42), circle(605, 375, 42)
    beak = poly([(465, 440), (535, 440), (500, 540)])
    feet_l = spline([(380, 920), (420, 900), (450, 930), (430, 975, 'c'), (400, 955), (370, 975, 'c')])
    feet_r = feet_l.mirror_x(500)
    return ('ふくろう', colours, [(body, 1), (belly, 2), (wing_l, 6), (wing_r, 6), (face_l, 2),
                              (face_r, 2), (eye_l, 3), (eye_r, 3), (pupil_l, 4), (pupil_r, 4),
                              (beak, 5), (feet_l, 5), (feet_r, 5)])


def a07_crane():
    colours = ['#FFFFFF', '#1A1A1A', '#E0201C', '#505050', '#E4E6EE', '#8A9A70', '#000000']
    far_front = spline([(560, 470, 'c'), (610, 300), (730, 130), (900, 40, 'c'), (800, 220), (720, 370),
                        (640, 480, 'c')])
    far_rear = spline([(900, 40, 'c'), (850, 210), (780, 360), (690, 490, 'c'), (640, 480, 'c'),
                       (720, 370), (800, 220)])
    legs = stroke([(700, 560), (990, 650)], 22)
    body = ellipse(560, 525, 210, 85, -5)
    tail = spline([(700, 520, 'c'), (800, 500), (850, 560), (740, 600)])
    neck = stroke([(400, 500), (250, 420), (110, 380)], 46, 34)
    head = ellipse(85, 370, 55, 40, 10)
    crown = circle(85, 345, 22)
    beak = poly([(40, 360), (0, 400), (50, 390)])
    near_front = spline([(470, 480, 'c'), (410, 300), (420, 120), (500, 15, 'c'), (510, 200), (530, 360),
                         (560, 485, 'c')])
    near_rear = spline([(500, 15, 'c'), (570, 190), (610, 360), (640, 495, 'c'), (560, 485, 'c'),
                        (530, 360), (510, 200)])
    return ('ツル', colours, [(far_front, 5), (far_rear, 2), (legs, 4), (tail, 2), (body, 1), (neck, 2),
                            (head, 2), (crown, 3), (beak, 6), (near_front, 1), (near_rear, 2)])


def bird(body_pal, belly_pal, wing_pal, beak_pal, eye_pal, white_pal):
    body = spline([(180, 420), (260, 270), (420, 230), (560, 330), (700, 450), (960, 560, 'c'),
                   (930, 640, 'c'), (720, 620), (560, 760), (360, 770), (220, 660)])
    belly = spline([(230, 560), (400, 600), (600, 660), (480, 760), (320, 740)])
    wing = spline([(400, 420), (560, 380), (800, 520), (850, 590, 'c'), (640, 620), (450, 560)])
    beak = poly([(190, 370), (60, 430), (195, 470)])
    eye = circle(300, 370, 40)
    shine = circle(288, 358, 13)
    return [(body, body_pal), (belly, belly_pal), (wing, wing_pal), (beak, beak_pal), (eye, eye_pal),
            (shine, white_pal)]


def a08_blue_bird():
    colours = ['#3A7AE0', '#CDE6FF', '#1E4EA8', '#F0A020', '#1A1A1A', '#FFFFFF', '#000000']
    legs = [(line([(420, 760), (400, 880), (350, 900)]), 0), (line([(480, 760), (480, 880), (430, 905)]), 0)]
    return ('青い鳥', colours, legs + bird(1, 2, 3, 4, 5, 6))


def a09_swan():
    colours = ['#FFFFFF', '#EEF0F6', '#F08020', '#1A1A1A', '#5AA8E8', '#3A80D0', '#000000']
    water2 = stroke([(80, 900), (280, 870), (480, 910), (680, 870), (900, 905)], 30)
    water = stroke([(30, 800), (250, 770), (500, 810), (750, 770), (980, 800)], 34)
    neck = stroke([(380, 600), (270, 470), (280, 330), (370, 230), (340, 130), (240, 120)], 64, 50)
    body = spline([(260, 620), (420, 530), (620, 500), (820, 420), (900, 380, 'c'), (930, 590),
                   (840, 720), (600, 780), (360, 770), (240, 700)])
    wing = spline([(430, 600), (620, 540), (820, 450), (800, 580), (620, 670), (460, 670)])
    head = ellipse(225, 135, 70, 50)
    beak = poly([(170, 115), (60, 175), (175, 170)])
    knob = poly([(170, 112), (200, 110), (180, 150)])
    eye = circle(230, 125, 14)
    return ('白鳥', colours, [(water2, 6), (water, 5), (body, 1), (wing, 2), (neck, 1), (head, 1),
                            (beak, 3), (knob, 4), (eye, 4)])


def a10_snake():
    colours = ['#4CAF50', '#2E7D32', '#F4D03F', '#E02020', '#1A1A1A', '#FFFFFF', '#000000']
    body = stroke([(130, 900), (400, 900), (640, 820), (660, 640), (430, 560), (260, 440),
                   (320, 270), (560, 220), (700, 260)], 20, 130)
    tongue = poly([(870, 290), (960, 290), (990, 260), (970, 300), (995, 330), (955, 305), (870, 305)])
    head = ellipse(790, 280, 115, 85, 5)
    spots = [poly([(x - 40, y), (x, y - 30), (x + 40, y), (x, y + 30)])
             for x, y in ((330, 890), (560, 850), (560, 600), (300, 400), (470, 250))]
    eye, pupil = circle(800, 245, 28), ellipse(805, 245, 8, 22)
    return ('ヘビ', colours, [(tongue, 4), (body, 1)] + [(sp, 3) for sp in spots]
            + [(head, 1), (eye, 6), (pupil, 5)])


def a11_crow():
    colours = ['#1C1C24', '#3A3A4E', '#2A2A30', '#FFFFFF', '#505058', '#000000', '#000000']
    legs = [(stroke([(440, 680), (425, 900)], 26), 5), (stroke([(520, 690), (530, 900)], 26), 5),
            (stroke([(360, 920), (440, 900), (480, 925)], 20), 5),
            (stroke([(470, 920), (540, 900), (580, 925)], 20), 5)]
    body = spline([(150, 330), (210, 220), (330, 180), (430, 240), (510, 360), (700, 420),
                   (980, 600, 'c'), (940, 690, 'c'), (700, 640), (560, 710), (420, 700), (300, 610),
                   (210, 470)])
    wing = spline([(380, 400), (600, 380), (880, 570), (850, 620, 'c'), (620, 640), (430, 560)])
    beak = spline([(170, 250), (90, 270), (20, 330, 'c'), (110, 330), (190, 360, 'c')])
    eye = circle(260, 280, 24)
    return ('カラス', colours, legs + [(body, 1), (wing, 2), (beak, 3), (eye, 4)])


def a12_shiba():
    colours = ['#D8863A', '#FFF6E6', '#1A1A1A', '#A85F20', '#F0B8A0', '#FFFFFF', '#000000']
    tail = ring(790, 560, 150, 70)
    body = spline([(500, 470), (700, 560), (770, 800), (730, 965, 'c'), (270, 965, 'c'), (230, 800),
                   (300, 560)])
    chest = spline([(500, 560), (620, 640), (600, 880), (500, 950), (400, 880), (380, 640)])
    head = spline([(260, 80, 'c'), (400, 190), (600, 190), (740, 80, 'c'), (780, 300), (790, 420),
                   (690, 540), (500, 580), (310, 540), (210, 420), (220, 300)])
    ear_l = poly([(280, 140), (370, 205), (270, 260)])
    mask = spline([(500, 360), (640, 400), (720, 470), (640, 560), (500, 585), (360, 560), (280, 470),
                   (360, 400)])
    eye_l, eye_r = ellipse(405, 355, 28, 34), ellipse(595, 355, 28, 34)
    nose = ellipse(500, 450, 48, 34)
    mouth = line([(440, 500), (470, 525), (500, 505), (530, 525), (560, 500)])
    return ('柴犬', colours, [(tail, 1), (body, 1), (chest, 2)] + [
        (head, 1), (ear_l, 5), (ear_l.mirror_x(500), 5), (mask, 2),
        (eye_l, 3), (eye_r, 3), (nose, 3), (mouth, 0)])


def a13_red_avadavat():
    colours = ['#D8201C', '#F04A3A', '#6A3A20', '#E03020', '#1A1A1A', '#FFFFFF', '#8A5A30']
    branch = stroke([(0, 830), (400, 800), (700, 830), (999, 780)], 50, 35)
    feet = [(line([(430, 740), (420, 810)]), 0), (line([(500, 740), (510, 810)]), 0)]
    blocks = [(branch, 7)] + feet + bird(1, 2, 3, 4, 5, 6)
    for x, y in ((580, 480), (690, 540), (330, 660), (450, 700)):
        blocks.append((circle(x, y, 17), 6))
    return ('紅雀', colours, blocks)


def goose(cx, cy, s, flip_wing=False):
    pts = [(-150, 0, 'c'), (-110, -20), (-70, -15), (-20, -40), (30, -150, 'c'), (55, -45),
           (110, -25), (160, -20, 'c'), (110, 15), (30, 25), (-60, 10), (-110, 10)]
    shape = spline([(cx + x * s, cy + y * s) + tuple(r) for x, y, *r in pts])
    return shape


def a14_wild_geese():
    colours = ['#FFF0B0', '#4A4038', '#F8D870', '#000000', '#000000', '#000000', '#000000']
    moon = circle(600, 400, 360)
    blocks = [(moon, 1)]
    for cx, cy, s in ((170, 560, 1.1), (360, 440, 1.0), (540, 330, 0.95), (380, 720, 1.0), (600, 850, 0.95)):
        blocks.append((goose(cx, cy, s), 2))
    return ('雁', colours, blocks)


SERIES_A = [a01_green_butterfly(), a02_red_dragonfly(), a03_snail(), a04_cat(), a05_horse(), a06_owl(),
            a07_crane(), a08_blue_bird(), a09_swan(), a10_snake(), a11_crow(), a12_shiba(),
            a13_red_avadavat(), a14_wild_geese()]


# ---------------------------------------------------------------- series F (plants)

def f01_red_rose():
    colours = ['#2E8B3A', '#A80E1E', '#D8202E', '#EE4858', '#1E6B2A', '#FF8A96', '#000000']
    stem = stroke([(500, 700), (490, 850), (500, 995)], 40)
    leaf_l = leaf((480, 800), (150, 880), 170, -0.05)
    leaf_r = leaf((510, 760), (850, 700), 170, 0.05)
    vein_l = line([(470, 805), (300, 850), (170, 878)])
    vein_r = line([(520, 758), (690, 730), (830, 702)])
    outer = lobes(500, 420, 300, 5, 80)
    middle = lobes(500, 405, 215, 5, 55, -54)
    inner = circle(500, 395, 140)
    swirl = line([(500, 300), (585, 340), (590, 430), (510, 480), (430, 430), (450, 360), (520, 350),
                  (550, 400)])
    return ('赤色のバラ', colours, [(stem, 1), (leaf_l, 1), (leaf_r, 5), (vein_l, 0), (vein_r, 0),
                                (outer, 2), (middle, 3), (inner, 4), (swirl, 0)])


def f02_red_tulip():
    colours = ['#E0201C', '#A81010', '#FF6A50', '#3E9A3A', '#2A7A2A', '#000000', '#000000']
    stem = stroke([(500, 560), (490, 780), (500, 995)], 44)
    leaf_l = leaf((480, 980), (200, 500), 190, 0.08)
    leaf_r = leaf((520, 980), (790, 580), 170, -0.08)
    back_l = spline([(500, 620, 'c'), (320, 580), (250, 380), (290, 160, 'c'), (420, 280), (500, 320)])
    back_r = back_l.mirror_x(500)
    front = spline([(500, 640, 'c'), (370, 600), (345, 420), (410, 270), (500, 140, 'c'), (590, 270),
                    (655, 420), (630, 600)])
    shine = spline([(450, 290), (480, 230), (470, 420), (430, 520), (420, 400)])
    return ('赤色チューリップ', colours, [(stem, 4), (leaf_l, 4), (leaf_r, 5), (back_l, 2), (back_r, 2),
                                   (front, 1), (shine, 3)])


def f03_red_dahlia():
    colours = ['#A80E1E', '#D8202E', '#F04858', '#F8C820', '#C88A10', '#000000', '#000000']
    outer = petals(500, 500, 490, 260, 12, -90, 1.0, True)
    middle = petals(500, 500, 370, 190, 12, -75, 1.0, True)
    inner = petals(500, 500, 240, 110, 8, -90, 1.0, True)
    centre = circle(500, 500, 85)
    dot = circle(500, 500, 40)
    return ('赤色のダリア', colours, [(outer, 1), (middle, 2), (inner, 3), (centre, 4), (dot, 5)])


def morning_glory(cx, cy, r, face_pal, throat_pal, centre_pal):
    face = lobes(cx, cy, r * 0.93, 5, r * 0.12)
    throat = star(cx, cy, r * 0.72, r * 0.2, 5)
    centre = circle(cx, cy, r * 0.16)
    return [(face, face_pal), (throat, throat_pal), (centre, centre_pal)]


def glory_leaf(cx, cy, size, angle):
    return heart(cx - size / 2, cy - size / 2, cx + size / 2, cy + size / 2, angle)


def f04_two_morning_glories():
    colours = ['#C8288A', '#FFFFFF', '#F8E8A0', '#3E9A3A', '#2A7A2A', '#E070B8', '#000000']
    vine = stroke([(60, 980), (250, 820), (420, 620), (620, 450), (900, 380)], 28)
    blocks = [(vine, 5), (glory_leaf(800, 190, 300, 200), 4), (glory_leaf(210, 780, 280, 150), 4)]
    blocks += morning_glory(330, 330, 270, 1, 2, 3)
    blocks += morning_glory(700, 660, 250, 6, 2, 3)
    return ('赤紫色の朝顔二つ', colours, blocks)


def f05_purple_morning_glory():
    colours = ['#6A3AD0', '#FFFFFF', '#F8E8A0', '#3E9A3A', '#2A7A2A', '#8A6AE8', '#000000']
    vine = stroke([(100, 990), (300, 900), (540, 800), (760, 690)], 28)
    leaf1 = glory_leaf(780, 780, 360, 210)
    bud = spline([(800, 690, 'c'), (840, 560), (900, 450), (950, 420, 'c'), (930, 520), (870, 640)])
    calyx = poly([(770, 700), (830, 640), (880, 690), (820, 740)])
    tendril = line([(540, 800), (560, 880), (620, 900), (630, 860)])
    return ('紫色の朝顔', colours, [(vine, 5), (leaf1, 4), (bud, 6), (calyx, 5), (tendril, 0)]
            + morning_glory(400, 400, 380, 1, 2, 3))


def sakura(cx, cy, r, rot=-90.0):
    pts = []
    for i in range(5):
        a = rot + i * 72
        pts.append(polar(cx, cy, r * 0.32, a - 36) + ('c',))
        pts.append(polar(cx, cy, r, a - 14))
        pts.append(polar(cx, cy, r * 0.84, a) + ('c',))
        pts.append(polar(cx, cy, r, a + 14))
    return spline(pts, 1.0)


def polar(cx, cy, r, deg):
    a = math.radians(deg)
    return (cx + r * math.cos(a), cy + r * math.sin(a))


def f06_cherry_branch():
    colours = ['#FFC0D0', '#FF8AAA', '#6B3A22', '#F8E060', '#E85A8A', '#8A5030', '#000000']
    branch = stroke([(30, 880), (250, 700), (500, 560), (760, 330), (975, 225)], 70, 25)
    twig = stroke([(430, 600), (420, 420), (350, 280)], 30, 12)
    bud1 = spline([(350, 280, 'c'), (300, 230), (320, 160), (370, 220)])
    bud2 = spline([(975, 225, 'c'), (920, 150), (950, 90), (990, 150)])
    blocks = [(branch, 3), (twig, 6), (bud1, 5), (bud2, 5)]
    blocks += [(sakura(640, 560, 230, -80), 1), (circle(640, 560, 50), 4)]
    blocks += [(sakura(250, 400, 200, -100), 1), (circle(250, 400, 45), 4)]
    return ('桜枝付き', colours, blocks)


def petal(cx, cy, r, angle):
    pts = [(0, r * 0.9, 'c'), (-r * 0.55, r * 0.2), (-r * 0.45, -r * 0.8), (0, -r * 0.62, 'c'),
           (r * 0.45, -r * 0.8), (r * 0.55, r * 0.2)]
    return spline([(cx + x, cy + y) + tuple(rest) for x, y, *rest in pts]).turn(angle, (cx, cy))


def f07_cherry_petals():
    colours = ['#FFC0D0', '#FF9AB8', '#FFE0EA', '#F8E060', '#E85A8A', '#000000', '#000000']
    blocks = [(sakura(500, 480, 300, -90), 1), (circle(500, 480, 70), 4)]
    for cx, cy, r, a, pal in ((130, 180, 120, -30, 2), (860, 200, 110, 40, 3), (170, 820, 110, 20, 3),
                              (840, 800, 125, -50, 2), (520, 920, 80, 80, 1)):
        blocks.append((petal(cx, cy, r, a), pal))
    return ('桜の花びら', colours, blocks)


def f08_sunflower():
    colours = ['#FFD020', '#F8A010', '#6A3A14', '#3E2410', '#8A5A24', '#000000', '#000000']
    outer = petals(500, 500, 495, 270, 16, -90, 1.0, True)
    inner = petals(500, 500, 420, 250, 16, -78.75, 1.0, True)
    disc = circle(500, 500, 245)
    ring_ = circle(500, 500, 175)
    return ('ひまわり', colours, [(outer, 1), (inner, 2), (disc, 3), (ring_, 5)])


IVY = [(0, 0, 'c'), (110, -25), (170, -120, 'c'), (80, -150, 'c'), (0, -260, 'c'), (-80, -150, 'c'),
       (-170, -120, 'c'), (-110, -25)]


def ivy_leaf(x, y, height, width, angle):
    sx, sy = width / 340.0, height / 260.0
    shape = spline([(x + px * sx, y + py * sy) + tuple(r) for px, py, *r in IVY], 1.0)
    return shape.turn(angle, (x, y))


def ivy_band(stem_pal, leaf_pals):
    stem = stroke([(0, 500), (170, 440), (330, 540), (500, 460), (670, 540), (830, 450), (999, 500)], 40)
    blocks = [(stem, stem_pal)]
    layout = [(100, 465, -1, 8), (255, 500, 1, 15), (415, 490, -1, -10), (585, 505, 1, 10),
             (745, 495, -1, 12), (900, 470, 1, 8)]
    for k, (x, y, up, tilt) in enumerate(layout):
        angle = tilt if up < 0 else 180 + tilt
        blocks.append((ivy_leaf(x, y, 420, 250, angle), leaf_pals[k % len(leaf_pals)]))
    return blocks


def f09_autumn_ivy():
    colours = ['#D8281C', '#F07818', '#F8C020', '#8A2A14', '#6B3A22', '#000000', '#000000']
    return ('蔦紅葉', colours, ivy_band(5, [1, 2, 3, 4, 2, 1]))


def f10_green_ivy():
    colours = ['#3E9A3A', '#2A7A2A', '#7CC850', '#1E5A24', '#5A7A2A', '#000000', '#000000']
    return ('緑色のツタ', colours, ivy_band(5, [1, 2, 3, 1, 4, 2]))


def clover(n, stem_pal, leaf_pal, mark_pal):
    cx, cy = 500, 430
    blocks = [(stroke([(500, 460), (540, 700), (620, 980)], 40, 30), stem_pal)]
    for k in range(n):
        theta = -90 + k * 360.0 / n
        if n == 4:
            theta += 45
        d = 200 if n == 3 else 210
        lx, ly = cx + d * math.cos(math.radians(theta)), cy + d * math.sin(math.radians(theta))
        size = 420 if n == 3 else 380
        leaf_shape = heart(lx - size / 2, ly - size / 2, lx + size / 2, ly + size / 2, theta + 90)
        mark = heart(lx - size * 0.22, ly - size * 0.22 + 0, lx + size * 0.22, ly + size * 0.22, theta + 90)
        mark = mark.move((lx - cx) * -0.1, (ly - cy) * -0.1)
        blocks.append((leaf_shape, leaf_pal))
        blocks.append((mark, mark_pal))
    return blocks


def f11_three_leaf_clover():
    colours = ['#48A838', '#2E7A24', '#A8E088', '#000000', '#000000', '#000000', '#000000']
    return ('三つ葉クローバー', colours, clover(3, 2, 1, 3))


def f12_four_leaf_clover():
    colours = ['#3AA048', '#22702E', '#B0E890', '#000000', '#000000', '#000000', '#000000']
    return ('四つ葉クローバー', colours, clover(4, 2, 1, 3))


def f13_bare_tree():
    colours = ['#6E5A48', '#8A7460', '#C8B890', '#000000', '#000000', '#000000', '#000000']
    blocks = [(ellipse(500, 955, 330, 40), 3)]
    parts = [
        ([(500, 980), (475, 800), (500, 620), (490, 450)], 150, 60),
        ([(490, 580), (380, 440), (250, 340), (120, 290)], 60, 12),
        ([(500, 530), (620, 410), (760, 310), (890, 230)], 60, 12),
        ([(490, 470), (470, 310), (520, 160), (480, 40)], 50, 10),
        ([(330, 410), (300, 260), (220, 140)], 28, 8),
        ([(700, 350), (720, 200), (670, 90)], 28, 8),
        ([(210, 320), (110, 180)], 18, 6),
        ([(830, 270), (960, 320)], 16, 6),
        ([(470, 940), (320, 990)], 50, 12),
        ([(530, 940), (690, 990)], 50, 12),
    ]
    for pts, w0, w1 in parts:
        blocks.append((stroke(pts, w0, w1), 1))
    return ('枯れ木', colours, blocks)


def f14_broadleaf_tree():
    colours = ['#3E9A3A', '#2A7A2A', '#7CC850', '#7A4A24', '#5A3418', '#B8D8A0', '#000000']
    ground = ellipse(500, 960, 260, 30)
    trunk = stroke([(500, 990), (495, 800), (500, 560)], 120, 80)
    br1 = stroke([(495, 700), (380, 560)], 45, 25)
    br2 = stroke([(505, 650), (640, 520)], 45, 25)
    crown = lobes(500, 380, 310, 9, 70, -90)
    lower = lobes(500, 470, 230, 7, 50, -90).scale(1.25, 0.7, (500, 470))
    light = lobes(420, 300, 160, 6, 40, -90)
    return ('広葉樹', colours, [(ground, 6), (trunk, 4), (br1, 4), (br2, 4), (crown, 1), (lower, 2),
                             (light, 3)])


def f15_conifer():
    colours = ['#1E6B3A', '#2E8B4A', '#145A2E', '#6B4226', '#000000', '#000000', '#000000']
    trunk = rect(445, 840, 555, 990)
    blocks = [(trunk, 4)]
    for top, base, w in ((400, 880, 420), (200, 640, 320), (20, 400, 230)):
        blocks.append((poly([(500, top), (500 + w, base), (500 + w * 0.5, base - 45), (500, base - 10),
                             (500 - w * 0.5, base - 45), (500 - w, base)]), 2))
        blocks.append((poly([(500, top), (500 + w, base), (500 + w * 0.5, base - 45), (500, base - 10)]), 1))
    return ('針葉樹', colours, blocks)


def pad(cx, cy, r, bumps, squash):
    return lobes(cx, cy, r, bumps, r * 0.25, -90).scale(1.0, squash, (cx, cy))


def f16_pine_tree():
    colours = ['#1E5A2E', '#2E7A3A', '#8A4A2A', '#6B3A20', '#4A9A4A', '#000000', '#000000']
    trunk = stroke([(440, 965), (520, 820), (410, 620), (500, 430), (600, 300)], 110, 50)
    br1 = stroke([(450, 640), (300, 570), (140, 570)], 45, 20)
    br2 = stroke([(500, 460), (690, 420), (850, 450)], 45, 20)
    blocks = [(trunk, 3), (br1, 4), (br2, 4)]
    for cx, cy, r in ((215, 520, 170), (775, 400, 180), (570, 220, 210), (330, 360, 150)):
        blocks.append((pad(cx, cy, r, 7, 0.45), 1))
    for cx, cy, r in ((570, 220, 130), (775, 400, 110)):
        blocks.append((pad(cx, cy - 25, r, 5, 0.4), 5))
    return ('松の木', colours, blocks)


def f17_big_tree():
    colours = ['#2E7D32', '#43A047', '#7CC850', '#6D4C2E', '#553820', '#B8D8A0', '#000000']
    ground = ellipse(500, 965, 420, 32)
    trunk = spline([(360, 990, 'c'), (430, 900), (445, 680), (380, 560), (470, 600), (500, 520),
                    (530, 600), (620, 560), (555, 680), (570, 900), (640, 990, 'c')])
    blocks = [(ground, 6), (trunk, 4)]
    for cx, cy, r, pal in ((255, 450, 195, 1), (745, 450, 195, 1), (500, 290, 225, 2), (500, 490, 225, 2)):
        blocks.append((lobes(cx, cy, r, 8, 55, -90), pal))
    blocks.append((lobes(430, 230, 130, 6, 35, -90), 3))
    blocks.append((lobes(700, 360, 110, 5, 30, -90), 3))
    return ('大きな木', colours, blocks)


def f18_maple_leaf():
    colours = ['#E0301C', '#A81C10', '#F07830', '#000000', '#000000', '#000000', '#000000']
    cx, cy = 500, 560
    lobes_ = [(-90, 470), (-52, 420), (-128, 420), (-12, 330), (-168, 330), (25, 200), (155, 200)]
    lobes_.sort(key=lambda t: t[0] if t[0] > -180 else t[0] + 360)
    order = sorted(lobes_, key=lambda t: (t[0] + 360) % 360)
    pts = []
    for k, (a, L) in enumerate(order):
        nxt = order[(k + 1) % len(order)]
        pts.append(polar(cx, cy, L * 0.58, a - 15) + ('c',))
        pts.append(polar(cx, cy, L * 0.8, a - 5) + ('c',))
        pts.append(polar(cx, cy, L, a) + ('c',))
        pts.append(polar(cx, cy, L * 0.8, a + 5) + ('c',))
        pts.append(polar(cx, cy, L * 0.58, a + 15) + ('c',))
        gap = ((nxt[0] - a) % 360) / 2
        pts.append(polar(cx, cy, 150 if gap < 40 else 70, a + gap) + ('c',))
    leaf_shape = spline(pts)
    stem = stroke([(500, 600), (510, 800), (540, 990)], 30, 20)
    veins = path((cx, cy))
    for a, L in order:
        veins.L(polar(cx, cy, L * 0.8, a)).L((cx, cy))
    veins = veins.close()
    return ('モミジ', colours, [(stem, 2), (leaf_shape, 1), (veins, 0)])


def f19_laurel():
    colours = ['#3E8A3A', '#2A6A28', '#6CB050', '#5A7A2A', '#000000', '#000000', '#000000']
    blocks = []
    stem_pts = [(470, 930), (280, 800), (175, 560), (215, 320), (330, 130)]
    blocks.append((stroke(stem_pts, 26, 12), 4))
    blocks.append((stroke([(2 * 500 - x, y) for x, y in stem_pts], 26, 12), 4))
    # leaves along each branch, alternately outside and inside
    t_list = [0.12, 0.24, 0.36, 0.48, 0.6, 0.72, 0.84, 0.96]
    def point_on(t):
        seg = t * (len(stem_pts) - 1)
        i = min(int(seg), len(stem_pts) - 2)
        f = seg - i
        a, b = stem_pts[i], stem_pts[i + 1]
        return (a[0] + (b[0] - a[0]) * f, a[1] + (b[1] - a[1]) * f), (b[0] - a[0], b[1] - a[1])
    for k, t in enumerate(t_list):
        (px, py), (dx, dy) = point_on(t)
        L = math.hypot(dx, dy)
        ux, uy = dx / L, dy / L
        side = 1 if k % 2 == 0 else -1
        nx, ny = -uy * side, ux * side
        tip = (px + ux * 110 + nx * 130, py + uy * 110 + ny * 130)
        lf = leaf((px, py), tip, 80)
        pal = 1 if k % 2 == 0 else 3
        blocks.append((lf, pal))
        blocks.append((lf.mirror_x(500), 2 if pal == 1 else 3))
    return ('月桂樹', colours, blocks)


def half_disc(cx, cy, r):
    k = KAPPA_ * r
    return path((cx - r, cy)).L((cx + r, cy)).C((cx + r, cy + k), (cx + k, cy + r), (cx, cy + r)) \
        .C((cx - k, cy + r), (cx - r, cy + k), (cx - r, cy)).close()


KAPPA_ = 0.5522847498


def f20_watermelon():
    colours = ['#2E8B3A', '#D8F0C0', '#E8283C', '#1A1A1A', '#1E6B2A', '#FF6A7A', '#000000']
    rind = half_disc(500, 280, 490)
    white = half_disc(500, 280, 440)
    flesh = half_disc(500, 280, 405)
    blocks = [(rind, 1), (white, 2), (flesh, 3)]
    for x, y, a in ((300, 400, 20), (500, 380, 0), (700, 400, -20), (390, 540, 15), (610, 540, -15),
                    (500, 640, 0)):
        blocks.append((leaf((x, y - 30), (x, y + 30), 34).turn(a, (x, y)), 4))
    return ('すいか', colours, blocks)


def f21_grapes():
    colours = ['#6A2A8A', '#8A3AAA', '#4A1A6A', '#3E9A3A', '#6B4226', '#C8A0E0', '#000000']
    stem = stroke([(500, 230), (520, 120), (580, 40)], 34, 24)
    leaf_shape = spline([(520, 160, 'c'), (640, 80), (760, 40, 'c'), (800, 140), (900, 180, 'c'),
                         (820, 250), (760, 320, 'c'), (660, 260)])
    blocks = [(stem, 5), (leaf_shape, 4)]
    r = 92
    rows = [(4, 290), (3, 440), (4, 570)[0:0] or (3, 440), (2, 590), (1, 740)]
    layout = [(4, 300), (3, 455), (2, 610), (1, 765)]
    pal_cycle = [1, 2, 3, 2, 1, 3, 2, 1, 3, 1]
    k = 0
    for n, y in layout:
        for i in range(n):
            x = 500 + (i - (n - 1) / 2) * 2 * r * 0.98
            blocks.append((circle(x, y, r), pal_cycle[k % len(pal_cycle)]))
            k += 1
    blocks.append((circle(470, 725, 22), 6))
    blocks.append((circle(280, 270, 22), 6))
    return ('ぶどう', colours, blocks)


def f22_dried_reeds():
    colours = ['#B89A60', '#8A6A3A', '#D8C090', '#6A5030', '#C8A870', '#000000', '#000000']
    blocks = []
    stalks = [((180, 990), (230, 600), (330, 230), 1), ((420, 990), (430, 560), (480, 120), 2),
              ((620, 990), (650, 600), (760, 260), 1), ((820, 990), (840, 700), (920, 420), 2)]
    for base, mid, top, pal in stalks:
        blocks.append((stroke([base, mid, top], 26, 12), pal))
    heads = [((330, 230), (360, 60), 70), ((480, 120), (440, 10), 60), ((760, 260), (840, 110), 70),
             ((920, 420), (950, 270), 60)]
    for base, tip, w in heads:
        blocks.append((leaf(base, tip, w, 0.08), 3))
    blocks.append((leaf((400, 900), (140, 500), 60, 0.15), 4))
    blocks.append((leaf((640, 880), (960, 640), 60, -0.15), 5))
    blocks.append((leaf((300, 980), (60, 760), 55, 0.1), 5))
    return ('枯れ葦', colours, blocks)


SERIES_F = [f01_red_rose(), f02_red_tulip(), f03_red_dahlia(), f04_two_morning_glories(),
            f05_purple_morning_glory(), f06_cherry_branch(), f07_cherry_petals(), f08_sunflower(),
            f09_autumn_ivy(), f10_green_ivy(), f11_three_leaf_clover(), f12_four_leaf_clover(),
            f13_bare_tree(), f14_broadleaf_tree(), f15_conifer(), f16_pine_tree(), f17_big_tree(),
            f18_maple_leaf(), f19_laurel(), f20_watermelon(), f21_grapes(), f22_dried_reeds()]


# ---------------------------------------------------------------- series X (unit symbols)

def unit_frame(pal_fill, pal_line):
    frame = rect(40, 200, 960, 800)
    inner = rect(75, 235, 925, 765)
    return [(frame, pal_line), (inner, pal_fill)]


def cross_bars(width, pal):
    x0, y0, x1, y1 = 75, 235, 925, 765
    blocks = []
    for (ax, ay), (bx, by) in (((x0, y0), (x1, y1)), ((x0, y1), (x1, y0))):
        dx, dy = bx - ax, by - ay
        L = math.hypot(dx, dy)
        nx, ny = -dy / L * width / 2, dx / L * width / 2
        band = [(ax + nx - dx, ay + ny - dy), (bx + nx + dx, by + ny + dy),
                (bx - nx + dx, by - ny + dy), (ax - nx - dx, ay - ny - dy)]
        blocks.append((poly(clip_rect(band, x0, y0, x1, y1)), pal))
    return blocks


def x01_heavy_infantry():
    colours = ['#80C8F0', '#1A1A1A', '#2A4A8A', '#FFFFFF', '#000000', '#000000', '#000000']
    blocks = unit_frame(1, 2) + cross_bars(90, 3)
    blocks.append((ellipse(500, 500, 230, 110), 2))
    blocks.append((ellipse(500, 500, 180, 65), 1))
    blocks.append((rect(300, 90, 700, 160), 2))
    return ('HeavyInfantry', colours, blocks)


def x02_light_infantry():
    colours = ['#9AE08A', '#1A1A1A', '#2A6A2A', '#000000', '#000000', '#000000', '#000000']
    blocks = unit_frame(1, 2) + cross_bars(40, 3)
    blocks.append((rect(470, 90, 530, 160), 2))
    return ('LightInfantry', colours, blocks)


def x03_bow_infantry():
    colours = ['#F8E08A', '#1A1A1A', '#8A6A2A', '#6B3A1A', '#D0D4DC', '#E0E0E0', '#000000']
    blocks = unit_frame(1, 2) + cross_bars(40, 3)
    bow = stroke([(330, 290), (470, 330), (560, 500), (470, 670), (330, 710)], 38)
    string = line([(330, 290), (330, 710)])
    arrow = rect(250, 485, 720, 515)
    head = poly([(800, 500), (710, 450), (730, 500), (710, 550)])
    fletch = poly([(250, 500), (200, 450), (290, 450), (330, 500), (290, 550), (200, 550)])
    blocks += [(bow, 4), (string, 0), (arrow, 4), (head, 5), (fletch, 3)]
    return ('BowInfantry', colours, blocks)


def x04_cavalry():
    colours = ['#F0A0A0', '#1A1A1A', '#8A1A1A', '#6B3A1A', '#000000', '#000000', '#000000']
    blocks = unit_frame(1, 2)
    x0, y0, x1, y1 = 75, 235, 925, 765
    dx, dy = x1 - x0, y0 - y1
    L = math.hypot(dx, dy)
    nx, ny = -dy / L * 45, dx / L * 45
    band = [(x0 + nx - dx, y1 + ny - dy), (x1 + nx + dx, y0 + ny + dy), (x1 - nx + dx, y0 - ny + dy),
            (x0 - nx - dx, y1 - ny - dy)]
    blocks.append((poly(clip_rect(band, x0, y0, x1, y1)), 3))
    blocks.append((rect(400, 90, 460, 160), 2))
    blocks.append((rect(540, 90, 600, 160), 2))
    return ('Cavalry', colours, blocks)


SERIES_X = [x01_heavy_infantry(), x02_light_infantry(), x03_bow_infantry(), x04_cavalry()]


# ---------------------------------------------------------------- series S (edge ornaments)

def latin_cross(cx, top, bottom, w, arm_y, arm_w):
    h = w / 2
    return poly([(cx - h, top), (cx + h, top), (cx + h, arm_y - h), (cx + arm_w, arm_y - h),
                 (cx + arm_w, arm_y + h), (cx + h, arm_y + h), (cx + h, bottom), (cx - h, bottom),
                 (cx - h, arm_y + h), (cx - arm_w, arm_y + h), (cx - arm_w, arm_y - h), (cx - h, arm_y - h)])


def s01_edge_crosses():
    colours = ['#E8B830', '#8A1A2A', '#2A5AB8', '#B88A20', '#000000', '#000000', '#000000']
    blocks = [(rect(0, 800, 999, 920), 2)]
    for cx in (170, 500, 830):
        blocks.append((latin_cross(cx, 60, 800, 110, 320, 150), 1))
    for cx in (0, 335, 665, 999):
        diamond = [(cx, 560), (cx + 60, 680), (cx, 800), (cx - 60, 680)]
        blocks.append((poly(clip_rect(diamond, 0, 0, 999, 999)), 3))
    return ('辺模様(十字架)', colours, blocks)


def s02_edge_ribbon():
    colours = ['#E83A6A', '#B81E4A', '#FF9AB8', '#FFFFFF', '#000000', '#000000', '#000000']
    swag_l = stroke([(40, 180), (120, 420), (260, 480), (400, 400), (470, 300)], 80, 70)
    swag_r = swag_l.mirror_x(500)
    tail_l = stroke([(470, 340), (420, 600), (340, 820)], 80, 70)
    tail_r = tail_l.mirror_x(500)
    loop_l = spline([(500, 290, 'c'), (380, 180), (250, 130), (210, 230), (260, 340), (390, 340)])
    loop_r = loop_l.mirror_x(500)
    inner_l = spline([(490, 290, 'c'), (380, 230), (290, 210), (280, 270), (330, 320), (420, 320)])
    inner_r = inner_l.mirror_x(500)
    knot = rrect(440, 230, 560, 350, 40)
    return ('辺模様(リボン)', colours, [
        (swag_l, 1), (swag_r, 1), (tail_l, 2), (tail_r, 2), (loop_l, 1), (loop_r, 1), (inner_l, 2),
        (inner_r, 2), (knot, 3)])


def s03_edge_hearts():
    colours = ['#E8283C', '#FF6FA0', '#FFB8D0', '#C81850', '#000000', '#000000', '#000000']
    wave = stroke([(15, 620), (170, 700), (335, 560), (500, 700), (665, 560), (830, 700), (984, 620)], 40)
    blocks = [(wave, 3)]
    for cx, pal in ((170, 1), (500, 1), (830, 1)):
        blocks.append((heart(cx - 150, 250, cx + 150, 560), pal))
    for cx in (335, 665):
        blocks.append((heart(cx - 80, 370, cx + 80, 530), 2))
    for cx in (45, 954):
        blocks.append((circle(cx, 640, 45), 4))
    return ('辺模様(ハート)', colours, blocks)


def s04_edge_crown():
    colours = ['#F0C030', '#C8961C', '#E02030', '#2A60D0', '#30A050', '#FFF0A0', '#000000']
    body = poly([(40, 900), (40, 330), (155, 620), (270, 250), (385, 620), (500, 170), (615, 620),
                 (730, 250), (845, 620), (960, 330), (960, 900)])
    band = rect(20, 760, 980, 920)
    blocks = [(body, 1), (band, 2)]
    for x, y in ((40, 300), (270, 220), (500, 130), (730, 220), (960, 300)):
        blocks.append((circle(x, y, 40), 6))
    for x, pal in ((200, 4), (500, 3), (800, 5)):
        blocks.append((ellipse(x, 840, 60, 45), pal))
    blocks.append((poly([(500, 420), (560, 520), (500, 620), (440, 520)]), 3))
    return ('辺模様(王冠)', colours, blocks)


SERIES_S = [s01_edge_crosses(), s02_edge_ribbon(), s03_edge_hearts(), s04_edge_crown()]

SERIES = [
    ('P', 'g_strPlusTemplatesP', SERIES_P),
    ('C', 'g_strPlusTemplatesC', SERIES_C),
    ('A', 'g_strPlusTemplatesA', SERIES_A),
    ('F', 'g_strPlusTemplatesF', SERIES_F),
    ('X', 'g_strPlusTemplatesX', SERIES_X),
    ('S', 'g_strPlusTemplatesS', SERIES_S),
]
