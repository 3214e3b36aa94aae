#include "form1.h"

#include "accessible_descriptions.h"
#include "build_up_show.h"
#include "descriptions.h"
#include "drawing_run.h"
#include "form1_keys.h"
#include "form1_layout.h"
#include "help_dialog.h"
#include "plot_box.h"
#include "plot_menus.h"
#include "program_icon.h"
#include "program_texts.h"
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
#include <initializer_list>
#include <string_view>
#include <utility>
#include <vector>

namespace {

// The credit is a name: it stays as it is in every language.
const char* const kCredit = "    © Fourier-Werkstatt";

// Keeps `control` in the field of its row's name, of those given.
template <class T>
T* keep(const ControlRow& row, T* control, std::initializer_list<std::pair<std::string_view, T**>> fields)
{
    for (const auto& [name, field] : fields) {
        if (name == row.name)
            *field = control;
    }
    return control;
}

constexpr auto kOptionRows = std::count_if(
    kControls.begin(), kControls.end(), [](const ControlRow& row) { return row.kind == ControlKind::OptionButton; });
static_assert(kOptionRows == fourier::kOptionCount, "one option button per term count");

} // namespace

Form1::Form1(QWidget* parent)
    : QWidget(parent)
{
    // The program's name, as the desktop entry has it, then the credit.
    setWindowTitle(ProgramTexts::title() + QString::fromUtf8(kCredit));
    setWindowIcon(programIcon());
    setFont(windowFont());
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
    wirePlotMenus(
        {this, plotAreas(), [this](const std::vector<const PlotBox*>& boxes) { return sheetOf(*this, boxes); },
            [this] { return optionStates(); }, [this]() -> SoundActions& { return *m_sound; },
            [this] { showBuildUp(); }, [this] { escape(); }, [this] { showHelp(); }, [this] { toggleFullScreen(); }});
    describeOptions(Options);
    describePlotAreas(plotAreas(), m_shown);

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
    std::size_t option = 0;
    for (const ControlRow& row : kControls) {
        QWidget* control = makeControl(row, option);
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

    // A screen reader names each plot area after its heading.
    for (std::size_t r = 0; r < kControls.size(); ++r) {
        if (kControls[r].heading == nullptr)
            continue;
        const auto* box = static_cast<PlotBox*>(m_controls[r]);
        const auto* heading
            = static_cast<QLabel*>(m_controls[std::size_t(findRow(kControls[r].heading) - kControls.begin())]);
        m_headings[box] = heading;
        m_controls[r]->setAccessibleName(heading->text());
    }

    std::sort(focusChain.begin(), focusChain.end());
    for (std::size_t k = 1; k < focusChain.size(); ++k)
        setTabOrder(focusChain[k - 1].second, focusChain[k].second);
}

// The option buttons in the table's order are Option1 ... Option7.
QWidget* Form1::makeControl(const ControlRow& row, std::size_t& option)
{
    const QString caption = row.caption ? QCoreApplication::translate("Form1", row.caption) : QString();
    switch (row.kind) {
    case ControlKind::Label:
        return keep(row, new QLabel(caption, this), {{"Label1", &Label1}, {"Label3", &Label3}});
    case ControlKind::PictureBox:
        return keep(row, new PlotBox(this), {{"Picture1", &Picture1}, {"Picture2", &Picture2}});
    case ControlKind::OptionButton:
        return Options.at(option++) = new QRadioButton(caption, this);
    case ControlKind::CommandButton: {
        auto* button = new QPushButton(caption, this);
        button->setAutoDefault(false);
        button->setDefault(false);
        return keep(row, button, {{"Command1", &Command1}, {"Command3", &Command3}});
    }
    }
    return nullptr;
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
    return captionFont(findRow("Label1")->fontPoints);
}

QFont Form1::windowFont()
{
    return captionFont(kWindowFontPoints);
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
        m_help = makeHelpDialog(this, {Label1->text(), Label3->text(), Command1->text(), Command3->text()});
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
    describePlotAreas(plotAreas(), m_shown);
    Picture1->redrawScaled();
    Picture2->redrawScaled();
}

Sheet sheetOf(const Form1& form, const std::vector<const PlotBox*>& boxes)
{
    const std::optional<fourier::OptionStates>& run = form.shown().run;
    Sheet sheet;
    for (const PlotBox* box : boxes) {
        const bool sum = box == form.Picture1;
        sheet.panels.push_back({sum ? Sheet::Area::Picture1 : Sheet::Area::Picture2, form.m_headings.at(box)->text(),
            box->area().image(), sum ? fourier::sumLine(run) : fourier::componentsLine(run)});
    }
    sheet.font = form.headingFont();
    sheet.shown = form.shown();
    const bool both = boxes.size() > 1;
    sheet.fileStem = fourier::pictureFileStem(run,
        both ? fourier::PictureContent::Both
             : (boxes.front() == form.Picture1 ? fourier::PictureContent::Sum : fourier::PictureContent::Components));
    return sheet;
}
