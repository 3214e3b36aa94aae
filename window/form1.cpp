#include "form1.h"

#include "accessible_descriptions.h"
#include "announce.h"
#include "build_up_show.h"
#include "descriptions.h"
#include "drawing_run.h"
#include "form1_keys.h"
#include "help_dialog.h"
#include "plot_box.h"
#include "plot_menus.h"
#include "program_icon.h"
#include "program_texts.h"
#include "scaled_popups.h"
#include "scaled_style.h"
#include "shown_run.h"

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
#include <utility>
#include <vector>

namespace {

// The credit is a name: it stays as it is in every language.
const char* const kCredit = "    © Fourier-Werkstatt";

QString translatedCaption(const char* caption)
{
    return caption != nullptr ? QCoreApplication::translate("Form1", caption) : QString();
}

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
    groupOptions(this, m_options);
    // Made after the controls, so that it outlives them.
    m_style = new ScaledStyle;
    m_style->setParent(this);
    for (QWidget* control : m_controls)
        control->setStyle(m_style);
    m_popups = new ScaledPopups(this, m_style);

    m_options.front()->setChecked(true);
    const std::array buttons{Command1, Command3};
    new Form1Keys(m_options, buttons, this);
    connect(Command1, &QPushButton::clicked, this, &Form1::Command1_Click);
    connect(Command3, &QPushButton::clicked, this, &Form1::Command3_Click);

    Form1_Load();
    wireShownRun();
    describeChoices(m_options);

    // Paint means the window system asking for the window to be drawn again
    // (first showing, uncovering, restoring), which reaches the native
    // window as an expose; the toolkit's own repaints of single controls
    // must not bring the axis back. Clicks reach the native window first too.
    create();
    windowHandle()->installEventFilter(this);
    Picture1->setFocus();
}

// A language written right to left has the window mirrored, as Qt mirrors
// the layouts it makes: the table's places, which Qt takes as they are,
// mirrored here. The window keeps its size, and the pictures their
// mathematics: they are not laid out, but drawn.
QRect Form1::placed(const ControlRow& row) const
{
    return isRightToLeft() ? mirroredRect(pixelRect(row)) : pixelRect(row);
}

void Form1::buildControls()
{
    std::vector<std::pair<int, QWidget*>> focusChain;
    for (const ControlRow& row : kControls) {
        QWidget* control = makeControl(row);
        m_controls.push_back(control);
        control->setObjectName(QString::fromLatin1(row.name));
        control->setGeometry(placed(row));
        // A picture box keeps its picture at this, the normal, size, whatever
        // size the window has when it first shows.
        if (auto* box = qobject_cast<PlotBox*>(control))
            box->setKeptSize(box->contentsRect().size());
        control->setFont(captionFont(row.fontPoints));
        if (kindOf(row.role) != ControlKind::Label)
            focusChain.emplace_back(row.focusOrder, control);
    }

    // A screen reader names each plot area after its heading.
    Picture2->setAccessibleName(Label1->text());
    Picture1->setAccessibleName(Label3->text());

    std::sort(focusChain.begin(), focusChain.end());
    for (std::size_t k = 1; k < focusChain.size(); ++k)
        setTabOrder(focusChain[k - 1].second, focusChain[k].second);
}

QWidget* Form1::makeControl(const ControlRow& row)
{
    const QString caption = translatedCaption(row.caption);
    switch (row.role) {
    case Role::UpperHeading:
        return Label1 = new QLabel(caption, this);
    case Role::LowerHeading:
        return Label3 = new QLabel(caption, this);
    case Role::Components:
        return Picture2 = new PlotBox(this);
    case Role::Sum:
        return Picture1 = new PlotBox(this);
    case Role::Choice: {
        const fourier::Choice& choice = fourier::kChoices[m_options.size()];
        m_options.push_back(new QRadioButton(fourier::choiceCaption(choice), this));
        return m_options.back();
    }
    case Role::Draw:
    case Role::Exit:
        break;
    }
    auto* button = new QPushButton(caption, this);
    button->setAutoDefault(false);
    button->setDefault(false);
    (row.role == Role::Draw ? Command1 : Command3) = button;
    return button;
}

// What is shown and done with it: the pictures drawn anew at an enlarged
// size and described from it, the build-up's steps taken as a user takes
// them, and the menus and keys.
void Form1::wireShownRun()
{
    m_run = new ShownRun(this, {Picture2, Label1->text()}, {Picture1, Label3->text()},
        captionFont(rowOf(Role::UpperHeading).fontPoints), [this](int terms) { showStep(terms); });
    Picture1->setScaledDrawing([this](fourier::PlotArea& area) {
        fourier::NoArea nowhere;
        fourier::replay(m_run->shown(), area, nowhere);
    });
    Picture2->setScaledDrawing([this](fourier::PlotArea& area) {
        fourier::NoArea nowhere;
        fourier::replay(m_run->shown(), nowhere, area);
    });
    connect(m_run, &ShownRun::shownChanged, this, &Form1::showShown);
    connect(m_run, &ShownRun::helpWanted, this, &Form1::showHelp);
    connect(m_run, &ShownRun::fullScreenToggleWanted, this, &Form1::toggleFullScreen);
    connect(m_run, &ShownRun::fullScreenLeaveWanted, this, [this] {
        if (isFullScreen())
            toggleFullScreen();
    });
    describePlotAreas({Picture2, Picture1}, m_run->shown());

    // A click or Space on the option just chosen toggles nothing, and the
    // arrow keys choose without a click: either ends the show.
    BuildUpShow& show = m_run->buildUpShow();
    for (QRadioButton* option : m_options) {
        connect(option, &QRadioButton::toggled, this, [this, &show] {
            if (!m_showSteps)
                show.stop();
        });
        connect(option, &QRadioButton::clicked, &show, &BuildUpShow::stop);
    }
    connect(Command1, &QPushButton::clicked, &show, &BuildUpShow::stop);
    wirePlotMenus(this, Picture2, Picture1, *m_run);
}

// A step of the build-up shown: the choice the show makes is its own, not
// one that ends it.
void Form1::showStep(int terms)
{
    m_showSteps = true;
    m_options[*fourier::choiceOf(terms)]->setChecked(true);
    m_showSteps = false;
    Command1_Click();
}

// A screen reader hears of each change of what is shown.
void Form1::showShown()
{
    describePlotAreas({Picture2, Picture1}, m_run->shown());
    Picture1->redrawScaled();
    Picture2->redrawScaled();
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
        m_popups->setScale(scale.factor);
        if (m_help && m_help->isVisible())
            m_popups->fit(m_help, kHelpSize);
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
        m_controls[r]->setGeometry(scaledRect(placed(kControls[r]), scale));
    if (newFactor) {
        Picture1->redrawScaled();
        Picture2->redrawScaled();
    }
}

QFont Form1::windowFont()
{
    return captionFont(kWindowFontPoints);
}

void Form1::toggleFullScreen()
{
    setWindowState(windowState() ^ Qt::WindowFullScreen);
}

void Form1::comeForward(bool fullScreen)
{
    setWindowState((windowState() & ~Qt::WindowMinimized) | (fullScreen ? Qt::WindowFullScreen : Qt::WindowNoState));
    raise();
    activateWindow();
}

// Beside the window, which goes on working while the help is read; asked
// for again, the same help comes to the front. Each time it opens, it takes
// the window's scale and comes centred over the window.
void Form1::showHelp()
{
    if (!m_help)
        m_help = makeHelpDialog(this, {Label1->text(), Label3->text(), Command1->text(), Command3->text()});
    if (!m_help->isVisible())
        m_popups->fit(m_help, kHelpSize);
    m_help->show();
    m_help->raise();
    m_help->activateWindow();
}

void Form1::closeEvent(QCloseEvent* event)
{
    m_run->buildUpShow().stop();
    QWidget::closeEvent(event);
}

// Any click in the window ends the build-up shown, wherever it lands: the
// window sees it before the control under it.
bool Form1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::MouseButtonPress && watched == windowHandle())
        m_run->buildUpShow().stop();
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
    m_run->axisDrawn();
}

void Form1::Command1_Click()
{
    const int n = chosenTerms();
    fourier::drawingRun(n, Picture1->area(), Picture2->area());
    Picture1->showChanges();
    Picture2->showChanges();
    m_run->drawn(n);
    announce(Command1, fourier::drawnAnnouncement(n));
}

// The options are one group, so one of them is chosen; were none, the count
// would be 0, a run of the first term alone.
int Form1::chosenTerms() const
{
    int n = 0;
    for (std::size_t k = 0; k < m_options.size(); ++k) {
        if (m_options[k]->isChecked())
            n = fourier::kChoices[k].terms;
    }
    return n;
}

void Form1::Command3_Click()
{
    QCoreApplication::exit(0);
}
