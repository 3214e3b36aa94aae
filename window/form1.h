#pragma once

#include "form1_layout.h"
#include "plot_areas.h"
#include "sheet.h"
#include "shown.h"
#include "term_count.h"

#include <QPointer>
#include <QWidget>

#include <array>
#include <map>
#include <vector>

class BuildUpShow;
class PlotBox;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class ScaledStyle;
class SoundActions;

// The program's only window.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    PlotBox* Picture1 = nullptr; // lower: the sum
    PlotBox* Picture2 = nullptr; // upper: the components
    QLabel* Label1 = nullptr;
    QLabel* Label3 = nullptr;
    std::array<QRadioButton*, fourier::kOptionCount> Options{}; // Option1 ... Option7
    QPushButton* Command1 = nullptr; // "Darstellen"
    QPushButton* Command3 = nullptr; // "&Exit"

    // The option buttons' states now.
    fourier::OptionStates optionStates() const;
    // What the plot areas show now.
    const fourier::Shown& shown() const { return m_shown; }
    // The headings' font at the window's normal size, for what is taken away.
    QFont headingFont() const;
    // The window's own font, which most of its captions have, at its normal size.
    static QFont windowFont();
    // How the content is enlarged to fill the window now.
    const LayoutScale& layoutScale() const { return m_scale; }

    BuildUpShow& buildUpShow() const { return *m_show; }
    // "Aufbau zeigen".
    void showBuildUp();
    // Stops the sound or the build-up that runs; when none runs, leaves full screen.
    void escape();
    void toggleFullScreen();
    // For a later start of the program: to the front, restored if minimised, full screen if asked.
    void comeForward(bool fullScreen);
    // One help window at a time.
    void showHelp();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend Sheet sheetOf(const Form1& form, const std::vector<const PlotBox*>& boxes);

    void buildControls();
    QWidget* makeControl(const ControlRow& row, std::size_t& option);
    void enlargeContent();

    void Form1_Load();
    void Form1_Paint();
    void Command1_Click();
    void Command3_Click();

    void setShown(const fourier::Shown& shown);
    PlotAreas plotAreas() const { return {Picture2, Picture1}; }
    fourier::Shown m_shown;
    std::vector<QWidget*> m_controls; // in the control table's order
    std::map<const PlotBox*, const QLabel*> m_headings; // each plot area's
    ScaledStyle* m_style = nullptr;
    LayoutScale m_scale;
    SoundActions* m_sound = nullptr;
    BuildUpShow* m_show = nullptr;
    bool m_showSteps = false; // the show, not the user, is choosing an option
    QPointer<QDialog> m_help;
};

// The plot areas as they are taken away, top to bottom, each under its
// heading, with what they show now.
Sheet sheetOf(const Form1& form, const std::vector<const PlotBox*>& boxes);
