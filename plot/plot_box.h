#pragma once

#include "plot_image.h"

#include <QFrame>

// The picture box on screen: a sunken frame showing a PlotImage 1:1 in
// device pixels. Drawing goes to area(); call showChanges() when it is done.
class PlotBox : public QFrame {
    Q_OBJECT

public:
    explicit PlotBox(QWidget* parent = nullptr);

    PlotImage& area() { return m_area; }
    const PlotImage& area() const { return m_area; }
    // Repaints what the drawing since the last call changed, and only that.
    void showChanges();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void matchSurface();

    PlotImage m_area;
};
