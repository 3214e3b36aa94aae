#pragma once

#include "form1_layout.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class PlotBox;
class QDialog;
class QLabel;
class QPushButton;
class QRadioButton;
class ScaledPopups;
class ScaledStyle;
class ShownRun;

// The program's only window. Its controls carry the names of the control
// table; code outside the window asks for them by role.
class Form1 : public QWidget {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);

    PlotBox* componentsPicture() const { return Picture2; }
    PlotBox* sumPicture() const { return Picture1; }
    // The term count of the option chosen now.
    int chosenTerms() const;
    // What the window shows and all that is done with it.
    ShownRun& shownRun() const { return *m_run; }
    // The window's own font, which most of its captions have, at its normal size.
    static QFont windowFont();
    // How the content is enlarged to fill the window now.
    const LayoutScale& layoutScale() const { return m_scale; }

    // For a later start of the program: to the front, restored if minimised, full screen if asked.
    void comeForward(bool fullScreen);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    QRect placed(const ControlRow& row) const;
    void buildControls();
    QWidget* makeControl(const ControlRow& row);
    void enlargeContent();
    void wireShownRun();
    void showStep(int terms);
    void showShown();
    void toggleFullScreen();
    void showHelp();

    void Form1_Load();
    void Form1_Paint();
    void Command1_Click();
    void Command3_Click();

    PlotBox* Picture1 = nullptr; // lower: the sum
    PlotBox* Picture2 = nullptr; // upper: the components
    QLabel* Label1 = nullptr; // heads Picture2
    QLabel* Label3 = nullptr; // heads Picture1
    std::vector<QRadioButton*> m_options; // Option1 ... Option7, the choices in their order
    QPushButton* Command1 = nullptr; // "Darstellen"
    QPushButton* Command3 = nullptr; // "&Exit"

    std::vector<QWidget*> m_controls; // in the control table's order
    ScaledStyle* m_style = nullptr;
    ScaledPopups* m_popups = nullptr;
    LayoutScale m_scale;
    ShownRun* m_run = nullptr;
    bool m_showSteps = false; // the show, not the user, is choosing an option
    QPointer<QDialog> m_help;
};
