#pragma once

#include "shown.h"
#include "term_count.h"

#include <QWidget>

#include <array>

class PlotBox;
class QLabel;
class QPushButton;
class QRadioButton;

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

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildControls();

    void Form1_Load();
    void Form1_Paint();
    void Command1_Click();
    void Command3_Click();

    void setShown(const fourier::Shown& shown);
    fourier::Shown m_shown;
};
