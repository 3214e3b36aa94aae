#pragma once

#include <QProxyStyle>

// The application's style with each of its sizes multiplied by one factor,
// for the window's own controls while their content is shown enlarged: the
// option and button indicators, margins and frames grow with the texts and
// are drawn at the new size, not magnified. At factor 1 it is the
// application's style, size for size. The window's menus, messages and help
// take it too while enlarged (ScaledPopups); Qt's file and print dialogs
// keep the application's.
class ScaledStyle : public QProxyStyle {
public:
    ScaledStyle();

    void setScale(qreal scale) { m_scale = scale; }

    int pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const override;
    QRect subElementRect(SubElement element, const QStyleOption* option, const QWidget* widget) const override;
    QSize sizeFromContents(
        ContentsType type, const QStyleOption* option, const QSize& contents, const QWidget* widget) const override;
    void drawControl(
        ControlElement element, const QStyleOption* option, QPainter* painter, const QWidget* widget) const override;

private:
    // The classic sunken frame of the picture boxes, whose two lines the
    // application's style draws one pixel wide at any size.
    bool drawsWinPanel(const QStyleOption* option) const;
    int winPanelWidth() const;

    // Set to 1 while a menu item is measured as at the normal size.
    mutable qreal m_scale = 1.0;
};
