#!/usr/bin/python3
"""What each entry of the translations must be, read from the .ts files as
lupdate left them: each names the file, the context and the text it is
about, and what is wrong with it.

Usage: translation_entries.py ENGLISH_TS TS_FILE...

- every entry translated, no form of a counted text empty;
- no translation the same as its German text, or (for languages other than
  English) as its English one, unless the translator's comment on it says
  "same" (optionally followed by why: "same: a formula");
- the placeholders %1 ... %9 of the German text, all of them and no other;
  a count written "%Ln" in the German text "%Ln" in the translation too,
  in the language's digits;
- a file name (its note says "A file name, ASCII only") in ASCII letters,
  digits and hyphens;
- an access key ("&" before a letter) where the German text has one;
- lines of at most 79 characters where the note asks for it.
"""
import re
import sys
import xml.etree.ElementTree as ElementTree

PLACEHOLDER = re.compile(r"%([1-9])")
ACCESS_KEY = re.compile(r"&(\w)")
FILE_NAME = re.compile(r"(?:[A-Za-z0-9-]|%[1-9n])*")


def entries(path):
    """Each message of the file: (context, source, note, comment, forms, unfinished)."""
    root = ElementTree.parse(path).getroot()
    for context in root.iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            forms = [f.text or "" for f in translation.iter("numerusform")]
            if message.get("numerus") != "yes":
                forms = [translation.text or ""]
            yield (name, message.findtext("source"), message.findtext("extracomment") or "",
                   message.findtext("translatorcomment") or "", forms,
                   translation.get("type") in ("unfinished", "vanished", "obsolete"))


def problems(path, english):
    source_only = path.endswith("_de.ts")  # German's own forms of counted texts
    is_english = path.endswith("_en.ts")
    for context, source, note, comment, forms, unfinished in entries(path):
        said_same = comment.strip().lower().startswith("same")
        if unfinished:
            yield context, source, "not translated yet (or no longer in the sources)"
            continue
        for k, form in enumerate(forms):
            which = f"form {k + 1}: " if len(forms) > 1 else ""
            if not form.strip():
                yield context, source, f"{which}empty"
                continue
            if not source_only and not said_same:
                if form == source:
                    yield context, source, f"{which}the same as the German text (say \"same\" in a comment if it is)"
                elif not is_english and form in english.get((context, source), ()):
                    yield context, source, f"{which}the same as the English text (say \"same\" in a comment if it is)"
            wanted = set(PLACEHOLDER.findall(source))
            found = set(PLACEHOLDER.findall(form))
            if wanted != found:
                yield context, source, f"{which}has the placeholders {sorted(found)}, the German text {sorted(wanted)}"
            if "%Ln" in source and "%n" in form:
                yield context, source, f"{which}writes the count %n: %Ln writes it in the language's digits"
            if "A file name, ASCII only" in note and not FILE_NAME.fullmatch(form):
                yield context, source, f"{which}a file name with other than ASCII letters, digits and hyphens: {form}"
            if ACCESS_KEY.search(source) and len(ACCESS_KEY.findall(form)) != 1:
                yield context, source, f"{which}needs one access key, & before a letter: {form}"
            if "at most 79 characters" in note:
                for line in form.split("\n"):
                    if len(line) > 79:
                        yield context, source, f"{which}a line longer than 79 characters: {line}"


def main():
    english_ts, *files = sys.argv[1:]
    english = {}
    for context, source, _, _, forms, _ in entries(english_ts):
        english[(context, source)] = forms
    failed = False
    for path in files:
        for context, source, problem in problems(path, english):
            failed = True
            first_line = source.split("\n")[0]
            print(f"FAIL: {path.rsplit('/', 1)[-1]}: {context}: \"{first_line}\": {problem}")
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
