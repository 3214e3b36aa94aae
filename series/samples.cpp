#include "samples.h"

namespace fourier {

std::vector<double> samplePositions()
{
    std::vector<double> positions;
    positions.reserve(kSampleCount);
    forEachSample([&](double i) { positions.push_back(i); });
    return positions;
}

} // namespace fourier
