#include "shown_run.h"

#include "build_up_show.h"
#include "picture_actions.h"
#include "plot_box.h"
#include "sound_actions.h"

#include <QCoreApplication>
#include <QMessageBox>

#include <utility>

ShownRun::ShownRun(
    QWidget* window, Picture components, Picture sum, const QFont& headingFont, std::function<void(int terms)> step)
    : QObject(window)
    , m_window(window)
    , m_components(std::move(components))
    , m_sum(std::move(sum))
    , m_headingFont(headingFont)
    , m_sound(new SoundActions(window, m_saves))
    , m_show(new BuildUpShow(*m_sound, std::move(step), this))
{
}

void ShownRun::drawn(int terms)
{
    setShown({terms, false});
}

void ShownRun::axisDrawn()
{
    setShown({m_shown.run, true});
}

void ShownRun::setShown(const fourier::Shown& shown)
{
    if (shown == m_shown)
        return;
    m_shown = shown;
    emit shownChanged(m_shown);
}

Sheet ShownRun::sheet(fourier::PictureContent content) const
{
    using fourier::PictureContent;
    Sheet sheet;
    if (content != PictureContent::Sum) {
        sheet.panels.push_back({Sheet::Area::Picture2, m_components.heading, m_components.box->area().image(),
            fourier::componentsLine(m_shown.run)});
    }
    if (content != PictureContent::Components) {
        sheet.panels.push_back(
            {Sheet::Area::Picture1, m_sum.heading, m_sum.box->area().image(), fourier::sumLine(m_shown.run)});
    }
    sheet.font = m_headingFont;
    sheet.shown = m_shown;
    sheet.fileStem = fourier::pictureFileStem(m_shown.run, content);
    return sheet;
}

void ShownRun::copy(fourier::PictureContent content)
{
    if (const PictureActions* pictures = pictureActions(m_window))
        pictures->copy(sheet(content));
}

void ShownRun::saveAs(fourier::PictureContent content)
{
    if (const PictureActions* pictures = pictureActions(m_window))
        pictures->saveAs(m_window, m_saves, sheet(content));
}

void ShownRun::print(fourier::PictureContent content)
{
    if (const PictureActions* pictures = pictureActions(m_window))
        pictures->print(m_window, m_saves, sheet(content));
}

// What is heard is what the window shows: before the first run there is
// no sum, which the user is told, as the pictures taken away say it too.
bool ShownRun::sayNothingDrawn()
{
    if (m_shown.run)
        return false;
    QMessageBox::information(m_window, QCoreApplication::translate("ShownRun", "Anhören nicht möglich"),
        QCoreApplication::translate("ShownRun", "Noch nicht dargestellt: Es gibt noch keine Summe zum Anhören."));
    return true;
}

void ShownRun::playSum()
{
    if (!sayNothingDrawn())
        m_sound->playSum(*m_shown.run);
}

void ShownRun::saveSumSound()
{
    if (!sayNothingDrawn())
        m_sound->saveSumAs(*m_shown.run, fourier::pictureFileStem(m_shown.run, fourier::PictureContent::Sum));
}

void ShownRun::playBuildUp()
{
    m_sound->playBuildUp();
}

void ShownRun::saveBuildUpSound()
{
    m_sound->saveBuildUpAs();
}

void ShownRun::showBuildUp()
{
    m_show->start();
}

bool ShownRun::soundOrShowRunning() const
{
    return m_show->running() || m_sound->playing();
}

void ShownRun::stop()
{
    m_show->stop();
    m_sound->stop();
}

void ShownRun::escape()
{
    if (soundOrShowRunning())
        stop();
    else
        emit fullScreenLeaveWanted();
}
