#!/usr/bin/env python3
"""Lays out the browser page's data: the content, the baked files (sounds as Ogg Vorbis and
pictures with their colours quantised, which the download cannot afford as they are) and the
Japanese face cut down to the characters the game's texts use. Files already staged and newer than their source are kept, so a rebuild
only redoes what changed."""
import argparse
import concurrent.futures
import json
import os
import shutil
import subprocess
import sys

# Beside the texts' own characters: printable ASCII, and the kana and full-width forms, which a
# text built at run time (a number, a name) may use without appearing in any source.
EXTRA_RANGES = [(0x20, 0x7E), (0x3000, 0x30FF), (0xFF01, 0xFF5E)]
TEXT_SUFFIXES = (".cpp", ".h", ".json", ".txt")


def fresh(target, source):
    return os.path.exists(target) and os.path.getmtime(target) >= os.path.getmtime(source)


def mirror(src, dst, convert):
    """Copies src to dst; files convert() claims are written by it instead. Stale files in dst
    that src no longer has are removed."""
    wanted = set()
    for root, _, files in os.walk(src):
        rel = os.path.relpath(root, src)
        os.makedirs(os.path.join(dst, rel), exist_ok=True)
        for name in files:
            source = os.path.join(root, name)
            target = convert(source, os.path.join(dst, rel, name))
            wanted.add(os.path.normpath(target))
    for root, _, files in os.walk(dst):
        for name in files:
            path = os.path.normpath(os.path.join(root, name))
            if path not in wanted:
                os.remove(path)


def copy_file(source, target):
    if not fresh(target, source):
        shutil.copy2(source, target)
    return target


def make_baked_converter(oggenc, pngquant, pictures):
    """pictures collects the PNG files to stage anew, as (source, target), for quantise()."""
    def convert(source, target):
        if pngquant and source.endswith(".png"):
            if not fresh(target, source):
                pictures.append((source, target))
            return target
        if source.endswith(".wav"):
            ogg = target[:-4] + ".ogg"
            if not fresh(ogg, source):
                subprocess.run([oggenc, "-Q", "-q", "3", "-o", ogg, source], check=True)
            return ogg
        if os.path.basename(source) == "clips.json":
            with open(source, encoding="utf-8") as f:
                clips = json.load(f)
            for group in clips.values():
                for clip in group.values():
                    if clip.get("file", "").endswith(".wav"):
                        clip["file"] = clip["file"][:-4] + ".ogg"
            with open(target, "w", encoding="utf-8") as f:
                json.dump(clips, f, ensure_ascii=False, indent=1)
            return target
        return copy_file(source, target)
    return convert


def quantise(pngquant, pictures, jobs):
    """Palette PNGs at a quality the eye does not tell from the original; a picture that would
    lose more, or not shrink, stays as it is (pngquant then leaves the file alone)."""
    def one(job):
        source, target = job
        partial = target + ".partial"
        done = subprocess.run([pngquant, "--force", "--quality", "65-95", "--speed", "3",
                               "--skip-if-larger", "--output", partial, source])
        if done.returncode in (98, 99):  # it would lose too much or not shrink: kept as it is
            shutil.copyfile(source, partial)
        elif done.returncode != 0:
            raise RuntimeError(f"pngquant failed on {source}")
        # In place only when whole, so that an interrupted staging redoes it.
        os.replace(partial, target)
    with concurrent.futures.ThreadPoolExecutor(jobs) as pool:
        list(pool.map(one, pictures))


def text_characters(folders):
    chars = set()
    for lo, hi in EXTRA_RANGES:
        chars.update(chr(c) for c in range(lo, hi + 1))
    for folder in folders:
        for root, _, files in os.walk(folder):
            for name in files:
                if name.endswith(TEXT_SUFFIXES):
                    with open(os.path.join(root, name), encoding="utf-8", errors="ignore") as f:
                        chars.update(c for c in f.read() if ord(c) >= 0x80)
    return "".join(sorted(chars))


def subset_font(font, chars, target):
    from fontTools import subset

    os.makedirs(os.path.dirname(target), exist_ok=True)
    options = subset.Options()
    options.hinting = False  # the renderer draws at many sizes smoothly without it
    options.name_IDs = ["*"]  # the names, copyright and licence stay with the face
    options.notdef_outline = True
    loaded = subset.load_font(font, options)
    sub = subset.Subsetter(options)
    sub.populate(text=chars)
    sub.subset(loaded)
    subset.save_font(loaded, target + ".new", options)
    os.replace(target + ".new", target)


def main():
    ap = argparse.ArgumentParser(description=__doc__)
    ap.add_argument("--content", required=True)
    ap.add_argument("--baked", required=True)
    ap.add_argument("--font", required=True)
    ap.add_argument("--texts", nargs="+", required=True)
    ap.add_argument("--oggenc", default="oggenc")
    ap.add_argument("--pngquant", default="", help="shrink the baked pictures with it")
    ap.add_argument("--jobs", type=int, default=6)
    ap.add_argument("--out", required=True)
    a = ap.parse_args()
    for needed in (a.content, a.baked, a.font):
        if not os.path.exists(needed):
            sys.exit(f"stage.py: {needed} is missing (build the desktop tree's bake target first)")
    mirror(a.content, os.path.join(a.out, "content"), copy_file)
    pictures = []
    mirror(a.baked, os.path.join(a.out, "baked"), make_baked_converter(a.oggenc, a.pngquant, pictures))
    quantise(a.pngquant, pictures, a.jobs)
    chars = text_characters(a.texts)
    subset_font(a.font, chars, os.path.join(a.out, "fonts", "ja.ttf"))
    print(f"stage.py: {len(chars)} characters kept in the face")


if __name__ == "__main__":
    main()
