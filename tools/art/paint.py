#!/usr/bin/python3
"""Paints the raster pictures of the art pack that ships with Tintwall.

Every picture is made from its own seed alone, so the same seed and size always give the same
pixels. Four families: layered landscapes, calm geometric compositions, flowing lines and
textured washes.

Usage: paint.py OUTPUT_FOLDER [--width W] [--only NUMBER ...]
Writes one JPEG per picture, named as a pack entry ("NN - YEAR - Title.jpg").
"""
import argparse
import math
import os

import numpy as np
from PIL import Image, ImageDraw, ImageFilter

QUALITY = 84
WIDTH = 1920


# ---------------------------------------------------------------- helpers

def hex_colour(text):
    text = text.lstrip("#")
    return np.array([int(text[i:i + 2], 16) for i in (0, 2, 4)], dtype=np.float32) / 255.0


def palette(*colours):
    return [hex_colour(c) for c in colours]


def mix(a, b, t):
    """a where t is 0, b where t is 1; a per-pixel t blends whole colours."""
    t = np.asarray(t, dtype=np.float32)
    return a * (1.0 - t[..., None]) + b * t[..., None] if t.ndim else a * (1 - t) + b * t


def smoothstep(e0, e1, x):
    t = np.clip((x - e0) / (e1 - e0), 0.0, 1.0)
    return t * t * (3.0 - 2.0 * t)


def noise(rng, height, width, cells):
    """Smooth value noise in 0..1: a coarse random grid enlarged with bicubic filtering."""
    gh = max(2, int(round(cells * height / max(height, width))) + 2)
    gw = max(2, int(round(cells * width / max(height, width))) + 2)
    grid = rng.random((gh, gw)).astype(np.float32)
    image = Image.fromarray(grid, mode="F").resize((width, height), Image.BICUBIC)
    return np.asarray(image, dtype=np.float32)


def fbm(rng, height, width, cells=3, octaves=5, gain=0.5):
    total = np.zeros((height, width), np.float32)
    amplitude, norm = 1.0, 0.0
    for _ in range(octaves):
        total += amplitude * noise(rng, height, width, cells)
        norm += amplitude
        amplitude *= gain
        cells *= 2
    return total / norm


def ridge_line(rng, length, cells, octaves, gain):
    """A skyline profile in 0..1: the middle row of a thin noise field, away from its edges."""
    field = fbm(rng, 8, length, cells, octaves, gain)
    return field[4]


def paper(rng, height, width, strength=0.035):
    """Fine grain and faint fibres, as on cold-pressed paper."""
    grain = rng.normal(0.0, 1.0, (height, width)).astype(np.float32)
    # A three-tap blur takes the digital edge off the grain.
    grain = (grain + np.roll(grain, 1, 0) + np.roll(grain, 1, 1)) / 3.0
    fibres = noise(rng, height, width, 180) - 0.5
    return (grain * 0.6 + fibres * 1.2) * strength


def vertical_gradient(height, width, stops):
    """stops: list of (position 0..1, colour)."""
    y = np.linspace(0.0, 1.0, height, dtype=np.float32)
    out = np.zeros((height, 3), np.float32)
    for channel in range(3):
        out[:, channel] = np.interp(y, [p for p, _ in stops], [c[channel] for _, c in stops])
    return np.repeat(out[:, None, :], width, axis=1)


def finish(rgb, rng, grain=0.035, vignette=0.18):
    height, width, _ = rgb.shape
    rgb = rgb + paper(rng, height, width, grain)[..., None]
    yy, xx = np.mgrid[0:height, 0:width].astype(np.float32)
    r = np.hypot((xx / width - 0.5) * 1.2, (yy / height - 0.5) * 1.2)
    rgb = rgb * (1.0 - vignette * smoothstep(0.35, 0.85, r))[..., None]
    return Image.fromarray((np.clip(rgb, 0.0, 1.0) * 255.0 + 0.5).astype(np.uint8), "RGB")


def soft_disc(height, width, cx, cy, radius, blur):
    yy, xx = np.mgrid[0:height, 0:width].astype(np.float32)
    d = np.hypot(xx - cx, yy - cy)
    return 1.0 - smoothstep(radius - blur, radius + blur, d)


# ---------------------------------------------------------------- landscapes

def landscape(rng, width, height, sky, layers, haze, sun, water=False):
    """Layered ridges fading into haze, the sky's light behind them."""
    rgb = vertical_gradient(height, width, sky)
    clouds = fbm(rng, height, width, cells=3, octaves=5)
    stretched = np.asarray(Image.fromarray(clouds, mode="F").resize(
        (width, max(2, height // 4)), Image.BICUBIC).resize((width, height), Image.BICUBIC))
    rgb = mix(rgb, haze * 0.5 + rgb * 0.5 + 0.06, smoothstep(0.55, 0.8, stretched) * 0.35)
    sx, sy, sr, sun_colour = sun
    glow = soft_disc(height, width, sx * width, sy * height, sr * width * 4.0, sr * width * 4.0)
    rgb = mix(rgb, sun_colour, glow * 0.35)
    rgb = mix(rgb, sun_colour, soft_disc(height, width, sx * width, sy * height,
                                         sr * width, 1.5))
    horizon = height if not water else int(height * 0.68)
    for index, (base, amplitude, colour, cells) in enumerate(layers):
        line = ridge_line(rng, width, cells, 6, 0.5)
        top = (base + (line - 0.5) * 2.0 * amplitude) * horizon
        yy = np.arange(height, dtype=np.float32)[:, None]
        inside = smoothstep(-1.2, 1.2, yy - top[None, :])
        if water:
            inside = inside * (yy < horizon)
        depth = np.clip((yy - top[None, :]) / (height * 0.25), 0.0, 1.0)
        texture = fbm(rng, height, width, cells=40, octaves=3) - 0.5
        shade = colour + (texture * 0.05)[..., None]
        # Mist settles in the valleys: the lower part of each ridge fades towards the haze.
        shade = mix(shade, haze, depth * 0.45 * (1.0 - index / len(layers)))
        rgb = mix(rgb, shade, inside)
    if water:
        reflection = rgb[horizon - (height - horizon):horizon][::-1].copy()
        ripple = fbm(rng, height - horizon, width, cells=30, octaves=2)
        ripple = np.asarray(Image.fromarray(ripple, mode="F").resize(
            (width // 40, height - horizon), Image.BILINEAR).resize(
            (width, height - horizon), Image.BICUBIC))
        shift = ((ripple - 0.5) * width / 60).astype(np.int32)
        cols = np.clip(np.arange(width)[None, :] + shift, 0, width - 1)
        rows = np.arange(height - horizon)[:, None]
        reflection = reflection[rows, cols]
        water_colour = mix(haze, layers[-1][2], 0.5)
        fade = np.linspace(0.25, 0.65, height - horizon, dtype=np.float32)[:, None, None]
        rgb[horizon:] = reflection * (1 - fade) + water_colour * fade
        streaks = fbm(rng, (height - horizon) // 4 + 2, width // 40 + 2, cells=20, octaves=2)
        streaks = np.asarray(Image.fromarray(streaks, mode="F").resize(
            (width, height - horizon), Image.BICUBIC))
        streaks = smoothstep(0.6, 0.72, streaks)
        rgb[horizon:] = mix(rgb[horizon:], sun_colour, streaks * 0.18)
    return finish(rgb, rng, grain=0.03)


def picture_fells(rng, width, height):
    return landscape(
        rng, width, height,
        sky=[(0.0, hex_colour("#6d7fa6")), (0.45, hex_colour("#d9b3b0")),
             (0.7, hex_colour("#f3d3a6")), (1.0, hex_colour("#f6e2c0"))],
        layers=[(0.52, 0.06, hex_colour("#b9a7b8"), 3), (0.62, 0.08, hex_colour("#8f7f9c"), 4),
                (0.74, 0.07, hex_colour("#65597a"), 5), (0.86, 0.06, hex_colour("#3c3652"), 6),
                (0.96, 0.04, hex_colour("#24223a"), 7)],
        haze=hex_colour("#e9c9b4"), sun=(0.68, 0.42, 0.035, hex_colour("#fff1d6")))


def picture_lake(rng, width, height):
    return landscape(
        rng, width, height,
        sky=[(0.0, hex_colour("#2f4d6b")), (0.5, hex_colour("#7fa2b6")),
             (0.8, hex_colour("#d8d3bf")), (1.0, hex_colour("#e8dcc2"))],
        layers=[(0.72, 0.10, hex_colour("#8ea3a8"), 3), (0.84, 0.09, hex_colour("#5f7a7e"), 4),
                (0.95, 0.05, hex_colour("#33484d"), 6)],
        haze=hex_colour("#cfd5cc"), sun=(0.3, 0.36, 0.022, hex_colour("#f7efd9")), water=True)


def picture_ochre(rng, width, height):
    return landscape(
        rng, width, height,
        sky=[(0.0, hex_colour("#c9b79a")), (0.6, hex_colour("#efd9b0")),
             (1.0, hex_colour("#f4e6c8"))],
        layers=[(0.58, 0.05, hex_colour("#d4a06a"), 2), (0.68, 0.06, hex_colour("#b9773f"), 3),
                (0.8, 0.05, hex_colour("#8e5530"), 4), (0.92, 0.04, hex_colour("#5b3a26"), 5)],
        haze=hex_colour("#f0d5ad"), sun=(0.22, 0.3, 0.05, hex_colour("#fbeed0")))


def picture_mist(rng, width, height):
    return landscape(
        rng, width, height,
        sky=[(0.0, hex_colour("#a9b9ab")), (0.7, hex_colour("#e1e4d4")),
             (1.0, hex_colour("#eceadb"))],
        layers=[(0.46, 0.1, hex_colour("#c3cbbb"), 4), (0.6, 0.09, hex_colour("#9fae9a"), 5),
                (0.73, 0.08, hex_colour("#768b74"), 6), (0.85, 0.06, hex_colour("#4d6450"), 7),
                (0.97, 0.03, hex_colour("#2d4133"), 9)],
        haze=hex_colour("#e4e6d8"), sun=(0.8, 0.22, 0.028, hex_colour("#f9f6ea")))


# ---------------------------------------------------------------- geometric compositions

def canvas(rng, width, height, colour):
    rgb = np.ones((height, width, 3), np.float32) * colour
    wash = fbm(rng, height, width, cells=4, octaves=4) - 0.5
    return rgb + wash[..., None] * 0.06


def paint_shape(rgb, rng, mask, colour, opacity=0.92):
    """Lays a flat colour over the mask with an uneven, brushed density."""
    height, width, _ = rgb.shape
    brush = fbm(rng, height, width, cells=24, octaves=3)
    streaks = np.asarray(Image.fromarray(brush, mode="F").resize(
        (width // 6, height), Image.BILINEAR).resize((width, height), Image.BICUBIC))
    density = opacity * (0.86 + 0.14 * streaks) * mask
    return mix(rgb, colour * (0.96 + 0.08 * brush[..., None]), density)


def mask_from(draw_fn, width, height, soften=1.2):
    """Runs draw_fn(draw) on an empty mask, then softens the edges of what it drew."""
    image = Image.new("L", (width, height), 0)
    draw_fn(ImageDraw.Draw(image))
    image = image.filter(ImageFilter.GaussianBlur(soften))
    return np.asarray(image, dtype=np.float32) / 255.0


def picture_balance(rng, width, height):
    colours = palette("#efe6d6", "#c8553d", "#2e4a62", "#e0b458", "#8aa39b", "#2b2b2b")
    rgb = canvas(rng, width, height, colours[0])
    u = width / 100.0
    shapes = [
        (lambda d: d.rectangle([12 * u, 14 * u, 52 * u, 52 * u], fill=255), colours[4]),
        (lambda d: d.ellipse([38 * u, 10 * u, 70 * u, 42 * u], fill=255), colours[1]),
        (lambda d: d.rectangle([60 * u, 30 * u, 88 * u, 56 * u], fill=255), colours[2]),
        (lambda d: d.rectangle([12 * u, 55 * u, 88 * u, 57 * u], fill=255), colours[5]),
        (lambda d: d.pieslice([20 * u, 38 * u, 44 * u, 62 * u], 180, 360, fill=255), colours[3]),
    ]
    for draw_fn, colour in shapes:
        rgb = paint_shape(rgb, rng, mask_from(draw_fn, width, height), colour, 0.88)
    return finish(rgb, rng, grain=0.04, vignette=0.1)


def picture_arches(rng, width, height):
    colours = palette("#f1e8da", "#d98b6a", "#b4533f", "#6f8f8a", "#3e5c65", "#e8c27a")
    rgb = canvas(rng, width, height, colours[0])
    u = width / 100.0
    cx, base = 50 * u, height * 0.74
    radii = [40, 33, 26, 19, 12]
    order = rng.permutation(len(colours) - 1) + 1
    for index, radius in enumerate(radii):
        r = radius * u
        colour = colours[order[index % len(order)]]
        rgb = paint_shape(rgb, rng, mask_from(
            lambda d, r=r: d.pieslice([cx - r, base - r, cx + r, base + r], 180, 360, fill=255),
            width, height), colour, 0.9)
    rgb = paint_shape(rgb, rng, mask_from(
        lambda d: d.rectangle([6 * u, base, 94 * u, base + 1.2 * u], fill=255), width, height),
        colours[4], 0.9)
    rgb = paint_shape(rgb, rng, mask_from(
        lambda d: d.ellipse([74 * u, 8 * u, 84 * u, 18 * u], fill=255), width, height), colours[5], 0.9)
    return finish(rgb, rng, grain=0.04, vignette=0.1)


def picture_tiles(rng, width, height):
    colours = palette("#ece3d2", "#2f4858", "#9cc5d9", "#e4b45a", "#3f6d8e", "#d9c5a0")
    rgb = canvas(rng, width, height, colours[0])
    columns = 8
    cell = width / (columns + 2)
    rows = int(height / cell) - 2
    left = (width - columns * cell) / 2
    top = (height - rows * cell) / 2
    layers = {index: Image.new("L", (width, height), 0) for index in range(1, len(colours))}
    for row in range(rows):
        for column in range(columns):
            x0, y0 = left + column * cell, top + row * cell
            gap = cell * 0.06
            box = [x0 + gap, y0 + gap, x0 + cell - gap, y0 + cell - gap]
            background = 1 + (row + column) % 2 * 4
            ImageDraw.Draw(layers[background]).rectangle(box, fill=255)
            corner = rng.integers(4)
            cx = box[0] if corner in (0, 3) else box[2]
            cy = box[1] if corner in (0, 1) else box[3]
            r = cell - 2 * gap
            colour = [2, 3, 4][rng.integers(3)]
            # A quarter disc around the chosen corner fills the tile's inside up to its radius.
            ImageDraw.Draw(layers[colour]).pieslice(
                [cx - r, cy - r, cx + r, cy + r], 90 * corner, 90 * corner + 90, fill=255)
    # The backgrounds first, then the quarter circles, each cut to its tile.
    tiles = np.zeros((height, width), np.float32)
    for index in (1, 5):
        mask = np.asarray(layers[index].filter(ImageFilter.GaussianBlur(1.0)), np.float32) / 255
        tiles = np.maximum(tiles, mask)
        rgb = paint_shape(rgb, rng, mask, colours[index], 0.9)
    for index in (2, 3, 4):
        mask = np.asarray(layers[index].filter(ImageFilter.GaussianBlur(1.0)), np.float32) / 255
        rgb = paint_shape(rgb, rng, np.minimum(mask, tiles), colours[index], 0.9)
    return finish(rgb, rng, grain=0.04, vignette=0.08)


def picture_panes(rng, width, height):
    colours = palette("#efe9df", "#c9a28c", "#7b9e89", "#46627a", "#d6c38b", "#a34f3c")
    rgb = canvas(rng, width, height, colours[0])
    u = width / 100.0
    for _ in range(7):
        w, h = rng.uniform(14, 36) * u, rng.uniform(10, 30) * u
        x, y = rng.uniform(6 * u, width - 6 * u - w), rng.uniform(6 * u, height - 6 * u - h)
        colour = colours[1 + rng.integers(len(colours) - 1)]
        mask = mask_from(lambda d: d.rectangle([x, y, x + w, y + h], fill=255), width, height, 1.5)
        # Translucent glazes: where panes overlap the colours multiply, as layered paint does.
        rgb = rgb * (1.0 - mask[..., None] * 0.45 * (1.0 - colour))
    line = mask_from(lambda d: d.line([8 * u, height * 0.82, 92 * u, height * 0.82],
                                      width=int(0.5 * u), fill=255), width, height, 1.0)
    rgb = paint_shape(rgb, rng, line, hex_colour("#2b2b2b"), 0.8)
    return finish(rgb, rng, grain=0.04, vignette=0.1)


# ---------------------------------------------------------------- flowing lines

def trace_flow(rng, width, height, angle_field, count, steps, step):
    """Moves `count` particles along the field at once; returns their paths (steps, count, 2)."""
    points = np.stack([rng.uniform(0, width, count), rng.uniform(0, height, count)], axis=1)
    paths = np.empty((steps, count, 2), np.float32)
    fh, fw = angle_field.shape
    for index in range(steps):
        paths[index] = points
        ix = np.clip((points[:, 0] / width * (fw - 1)).astype(np.int32), 0, fw - 1)
        iy = np.clip((points[:, 1] / height * (fh - 1)).astype(np.int32), 0, fh - 1)
        angle = angle_field[iy, ix]
        points = points + step * np.stack([np.cos(angle), np.sin(angle)], axis=1)
    return paths


def draw_paths(rgb, paths, colours, widths, opacity, scale=2):
    """Draws polylines at `scale` times the size and shrinks them for smooth edges."""
    height, width, _ = rgb.shape
    for colour_index, colour in enumerate(colours):
        layer = Image.new("L", (width * scale, height * scale), 0)
        draw = ImageDraw.Draw(layer)
        for line in range(colour_index, paths.shape[1], len(colours)):
            points = [(float(x) * scale, float(y) * scale) for x, y in paths[:, line]]
            draw.line(points, fill=255, width=int(widths[line] * scale), joint="curve")
        mask = np.asarray(layer.resize((width, height), Image.LANCZOS), np.float32) / 255.0
        rgb = mix(rgb, colour, mask * opacity)
    return rgb


def picture_currents(rng, width, height):
    rgb = vertical_gradient(height, width, [(0, hex_colour("#1d2b3a")), (1, hex_colour("#2f4756"))])
    field = fbm(rng, 120, 180, cells=3, octaves=3) * math.pi * 2.2 + 0.4
    paths = trace_flow(rng, width, height, field, 900, 140, width / 700)
    colours = palette("#e9d8a6", "#94d2bd", "#ee9b00", "#0a9396", "#f4f1de")
    widths = rng.uniform(0.8, 2.4, paths.shape[1])
    rgb = draw_paths(rgb, paths, colours, widths, 0.55)
    return finish(rgb, rng, grain=0.025, vignette=0.25)


def picture_silk(rng, width, height):
    rgb = vertical_gradient(height, width, [(0, hex_colour("#f3ebe0")), (1, hex_colour("#e6d8c6"))])
    field = (fbm(rng, 100, 150, cells=2, octaves=3) - 0.5) * math.pi * 1.6
    paths = trace_flow(rng, width, height, field, 700, 200, width / 600)
    colours = palette("#b56576", "#6d597a", "#e56b6f", "#355070", "#eaac8b")
    widths = rng.uniform(0.6, 1.8, paths.shape[1])
    rgb = draw_paths(rgb, paths, colours, widths, 0.45)
    return finish(rgb, rng, grain=0.03, vignette=0.1)


def picture_contours(rng, width, height):
    terrain = fbm(rng, height, width, cells=3, octaves=5)
    levels = terrain * 22.0
    band = np.abs(levels - np.round(levels))
    lines = 1.0 - smoothstep(0.02, 0.07, band)
    low, high = hex_colour("#dfe7e1"), hex_colour("#a7c4bc")
    rgb = mix(low, high, smoothstep(0.3, 0.75, terrain))
    rgb = mix(rgb, hex_colour("#f7f3e8"), smoothstep(0.68, 0.8, terrain) * 0.8)
    rgb = mix(rgb, hex_colour("#3d5a57"), lines * 0.55)
    return finish(rgb, rng, grain=0.03, vignette=0.12)


def picture_tides(rng, width, height):
    rgb = vertical_gradient(height, width, [(0, hex_colour("#f6efe4")), (1, hex_colour("#e9dccb"))])
    rows = 64
    count = width // 3
    x = np.linspace(-0.02 * width, 1.02 * width, count, dtype=np.float32)
    swell = fbm(rng, rows, count, cells=3, octaves=4)
    colours = palette("#3d5a6c", "#2a9d8f", "#e9c46a", "#e76f51")
    paths = np.empty((count, rows, 2), np.float32)
    for row in range(rows):
        base = height * (0.12 + 0.78 * row / (rows - 1))
        centre = np.exp(-((x / width - 0.55) ** 2) / 0.12)
        paths[:, row, 0] = x
        paths[:, row, 1] = base - (swell[row] - 0.3) * height * 0.3 * centre
    order = np.linspace(0, len(colours) - 1e-3, rows).astype(np.int32)
    rgb_out = rgb
    for index, colour in enumerate(colours):
        chosen = paths[:, order == index]
        rgb_out = draw_paths(rgb_out, chosen, [colour], np.full(chosen.shape[1], 3.0), 0.8)
    return finish(rgb_out, rng, grain=0.03, vignette=0.1)


# ---------------------------------------------------------------- textured washes

def wash_layer(rng, width, height, coverage, cells):
    """A watercolour wash: a soft blob with a darker rim where the pigment dried."""
    field = fbm(rng, height, width, cells=cells, octaves=5, gain=0.45)
    threshold = np.quantile(field, 1.0 - coverage)
    body = smoothstep(threshold - 0.01, threshold + 0.03, field)
    rim = np.exp(-((field - threshold - 0.015) ** 2) / 0.00012) * body
    granulation = fbm(rng, height, width, cells=160, octaves=2)
    return body * (0.9 + 0.1 * granulation), rim


def watercolour(rng, width, height, ground, colours, coverage):
    rgb = np.ones((height, width, 3), np.float32) * ground
    for colour in colours:
        body, rim = wash_layer(rng, width, height, coverage, cells=2)
        # Pigment darkens by absorbing light: multiply the paper colour.
        absorb = (1.0 - colour) * (body * 0.55 + rim * 0.35)[..., None]
        rgb = rgb * (1.0 - absorb)
    return finish(rgb, rng, grain=0.03, vignette=0.08)


def picture_bloom(rng, width, height):
    return watercolour(rng, width, height, hex_colour("#f5efe3"),
                       palette("#e4a3a0", "#9cb8c9", "#f1c889"), 0.3)


def picture_estuary(rng, width, height):
    return watercolour(rng, width, height, hex_colour("#f2efe6"),
                       palette("#6c8ea0", "#a7c3c2", "#d9c4a5", "#2f5d6e"), 0.26)


def warped(rng, width, height, stops, warp=4.0):
    """Ink-in-water marbling: noise whose coordinates are pushed by other noise."""
    small_h, small_w = height // 2, width // 2
    qx = fbm(rng, small_h, small_w, cells=3, octaves=5)
    qy = fbm(rng, small_h, small_w, cells=3, octaves=5)
    base = fbm(rng, small_h, small_w, cells=2, octaves=6)
    yy, xx = np.mgrid[0:small_h, 0:small_w]
    sx = np.clip((xx + (qx - 0.5) * warp * small_w / 8).astype(np.int32), 0, small_w - 1)
    sy = np.clip((yy + (qy - 0.5) * warp * small_h / 8).astype(np.int32), 0, small_h - 1)
    value = base[sy, sx]
    value = (value - value.min()) / (value.max() - value.min())
    value = np.asarray(Image.fromarray(value.astype(np.float32), mode="F").resize(
        (width, height), Image.BICUBIC))
    out = np.zeros((height, width, 3), np.float32)
    for channel in range(3):
        out[..., channel] = np.interp(value, [p for p, _ in stops], [c[channel] for _, c in stops])
    return out


def picture_marble(rng, width, height):
    rgb = warped(rng, width, height, [
        (0.0, hex_colour("#1f3a4d")), (0.3, hex_colour("#4f7c8a")), (0.5, hex_colour("#d7cdb8")),
        (0.62, hex_colour("#b79a72")), (0.8, hex_colour("#5e6e6a")), (1.0, hex_colour("#263238"))])
    return finish(rgb, rng, grain=0.04, vignette=0.18)


def picture_ember(rng, width, height):
    rgb = warped(rng, width, height, [
        (0.0, hex_colour("#2d1e2f")), (0.35, hex_colour("#7a3b47")), (0.55, hex_colour("#d98c5f")),
        (0.7, hex_colour("#f2d6a2")), (0.85, hex_colour("#a55a4a")), (1.0, hex_colour("#3a2634"))],
        warp=5.0)
    return finish(rgb, rng, grain=0.04, vignette=0.2)


# ---------------------------------------------------------------- the pack's pictures

# (number, year, title, painter, seed, width : height)
PICTURES = [
    (1, 2025, "Evening over the Fells", picture_fells, 1101, (3, 2)),
    (2, 2025, "Balance", picture_balance, 2203, (4, 3)),
    (3, 2025, "Currents", picture_currents, 3307, (16, 9)),
    (4, 2025, "Bloom", picture_bloom, 4409, (3, 2)),
    (5, 2025, "Still Lake", picture_lake, 5503, (16, 9)),
    (6, 2025, "Five Arches", picture_arches, 6607, (4, 5)),
    (7, 2026, "Silk Road", picture_silk, 7703, (3, 2)),
    (8, 2026, "Marble", picture_marble, 8807, (3, 2)),
    (9, 2026, "Ochre Hills", picture_ochre, 9901, (16, 9)),
    (10, 2026, "Tiles at Noon", picture_tiles, 10103, (4, 3)),
    (11, 2026, "High Ground", picture_contours, 11213, (3, 2)),
    (12, 2026, "Estuary", picture_estuary, 12301, (3, 2)),
    (13, 2026, "Morning Mist", picture_mist, 13417, (16, 9)),
    (14, 2026, "Glass Panes", picture_panes, 14519, (3, 2)),
    (15, 2026, "Tides", picture_tides, 15601, (16, 9)),
    (16, 2026, "Ember", picture_ember, 16703, (4, 5)),
]


def entry_name(number, year, title):
    return f"{number:02d} - {year} - {title}.jpg"


def size_for(ratio, long_side):
    a, b = ratio
    if a >= b:
        return long_side, int(round(long_side * b / a))
    return int(round(long_side * a / b)), long_side


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("folder")
    parser.add_argument("--width", type=int, default=WIDTH, help="the long side in pixels")
    parser.add_argument("--only", type=int, nargs="*", help="numbers of the pictures to paint")
    args = parser.parse_args()
    os.makedirs(args.folder, exist_ok=True)
    for number, year, title, painter, seed, ratio in PICTURES:
        if args.only and number not in args.only:
            continue
        width, height = size_for(ratio, args.width)
        image = painter(np.random.default_rng(seed), width, height)
        path = os.path.join(args.folder, entry_name(number, year, title))
        image.save(path, "JPEG", quality=QUALITY, optimize=True, progressive=False,
                   subsampling="4:2:0")
        print(path)


if __name__ == "__main__":
    main()
