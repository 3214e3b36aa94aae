#pragma once

#include "plot_area.h"

#include <vector>

// A plot area that only writes down what it is asked to do, into a log it may
// share with other areas, so that the order across areas shows too.
struct PlotOp {
    enum Kind { Scale, Cls, PSet, LineTo, LineBetween };
    int area;
    Kind kind;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    fourier::Rgb colour{};
    friend bool operator==(const PlotOp&, const PlotOp&) = default;
};

class RecordingArea final : public fourier::PlotArea {
public:
    RecordingArea(int id, std::vector<PlotOp>& log)
        : m_id(id)
        , m_log(log)
    {
    }

    void Scale(float x1, float y1, float x2, float y2) override
    {
        m_log.push_back({m_id, PlotOp::Scale, x1, y1, x2, y2});
    }
    void Cls() override { m_log.push_back({m_id, PlotOp::Cls}); }
    void PSet(float x, float y) override { m_log.push_back({m_id, PlotOp::PSet, x, y}); }
    void Line(float x, float y, fourier::Rgb c) override { m_log.push_back({m_id, PlotOp::LineTo, 0, 0, x, y, c}); }
    void Line(float x1, float y1, float x2, float y2, fourier::Rgb c) override
    {
        m_log.push_back({m_id, PlotOp::LineBetween, x1, y1, x2, y2, c});
    }

private:
    int m_id;
    std::vector<PlotOp>& m_log;
};
