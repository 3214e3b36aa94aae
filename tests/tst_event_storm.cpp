#include "form_support.h"
#include "plot_box.h"

#include <QApplication>
#include <QFile>
#include <QKeySequence>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

#include <algorithm>
#include <array>
#include <cstdint>
#include <functional>
#include <numeric>
#include <optional>
#include <random>

using namespace fourier;
using namespace testsupport;

namespace {

constexpr int kEvents = 10000;

// What must hold after every event; empty if all is well.
QString brokenRule(const Form1& form, const QSignalSpy& exitClicks)
{
    if (!exitClicks.isEmpty())
        return QStringLiteral("\"Exit\" was clicked");
    // Its shortcut presses "Exit" at once but clicks it only 100 ms later.
    if (command3(form)->isDown())
        return QStringLiteral("\"Exit\" is held down, its click is on the way");
    if (!form.isVisible())
        return QStringLiteral("the window is gone");
    if (const int checked = checkedCount(form); checked != 1)
        return QStringLiteral("%1 options are checked").arg(checked);
    return {};
}

// A replayed storm must walk through the very same states; FNV-1a over each
// event and the state it leaves shows that at a glance.
std::uint64_t fold(std::uint64_t hash, const QByteArray& bytes)
{
    for (const char c : bytes)
        hash = testsupport::fnv1a(hash, std::uint8_t(c));
    return hash;
}

struct Event {
    QString what;
    std::function<void()> deliver;
};

// Random events for the window, each delivered as the window system would:
// mouse and keys through the native window, so that they reach the control
// under the mouse or the focus, and shortcuts are looked up.
class EventStorm {
public:
    using Maker = std::optional<Event> (EventStorm::*)();
    struct Kind {
        const char* name;
        int weight;
        Maker make;
    };

    static const std::array<Kind, 16> kinds;

    EventStorm(Form1& form, std::uint64_t seed)
        : m_form(form)
        , m_rng(seed)
        , m_home(form.size())
    {
    }

    // Draws kinds by weight until one yields an event that may be delivered
    // now; none of them may rightly end the program.
    std::pair<std::size_t, Event> next()
    {
        for (;;) {
            const std::size_t kind = drawKind();
            if (std::optional<Event> event = (this->*kinds[kind].make)())
                return {kind, std::move(*event)};
        }
    }

private:
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(m_rng); }
    // An option, by the terms it sums: any of the window's.
    int terms() { return kTermCounts[std::size_t(uniform(0, int(kTermCounts.size()) - 1))]; }
    QPoint pointIn(const QRect& r) { return {uniform(r.left(), r.right()), uniform(r.top(), r.bottom())}; }
    QWindow* window() const { return m_form.windowHandle(); }

    std::size_t drawKind()
    {
        static const int total
            = std::accumulate(kinds.begin(), kinds.end(), 0, [](int sum, const Kind& k) { return sum + k.weight; });
        int ticket = uniform(0, total - 1);
        std::size_t kind = 0;
        while (ticket >= kinds[kind].weight)
            ticket -= kinds[kind++].weight;
        return kind;
    }

    std::optional<Event> click(QPoint at)
    {
        if (command3(m_form)->geometry().contains(at))
            return std::nullopt; // "Exit"
        return Event{QStringLiteral("click at (%1, %2)").arg(at.x()).arg(at.y()),
            [this, at] { QTest::mouseClick(window(), Qt::LeftButton, {}, at); }};
    }

    // A control the shrunken window no longer shows cannot be clicked.
    std::optional<Event> clickWithin(const QRect& control)
    {
        const QRect reachable = control & m_form.rect();
        if (reachable.isEmpty())
            return std::nullopt;
        return click(pointIn(reachable));
    }

    std::optional<Event> key(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
    {
        return Event{QKeySequence(modifiers | key).toString(),
            [this, key, modifiers] { QTest::keyClick(window(), key, modifiers); }};
    }

    // Space, Enter and Return press the focused button; "Exit" would end the program.
    std::optional<Event> pressKey(Qt::Key pressing)
    {
        if (QApplication::focusWidget() == command3(m_form))
            return std::nullopt;
        return key(pressing);
    }

    std::optional<Event> resizeTo(QSize size)
    {
        return Event{QStringLiteral("resize to %1x%2").arg(size.width()).arg(size.height()), [this, size] {
                         m_form.resize(size);
                         QCoreApplication::processEvents();
                     }};
    }

    std::optional<Event> clickAnywhere() { return click(pointIn(m_form.rect())); }
    std::optional<Event> clickOption() { return clickWithin(optionFor(m_form, terms())->geometry()); }
    std::optional<Event> clickDarstellen() { return clickWithin(command1(m_form)->geometry()); }

    std::optional<Event> setOption()
    {
        QRadioButton* option = optionFor(m_form, terms());
        const bool checked = uniform(0, 1);
        return Event{QStringLiteral("%1->setChecked(%2)").arg(option->objectName()).arg(checked),
            [option, checked] { option->setChecked(checked); }};
    }

    std::optional<Event> tab() { return uniform(0, 1) ? key(Qt::Key_Tab) : key(Qt::Key_Backtab, Qt::ShiftModifier); }

    std::optional<Event> arrow()
    {
        static constexpr std::array arrows{Qt::Key_Left, Qt::Key_Right, Qt::Key_Up, Qt::Key_Down};
        return key(arrows[uniform(0, 3)]);
    }

    std::optional<Event> space() { return pressKey(Qt::Key_Space); }
    std::optional<Event> enter() { return pressKey(uniform(0, 1) ? Qt::Key_Return : Qt::Key_Enter); }
    std::optional<Event> escape() { return key(Qt::Key_Escape); }

    std::optional<Event> letterOrDigit()
    {
        const int pick = uniform(0, 35);
        const auto pressed = Qt::Key(pick < 26 ? Qt::Key_A + pick : Qt::Key_0 + pick - 26);
        return key(pressed, uniform(0, 1) ? Qt::ShiftModifier : Qt::NoModifier);
    }

    std::optional<Event> altLetter()
    {
        const auto letter = Qt::Key(Qt::Key_A + uniform(0, 25));
        if (letter == Qt::Key_E)
            return std::nullopt; // "Exit"'s shortcut, with or without Shift
        return key(letter, uniform(0, 1) ? Qt::AltModifier : Qt::AltModifier | Qt::ShiftModifier);
    }

    std::optional<Event> resize() { return resizeTo({uniform(200, 1200), uniform(150, 900)}); }
    std::optional<Event> resizeBack() { return resizeTo(m_home); }

    std::optional<Event> repaint()
    {
        return Event{QStringLiteral("repaint()"), [this] { m_form.repaint(); }};
    }

    std::optional<Event> update()
    {
        return Event{QStringLiteral("update()"), [this] {
                         m_form.update();
                         QCoreApplication::processEvents();
                     }};
    }

    // The window system asking for the window to be drawn again.
    std::optional<Event> expose()
    {
        return Event{QStringLiteral("expose"), [this] { exposeFromWindowSystem(m_form); }};
    }

    Form1& m_form;
    std::mt19937_64 m_rng;
    const QSize m_home;
};

const std::array<EventStorm::Kind, 16> EventStorm::kinds{{
    {"click anywhere", 16, &EventStorm::clickAnywhere},
    {"click on an option", 10, &EventStorm::clickOption},
    {"click on Darstellen", 5, &EventStorm::clickDarstellen},
    {"option set directly", 6, &EventStorm::setOption},
    {"Tab/Backtab", 10, &EventStorm::tab},
    {"arrow key", 12, &EventStorm::arrow},
    {"Space", 6, &EventStorm::space},
    {"Enter/Return", 4, &EventStorm::enter},
    {"Escape", 3, &EventStorm::escape},
    {"letter/digit", 6, &EventStorm::letterOrDigit},
    {"Alt+letter", 5, &EventStorm::altLetter},
    {"resize", 3, &EventStorm::resize},
    {"resize back", 2, &EventStorm::resizeBack},
    {"repaint", 3, &EventStorm::repaint},
    {"update", 3, &EventStorm::update},
    {"expose", 3, &EventStorm::expose},
}};

// The suite runs one fixed storm, so that a failure is the same on every
// run. FOURIER_STORM_SEED=N replays storm N; FOURIER_STORM_SEED=random brings
// a new one each time, to explore.
constexpr std::uint64_t kDefaultSeed = 20261212;

// The fixed storm walks through the same states on every run; the
// fingerprint of its walk is kept in tests/event_storm_fingerprint.txt, so
// that a change in what the window does with any of its events shows. Where
// the events or the window's answers change on purpose, write the new one
// and commit it with the change:
//   FOURIER_STORM_WRITE_FINGERPRINT=1 ctest --test-dir build -R tst_event_storm
constexpr const char* kWriteFingerprint = "FOURIER_STORM_WRITE_FINGERPRINT";

std::optional<std::uint64_t> stormSeed()
{
    const QString wanted = qEnvironmentVariable("FOURIER_STORM_SEED");
    if (wanted.isEmpty())
        return kDefaultSeed;
    if (wanted == QLatin1String("random")) {
        std::random_device device;
        return (std::uint64_t(device()) << 32) | device();
    }
    bool ok = false;
    const std::uint64_t seed = wanted.toULongLong(&ok);
    return ok ? std::optional(seed) : std::nullopt;
}

} // namespace

class TestEventStorm : public QObject {
    Q_OBJECT

private slots:
    void storm()
    {
        const std::optional<std::uint64_t> seed = stormSeed();
        if (!seed)
            QFAIL("FOURIER_STORM_SEED must be a whole number or \"random\"");
        qInfo("event storm seed: %llu (replay with FOURIER_STORM_SEED=%llu)", qulonglong(*seed), qulonglong(*seed));
        const auto failure = [&](int n, const QString& what, const QString& broken) {
            return QStringLiteral("seed %1, event %2 (%3): %4").arg(*seed).arg(n).arg(what, broken).toUtf8();
        };
        // Prints each event before it is delivered, to find the one that crashes.
        const bool trace = qEnvironmentVariableIsSet("FOURIER_STORM_TRACE");

        Form1 form;
        QVERIFY(showActive(form));
        const QSize home = form.size();
        QSignalSpy exitClicks(command3(form), &QPushButton::clicked);

        EventStorm storm(form, *seed);
        std::array<int, EventStorm::kinds.size()> delivered{};
        std::uint64_t fingerprint = testsupport::kFnvStart;
        for (int n = 1; n <= kEvents; ++n) {
            auto [kind, event] = storm.next();
            if (trace)
                qInfo("event %d: %s", n, qPrintable(event.what));
            event.deliver();
            ++delivered[kind];
            if (const QString broken = brokenRule(form, exitClicks); !broken.isEmpty())
                QFAIL(failure(n, event.what, broken).constData());
            const QWidget* focus = QApplication::focusWidget();
            fingerprint = fold(fingerprint,
                QStringLiteral("%1|%2|%3|%4x%5")
                    .arg(event.what)
                    .arg(chosenTerms(form))
                    .arg(focus ? focus->objectName() : QString())
                    .arg(form.width())
                    .arg(form.height())
                    .toUtf8());
        }

        for (std::size_t k = 0; k < delivered.size(); ++k)
            qInfo("%6d x %s", delivered[k], EventStorm::kinds[k].name);
        const QString walked = QStringLiteral("%1").arg(qulonglong(fingerprint), 16, 16, QLatin1Char('0'));
        qInfo("replay fingerprint: %s", qPrintable(walked));
        if (*seed == kDefaultSeed) {
            QFile stored(QStringLiteral(FOURIER_STORM_FINGERPRINT));
            if (qEnvironmentVariableIsSet(kWriteFingerprint)) {
                QVERIFY2(stored.open(QIODevice::WriteOnly | QIODevice::Truncate)
                        && stored.write(walked.toLatin1() + '\n') > 0,
                    qPrintable(stored.fileName()));
                qInfo("written to %s", qPrintable(stored.fileName()));
            } else {
                QVERIFY2(stored.open(QIODevice::ReadOnly), qPrintable(stored.fileName()));
                const QString expected = QString::fromLatin1(stored.readAll()).trimmed();
                QVERIFY2(walked == expected,
                    qPrintable(QStringLiteral("the storm walked another way: fingerprint %1, %2 holds %3; where that "
                                              "is meant, %4=1 writes the new one")
                                   .arg(walked, stored.fileName(), expected, QLatin1String(kWriteFingerprint))));
            }
        }

        // After all that, "Darstellen" still draws exactly what it draws on a fresh start.
        form.resize(home);
        QCoreApplication::processEvents();
        QTest::mouseClick(form.windowHandle(), Qt::LeftButton, {}, command1(form)->geometry().center());
        if (const QString broken = brokenRule(form, exitClicks); !broken.isEmpty())
            QFAIL(failure(kEvents + 1, "final click on Darstellen", broken).constData());
        const auto [sum, components] = referencePictures(chosenTerms(form));
        QVERIFY2(picture1(form)->area().image() == sum,
            failure(kEvents + 1, "final click on Darstellen", "the lower picture differs").constData());
        QVERIFY2(picture2(form)->area().image() == components,
            failure(kEvents + 1, "final click on Darstellen", "the upper picture differs").constData());
    }
};

QTEST_MAIN(TestEventStorm)
#include "tst_event_storm.moc"
