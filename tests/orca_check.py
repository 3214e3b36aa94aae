#!/usr/bin/python3
"""What a blind pupil hears: the real program with the real screen reader,
Orca, driven by keys as a pupil drives it.

    orca_check.py PROGRAM LANGUAGE      (LANGUAGE: de or en)

A desktop session of its own: Xvfb with a window manager, a private session
bus and the accessibility bus, a PulseAudio server with a null sink and
speech-dispatcher speaking through espeak-ng into it (Orca blocks where
speech has no audio output), and Orca with a debug log, whose speech and
braille lines are read back. The whole session speaks LANGUAGE (LANG for
Orca, speech and the program). Orca must not see an Orca of the user, nor
may it replace one: the session runs in a PID namespace of its own, and
where none can be made the check is skipped (status 77).

Each step presses keys and waits on Orca's log until the step's texts of
the program are spoken, in order; each must be spoken once. A step with no
speech fails. Nothing spoken or shown in braille may hold "????" or a table
separator, and the program must print no accessibility errors.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import time

SKIPPED = 77
# How long a step may take to be spoken, on a busy machine.
STEP_SECONDS = 30

# What the pupil must hear, step by step: the keys pressed and the texts of
# the program then spoken, in this order, each once. Orca's own words (role
# names, keys echoed) come between them. F5 shows the build-up, each step
# announced while the focus stays on the upper picture.
DRAWN_GERMAN = "Dargestellt: Summe der ersten 5 Terme, nähert eine Dreieckschwingung an."
DRAWN_ENGLISH = "Shown: sum of the first 5 terms, approaching a triangle wave."
STEPS = {
    "de": [
        (None, ["Satz von Fourier    © Fourier-Werkstatt", "DIE ÜBERLAGERUNG:", "nur die Achse"]),
        ("Tab", ["Darstellen"]),
        ("Tab", ["Exit"]),
        ("Tab", ["Die Schwingungen", "leer"]),
        ("Tab", ["Anzahl der Terme", "nur  sin(x)", "nur der erste Term, Sinus von x"]),
        ("Down", ["mit   - (1/3)² sin(3x)", "zweiter Term, minus ein Neuntel mal Sinus von 3 x"]),
        ("Down", ["mit     (1/5)² sin(5x)", "dritter Term, ein Fünfundzwanzigstel mal Sinus von 5 x"]),
        ("Down", ["mit   - (1/7)² sin(7x)", "vierter Term, minus ein Neunundvierzigstel mal Sinus von 7 x"]),
        ("Down", ["mit dem fünften Term", "fünfter Term, Formel nicht angegeben"]),
        ("Tab", ["DIE ÜBERLAGERUNG:", "nur die Achse"]),
        ("Tab", ["Darstellen"]),
        ("Return", [DRAWN_GERMAN]),
        ("Tab", ["Exit"]),
        ("Tab", ["Die Schwingungen", "5 Teilschwingungen: sin(x), minus ein Neuntel sin(3x), ein Fünfundzwanzigstel "
                 "sin(5x), minus ein Neunundvierzigstel sin(7x), ein Einundachtzigstel sin(9x)"]),
        ("F1", ["\nDie beiden Bilder\n", "\nTasten\n",
                "\nTab oder Umschalt+Tab: Geht zum nächsten oder vorigen Bedienelement: unteres Bild, „Darstellen“, "
                "„Exit“, oberes Bild, die gewählte Anzahl der Terme.\n",
                "\nPfeiltasten: Wählt in der Spalte rechts die nächste oder vorige Anzahl der Terme.\n",
                "\nStrg+C: Bild kopieren\n", "\nF1: Hilfe …\n", "\nF11: Vollbild ein oder aus\n", "\nKontextmenüs\n"]),
        ("Escape", ["Satz von Fourier    © Fourier-Werkstatt", "Die Schwingungen"]),
        ("F5", ["Dargestellt: nur der erste Term, eine reine Sinusschwingung."]
         + [f"Dargestellt: Summe der ersten {n} Terme, nähert eine Dreieckschwingung an." for n in (2, 3, 4, 5, 15, 30)]),
    ],
    "en": [
        (None, ["Fourier's Theorem    © Fourier-Werkstatt", "THE SUPERPOSITION:", "only the axis"]),
        ("Tab", ["Plot"]),
        ("Tab", ["Exit"]),
        ("Tab", ["The harmonics", "empty"]),
        ("Tab", ["Number of terms", "only  sin(x)", "only the first term, sine of x"]),
        ("Down", ["with  - (1/3)² sin(3x)", "second term, minus one ninth times sine of 3 x"]),
        ("Down", ["with    (1/5)² sin(5x)", "third term, one twenty-fifth times sine of 5 x"]),
        ("Down", ["with  - (1/7)² sin(7x)", "fourth term, minus one forty-ninth times sine of 7 x"]),
        ("Down", ["with the fifth term", "fifth term, formula not given"]),
        ("Tab", ["THE SUPERPOSITION:", "only the axis"]),
        ("Tab", ["Plot"]),
        ("Return", [DRAWN_ENGLISH]),
        ("Tab", ["Exit"]),
        ("Tab", ["The harmonics", "5 harmonics: sin(x), minus one ninth sin(3x), one twenty-fifth sin(5x), "
                 "minus one forty-ninth sin(7x), one eighty-first sin(9x)"]),
        ("F1", ["\nThe two pictures\n", "\nKeys\n",
                "\nTab or Shift+Tab: Moves to the next or previous control: lower picture, “Plot”, “Exit”, upper "
                "picture, the chosen number of terms.\n",
                "\nArrow keys: Chooses the next or previous number of terms in the column on the right.\n",
                "\nCtrl+C: Copy Picture\n", "\nF1: Help…\n", "\nF11: Full screen on or off\n", "\nContext menus\n"]),
        ("Escape", ["Fourier's Theorem    © Fourier-Werkstatt", "The harmonics"]),
        ("F5", ["Shown: only the first term, a pure sine wave."]
         + [f"Shown: sum of the first {n} terms, approaching a triangle wave." for n in (2, 3, 4, 5, 15, 30)]),
    ],
}
LOCALES = {"de": "de_DE.UTF-8", "en": "en_US.UTF-8"}
# What no pupil should hear: a caption's placeholder, and the characters Qt
# puts between and after a table's cells.
UNSPEAKABLE = ["????", "\ufdd0", "\ufdd1"]


class Failure(Exception):
    pass


def wait_for(condition, seconds, what):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        if condition():
            return
        time.sleep(0.05)
    raise Failure(f"{what} (waited {seconds} s)")


class Session:
    """The desktop, each process stopped by its process id at the end."""

    def __init__(self, language):
        self.dir = tempfile.mkdtemp(prefix="orca-check-")
        self.processes = []
        for sub in ("home", "runtime", "orca"):
            os.mkdir(os.path.join(self.dir, sub), 0o700)
        kept = ("PATH", "TERM", "TMPDIR", "ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS")
        self.env = {name: os.environ[name] for name in kept if name in os.environ}
        self.env.update(HOME=self.path("home"), XDG_RUNTIME_DIR=self.path("runtime"), LANG=LOCALES[language],
                        LANGUAGE=language)
        self.log = self.path("orca.log")

    def path(self, name):
        return os.path.join(self.dir, name)

    def start(self, argv, log, env=None, **options):
        with open(self.path(log), "w") as output:
            process = subprocess.Popen(argv, env=env or self.env, stdout=output, stderr=subprocess.STDOUT,
                                       **options)
        self.processes.append(process)
        return process

    def said(self, log):
        with open(self.path(log), errors="replace") as output:
            return output.read()

    def stop(self, keep):
        for process in reversed(self.processes):
            if process.poll() is None:
                process.terminate()
                try:
                    process.wait(10)
                except subprocess.TimeoutExpired:
                    process.kill()
                    process.wait()
        if keep:
            print(f"Orca's log and the session's others are kept in {self.dir}")
        else:
            shutil.rmtree(self.dir, ignore_errors=True)

    def asks(self, argv):
        return subprocess.run(argv, env=self.env, capture_output=True).returncode == 0

    def up(self):
        # An X server on a free display, which it names.
        read_end, write_end = os.pipe()
        self.start(["Xvfb", "-displayfd", str(write_end), "-screen", "0", "1024x768x24", "-nolisten", "tcp"],
                   "xvfb.log", pass_fds=(write_end,))
        os.close(write_end)
        with os.fdopen(read_end) as displays:
            display = displays.readline().strip()
        if not display:
            raise Failure("Xvfb did not start: " + self.said("xvfb.log"))
        self.env["DISPLAY"] = ":" + display

        bus = self.path("bus")
        self.start(["dbus-daemon", "--session", "--nofork", "--address=unix:path=" + bus], "dbus.log")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = "unix:path=" + bus
        wait_for(lambda: os.path.exists(bus), 10, "the session bus did not start")

        # A window manager, as on a desktop: Orca follows the active window.
        # One that ends at once (seen on a freshly started server) is
        # started again.
        managers = [self.start(["openbox"], "openbox.log")]

        def managed():
            if "window id" in subprocess.run(["xprop", "-root", "_NET_SUPPORTING_WM_CHECK"], env=self.env,
                                             capture_output=True, text=True).stdout:
                return True
            if managers[-1].poll() is not None and len(managers) < 3:
                managers.append(self.start(["openbox"], "openbox.log"))
            return False

        wait_for(managed, 30, "the window manager did not take over the screen: " + self.said("openbox.log"))

        self.start(["/usr/libexec/at-spi-bus-launcher", "--launch-immediately"], "a11y-bus.log")
        wait_for(lambda: "boolean true" in subprocess.run(
            ["dbus-send", "--session", "--print-reply", "--dest=org.freedesktop.DBus", "/",
             "org.freedesktop.DBus.NameHasOwner", "string:org.a11y.Bus"],
            env=self.env, capture_output=True, text=True).stdout, 10, "the accessibility bus did not start")

        # The sound server answers only in this session's runtime folder; it
        # gets no session bus, so that it starts no bus of its own.
        socket = self.path("runtime/pulse/native")
        pulse_env = dict(self.env, DBUS_SESSION_BUS_ADDRESS="disabled:")
        del pulse_env["DISPLAY"]
        self.start(["pulseaudio", "-n", "--daemonize=no", "--exit-idle-time=-1", "--use-pid-file=no",
                    "--log-target=stderr", "-L", "module-null-sink sink_name=orca_check",
                    "-L", "module-native-protocol-unix socket=" + socket], "pulse.log", env=pulse_env)
        self.env.update(PULSE_SERVER="unix:" + socket, PULSE_COOKIE=self.path("home/.config/pulse/cookie"))
        wait_for(lambda: self.asks(["pactl", "info"]), 20, "the PulseAudio server did not start")

        self.start(["speech-dispatcher", "--run-single", "--timeout", "0", "--log-dir", self.dir],
                   "speech-dispatcher.log")
        wait_for(lambda: os.path.exists(self.path("runtime/speech-dispatcher/speechd.sock")), 20,
                 "speech-dispatcher did not start")

        # Orca writes its log block by block; line by line it can be waited on.
        with open(self.path("orca/orca-customizations.py"), "w") as customizations:
            customizations.write("import orca.debug\norca.debug.debugFile.reconfigure(line_buffering=True)\n")
        self.start(["orca", "--user-prefs", self.path("orca"), "--debug-file", self.log], "orca.out")
        wait_for(lambda: os.path.exists(self.log) and speech_of(read(self.log)), 60,
                 "Orca said nothing: " + self.said("orca.out")[-2000:])


def read(log):
    with open(log, errors="replace") as text:
        return text.read()


# Each entry of Orca's log starts with the time; an entry may span lines.
ENTRY = re.compile(r"^\d\d:\d\d:\d\d\.\d+ - ", re.MULTILINE)


def entries(log_text, kind):
    """The texts of the log's entries of one kind ("SPEECH OUTPUT", "BRAILLE LINE")."""
    found = []
    for entry in ENTRY.split(log_text):
        if not entry.startswith(kind + ":"):
            continue
        text = entry[len(kind) + 1:].strip()
        # Orca 43 logs 'text'{voice}, Orca 48 'text' and the voice on lines of their own.
        text = re.sub(r"'\s*\{'established'.*$", "'", text, flags=re.DOTALL)
        match = re.match(r"^'(.*)'", text, re.DOTALL)
        if match:
            # Continuation lines carry the log's indent.
            found.append(re.sub(r"\n {10,}", "\n", match.group(1)))
    return found


def speech_of(log_text):
    return entries(log_text, "SPEECH OUTPUT")


def heard_in_order(spoken, expected):
    """What is wrong with `spoken` (a step's speech, one text) against the
    texts expected in order, each once; empty when all is right. A text
    counts where it stands apart from letters around it; one written
    between line breaks must be a line of its own."""
    problems = []
    at = 0
    for text in expected:
        if text.startswith("\n"):
            pattern = "(?m)^" + re.escape(text.strip("\n")) + "$"
        else:
            pattern = r"(?<!\w)" + re.escape(text) + r"(?!\w)"
        found = list(re.finditer(pattern, spoken))
        if len(found) != 1:
            problems.append(f"{text.strip()!r} spoken {len(found)} times")
            continue
        if found[0].start() < at:
            problems.append(f"{text.strip()!r} out of order")
        at = found[0].end()
    return problems


def run_check(program, language):
    session = Session(language)
    failures = []
    try:
        session.up()
        before = len(speech_of(read(session.log)))
        program_env = dict(session.env, QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_QPA_PLATFORM="xcb")
        session.start([program], "program.log", env=program_env)
        for keys, expected in STEPS[language]:
            if keys is not None:
                subprocess.run(["xdotool", "key", keys], env=session.env, check=True)

            def step_said():
                return "\n".join(speech_of(read(session.log))[before:])

            try:
                wait_for(lambda: not heard_in_order(step_said(), expected), STEP_SECONDS, "")
            except Failure:
                pass
            spoken = speech_of(read(session.log))[before:]
            before += len(spoken)
            print(f"--- {keys or 'start'}")
            for line in spoken:
                print("    " + line.replace("\n", "\n    "))
            if not spoken:
                failures.append(f"{keys or 'start'}: nothing spoken")
            failures += [f"{keys or 'start'}: {problem}" for problem in heard_in_order("\n".join(spoken), expected)]

        log_text = read(session.log)
        braille = entries(log_text, "BRAILLE LINE")
        drawn = DRAWN_GERMAN if language == "de" else DRAWN_ENGLISH
        if drawn not in braille:
            failures.append(f"braille never showed {drawn!r}")
        for text in speech_of(log_text) + braille:
            failures += [f"{bad!r} in {text!r}" for bad in UNSPEAKABLE if bad in text]
        # Qt 6.8 notes each event kind Orca 48 asks for that it does not
        # know; that says nothing of the program.
        errors = [line for line in session.said("program.log").splitlines()
                  if "accessib" in line.lower() and "Subscription string not handled" not in line]
        failures += [f"the program printed: {line}" for line in errors]
    except Failure as failure:
        failures.append(str(failure))
    finally:
        session.stop(keep=bool(failures))
    for failure in failures:
        print("FAIL " + failure)
    if not failures:
        print(f"PASS Orca ({language}) said each step's texts, once each")
    return 1 if failures else 0


def main():
    if len(sys.argv) != 3 or sys.argv[2] not in STEPS:
        sys.exit("usage: orca_check.py PROGRAM de|en")
    program, language = os.path.abspath(sys.argv[1]), sys.argv[2]
    if os.getpid() == 1:
        sys.exit(run_check(program, language))
    # Orca quits where another Orca of the user runs, and would replace it if
    # asked: in a PID namespace of its own it sees none. The namespace's
    # processes end with it.
    for unshare in (["unshare", "--pid", "--fork", "--mount-proc", "--kill-child"],
                    ["unshare", "--user", "--map-root-user", "--pid", "--fork", "--mount-proc", "--kill-child"]):
        if subprocess.run(unshare + ["true"], capture_output=True).returncode == 0:
            os.execvp(unshare[0], unshare + [sys.executable, os.path.abspath(__file__), program, language])
    print("SKIP: no PID namespace of its own can be made here, and Orca must not meet the user's Orca")
    sys.exit(SKIPPED)


if __name__ == "__main__":
    main()
