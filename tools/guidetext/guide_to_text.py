#!/usr/bin/env python3
"""Writes the user guide (Markdown) as the plain text README.txt of the release archive.

    guide_to_text.py USER-GUIDE.md README.txt VERSION

The text is for Notepad on any Windows the program runs on: lines end in CR LF and only
ASCII is allowed, so the guide is refused with the line of the first other character.
Pictures are left out (the text has none; its sentences never point at them), links
keep their text and show a web address after it, headings are underlined, and the
placeholder <version> becomes the version.
"""
import re
import sys

IMAGE = re.compile(r"!\[[^\]]*\]\([^)]*\)")
LINK = re.compile(r"\[([^\]]+)\]\(([^)]+)\)")
UNDERLINES = {1: "=", 2: "-", 3: "~"}


def inline(text, version):
    text = IMAGE.sub("", text)

    def link(match):
        label, target = match.group(1), match.group(2)
        return f"{label} ({target})" if re.match(r"https?://", target) else label

    text = LINK.sub(link, text)
    text = text.replace("**", "").replace("`", "")
    return text.replace("<version>", version).rstrip()


def convert(markdown, version):
    out = []
    for number, line in enumerate(markdown.splitlines(), 1):
        for column, char in enumerate(line, 1):
            if ord(char) > 126 or (ord(char) < 32 and char != "\t"):
                raise ValueError(f"line {number}, column {column}: {char!r} is not plain ASCII")
        heading = re.match(r"(#{1,3}) (.*)", line)
        if heading:
            title = inline(heading.group(2), version)
            out += [title, UNDERLINES[len(heading.group(1))] * len(title)]
            continue
        if IMAGE.fullmatch(line.strip()):
            continue
        text = inline(line, version)
        # A left-out picture leaves no run of empty lines behind.
        if text == "" and (not out or out[-1] == ""):
            continue
        out.append(text)
    while out and out[-1] == "":
        out.pop()
    return "\r\n".join(out) + "\r\n"


def main():
    if len(sys.argv) != 4:
        sys.exit("usage: guide_to_text.py USER-GUIDE.md README.txt VERSION")
    source, target, version = sys.argv[1:]
    with open(source, encoding="utf-8") as f:
        markdown = f.read()
    try:
        text = convert(markdown, version)
    except ValueError as error:
        sys.exit(f"{source}: {error}")
    with open(target, "w", encoding="ascii", newline="") as f:
        f.write(text)


if __name__ == "__main__":
    main()
