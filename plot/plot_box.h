#pragma once

#include "plot_image.h"

#include <QFrame>

#include <functional>
#include <optional>

// The picture box on screen: a sunken frame showing a PlotImage 1:1 in
// device pixels. Drawing goes to area(); call showChanges() when it is done.
//
// Where the window shows its content enlarged, the box is enlarged with it,
// but area() keeps the size given to setKeptSize(): what is kept, taken away
// and described does not change with the scale. The screen then shows a
// second picture, drawn anew at the enlarged size by the drawing given to
// setScaledDrawing(), with lines one enlarged logical pixel wide.
class PlotBox : public QFrame {
    Q_OBJECT

public:
    explicit PlotBox(QWidget* parent = nullptr);

    PlotImage& area() { return m_area; }
    const PlotImage& area() const { return m_area; }
    // Repaints what the drawing since the last call changed, and only that.
    void showChanges();

    // The size of area() in logical pixels, whatever the scale: what the
    // box holds inside its frame at the window's normal size. Until it is
    // given, area() takes the size inside the frame, as suits a box that is
    // never enlarged.
    void setKeptSize(QSize size);
    // How to draw what area() shows on a fresh area of another size.
    void setScaledDrawing(std::function<void(fourier::PlotArea&)> draw);
    // The factor the window's content is enlarged by; set before the box
    // gets its enlarged geometry.
    void setScale(qreal scale);
    qreal scale() const { return m_scale; }
    // Draws the enlarged picture anew: after a change of what area() shows,
    // of the box's size or of its screen's density.
    void redrawScaled();
    // What the screen shows inside the frame.
    const PlotImage& shownArea() const { return m_scaled ? *m_scaled : m_area; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void matchSurface();
    void paintFocusLine(QPainter& painter) const;

    PlotImage m_area;
    qreal m_scale = 1.0;
    QSize m_keptSize;
    std::function<void(fourier::PlotArea&)> m_drawScaled;
    std::optional<PlotImage> m_scaled;
};
