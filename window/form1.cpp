#include "form1.h"

#include "accessible_descriptions.h"
#include "build_up_show.h"
#include "drawing_run.h"
#include "form1_keys.h"
#include "form1_layout.h"
#include "help_dialog.h"
#include "plot_box.h"
#include "plot_menus.h"
#include "program_icon.h"
#include "scaled_style.h"
#include "sound_actions.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QEvent>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QWindow>

#include <algorithm>
#include <string_view>
#include <vector>

namespace {

// The program's name, as the desktop entry has it, then the credit.
constexpr const char* kTitle = QT_TRANSLATE_NOOP("Form1", "Satz von Fourier");
static_assert(std::string_view(kTitle) == FOURIER_TITLE, "the title is the program's name");
// The credit is a name: it stays as it is in every language.
const char* const kCredit = "    © Fourier-Werkstatt";

// MS Sans Serif is rarely installed; Liberation Sans is close in shape and
// narrow enough for every caption, and the others are its nearest stand-ins.
// Sizes are in logical pixels, so the texts scale with the screen, and with
// the window's content where it is enlarged.
QFont captionFont(double points, double factor = 1.0)
{
    QFont font;
    font.setFamilies({QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"), QStringLiteral("Arial"),
        QStringLiteral("DejaVu Sans Condensed")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(scaledFontPixels(points, factor));
    return font;
}

const ControlRow& rowNamed(std::string_view name)
{
    return *std::find_if(
        kControls.begin(), kControls.end(), [name](const ControlRow& row) { return row.name == name; });
}

QWidget* makeControl(const ControlRow& row, QWidget* parent)
{
    const QString caption = row.caption ? QCoreApplication::translate("Form1", row.caption) : QString();
    switch (row.kind) {
    case ControlKind::Label:
        return new QLabel(caption, parent);
    case ControlKind::PictureBox:
        return new PlotBox(parent);
    case ControlKind::OptionButton:
        return new QRadioButton(caption, parent);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, parent);
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    }
    return nullptr;
}

template <class T> constexpr ControlKind kKindOf = ControlKind::Label;
template <> constexpr ControlKind kKindOf<PlotBox> = ControlKind::PictureBox;
template <> constexpr ControlKind kKindOf<QRadioButton> = ControlKind::OptionButton;
template <> constexpr ControlKind kKindOf<QPushButton> = ControlKind::CommandButton;

// The name of a row of the control table, checked when the window is compiled:
// a name that is not in the table, or names a control of another kind, does
// not compile.
template <class T> struct RowName {
    consteval RowName(const char* rowName)
        : name(rowName)
    {
        if (!hasControl(name, kKindOf<T>))
            throw "the control table has no such row of this kind";
    }
    const char* name;
};

template <class T> T* control(const QWidget* form, RowName<T> row)
{
    return form->findChild<T*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
}

constexpr auto kOptionRows = std::count_if(
    kControls.begin(), kControls.end(), [](const ControlRow& row) { return row.kind == ControlKind::OptionButton; });
static_assert(kOptionRows == fourier::kOptionCount, "one option button per term count");

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
{
    setWindowTitle(tr(kTitle) + QString::fromUtf8(kCredit));
    setWindowIcon(programIcon());
    setFont(captionFont(kWindowFontPoints));
    setGeometry(pixelRect(kClientLeftTwips, kClientTopTwips, kClientWidthTwips, kClientHeightTwips));
    setMinimumSize(kClientSize);
    buildControls();
    // Made after the controls, so that it outlives them.
    m_style = new ScaledStyle;
    m_style->setParent(this);
    for (QWidget* control : m_controls)
        control->setStyle(m_style);

    Options[0]->setChecked(true);
    const std::array buttons{Command1, Command3};
    new Form1Keys(Options, buttons, this);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);

    Form1_Load();
    fourier::NoArea nowhere;
    Picture1->setScaledDrawing(
        [this, nowhere](fourier::PlotArea& area) mutable { fourier::replay(m_shown, area, nowhere); });
    Picture2->setScaledDrawing(
        [this, nowhere](fourier::PlotArea& area) mutable { fourier::replay(m_shown, nowhere, area); });

    m_sound = new SoundActions(this);
    // Each step as a user takes it; the choice is the show's own, not one
    // that ends it.
    m_show = new BuildUpShow(
        *m_sound,
        [this](int option) {
            m_showSteps = true;
            Options[std::size_t(option)]->setChecked(true);
            m_showSteps = false;
            Command1_Click();
        },
        this);
    // A click or Space on the option just chosen toggles nothing, and the
    // arrow keys choose without a click: either ends the show.
    for (QRadioButton* option : Options) {
        connect(option, &QRadioButton::toggled, this, [this] {
            if (!m_showSteps)
                m_show->stop();
        });
        connect(option, &QRadioButton::clicked, m_show, &BuildUpShow::stop);
    }
    connect(Command1, &QPushButton::clicked, m_show, &BuildUpShow::stop);
    wirePlotMenus(*this, *m_sound);
    describeOptions(*this);
    describePlotAreas(*this);

    // Paint means the window system asking for the window to be drawn again
    // (first showing, uncovering, restoring), which reaches the native
    // window as an expose; the toolkit's own repaints of single controls
    // must not bring the axis back.
    create();
    windowHandle()->installEventFilter(this);
    Picture1->setFocus();
}

void Form1::buildControls()
{
    std::vector<std::pair<int, QWidget*>> focusChain;
    for (const ControlRow& row : kControls) {
        QWidget* control = makeControl(row, this);
        m_controls.push_back(control);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setGeometry(pixelRect(row));
        // A picture box keeps its picture at this, the normal, size, whatever
        // size the window has when it first shows.
        if (auto* box = qobject_cast<PlotBox*>(control))
            box->setKeptSize(box->contentsRect().size());
        control->setFont(captionFont(row.fontPoints));
        if (row.kind != ControlKind::Label)
            focusChain.emplace_back(row.focusOrder, control);
    }

    Picture1 = control<PlotBox>(this, "Picture1");
    Picture2 = control<PlotBox>(this, "Picture2");
    Label1 = control<QLabel>(this, "Label1");
    Label3 = control<QLabel>(this, "Label3");
    Command1 = control<QPushButton>(this, "Command1");
    Command3 = control<QPushButton>(this, "Command3");
    // The option buttons in the table's order are Option1 ... Option7.
    std::size_t option = 0;
    for (const ControlRow& row : kControls) {
        if (row.kind == ControlKind::OptionButton)
            Options[option++] = findChild<QRadioButton*>(QLatin1String(row.name), Qt::FindDirectChildrenOnly);
    }

    // A screen reader names each plot area after its heading.
    Picture2->setAccessibleName(Label1->text());
    Picture1->setAccessibleName(Label3->text());

    std::sort(focusChain.begin(), focusChain.end());
    for (std::size_t k = 1; k < focusChain.size(); ++k)
        setTabOrder(focusChain[k - 1].second, focusChain[k].second);
}

// The whole content, enlarged as far as the window allows and centred: the
// controls' places, their fonts and the style's sizes, and the pictures
// drawn anew at the new size.
void Form1::resizeEvent(QResizeEvent* event)
{
    QWidget::resizeEvent(event);
    enlargeContent();
}

void Form1::enlargeContent()
{
    const LayoutScale scale = ::layoutScale(size());
    if (scale == m_scale)
        return;
    const bool newFactor = scale.factor != m_scale.factor;
    m_scale = scale;
    if (newFactor) {
        m_style->setScale(scale.factor);
        Picture1->setScale(scale.factor);
        Picture2->setScale(scale.factor);
        for (std::size_t r = 0; r < kControls.size(); ++r) {
            m_controls[r]->setFont(captionFont(kControls[r].fontPoints, scale.factor));
            // Frames take their widths anew from the style.
            QEvent change(QEvent::StyleChange);
            QCoreApplication::sendEvent(m_controls[r], &change);
        }
    }
    for (std::size_t r = 0; r < kControls.size(); ++r)
        m_controls[r]->setGeometry(scaledRect(pixelRect(kControls[r]), scale));
    if (newFactor) {
        Picture1->redrawScaled();
        Picture2->redrawScaled();
    }
}

QFont Form1::headingFont() const
{
    return captionFont(rowNamed("Label1").fontPoints);
}

void Form1::showBuildUp()
{
    m_show->start();
}

void Form1::escape()
{
    if (m_show->running() || m_sound->playing()) {
        m_show->stop();
        m_sound->stop();
    } else if (isFullScreen()) {
        toggleFullScreen();
    }
}

void Form1::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

// Beside the window, which goes on working while the help is read; asked
// for again, the same help comes to the front.
void Form1::showHelp()
{
    if (!m_help)
        m_help = makeHelpDialog(this);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    m_show->stop();
    QWidget::closeEvent(event);
}

bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Expose && watched == windowHandle() && windowHandle()->isExposed())
        Form1_Paint();
    return QWidget::eventFilter(watched, event);
}

void Form1::Form1_Load()
{
    fourier::setPlotScale(Picture1->area());
    fourier::setPlotScale(Picture2->area());
}

void Form1::Form1_Paint()
{
    fourier::drawAxis(Picture1->area());
    Picture1->showChanges();
    setShown({m_shown.run, true});
}

void Form1::Command1_Click()
{
    const fourier::OptionStates options = optionStates();
    fourier::drawingRun(options, Picture1->area(), Picture2->area());
    Picture1->showChanges();
    Picture2->showChanges();
    setShown({options, false});
}

fourier::OptionStates Form1::optionStates() const
{
    fourier::OptionStates states{};
    for (std::size_t o = 0; o < Options.size(); ++o)
        states[o] = Options[o]->isChecked();
    return states;
}

void Form1::Command3_Click()
{
    QCoreApplication::exit(0);
}

// The copy, save and print actions take what is shown from here; a screen
// reader hears of each change.
void Form1::setShown(const fourier::Shown& shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    describePlotAreas(*this);
    Picture1->redrawScaled();
    Picture2->redrawScaled();
}
