#!/usr/bin/env python3
"""Rewrites C++ string and character literals that hold non-ASCII characters as Windows-1252 \\x
escapes, and appends the readable words to the line as a comment, so texts can be written readably
and still come out byte for byte. Usage: escape_cp1252.py FILE... (files are changed in place)."""
import re
import sys

LITERAL = re.compile(r'"(?:[^"\\\n]|\\.)*"|\'(?:[^\'\\\n]|\\.)*\'')
WORD = re.compile(r"[^\s\"',;()]*[^\x00-\x7f][^\s\"',;()]*")
HEX = "0123456789abcdefABCDEF"


def escape_literal(literal):
    quote = literal[0]
    body = literal[1:-1]
    out = []
    escaped_before = False
    for ch in body:
        if ord(ch) < 128:
            if escaped_before and ch in HEX:
                out.append(quote + " " + quote)  # end the literal so the escape stops here
            out.append(ch)
            escaped_before = False
        else:
            out.append("\\x%02X" % ch.encode("cp1252")[0])
            escaped_before = True
    return quote + "".join(out) + quote


def convert_line(line):
    if all(ord(c) < 128 for c in line) or line.lstrip().startswith("//"):
        return line
    words = []
    for literal in LITERAL.findall(line):
        words += [w for w in WORD.findall(literal) if w not in words]
    code_end = len(line.rstrip("\n"))
    converted = LITERAL.sub(lambda m: escape_literal(m.group(0)), line.rstrip("\n"))
    if "//" in converted.split('"')[-1]:
        return converted + "\n"  # keeps a comment the line already has (its words stay readable)
    return converted + "  // " + " ".join(words) + "\n" if code_end else converted + "\n"


def main():
    for path in sys.argv[1:]:
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        with open(path, "w", encoding="utf-8") as f:
            f.writelines(convert_line(line) for line in lines)


if __name__ == "__main__":
    main()
