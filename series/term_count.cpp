#include "term_count.h"

namespace fourier {

int termCount(const OptionStates& options)
{
    int n = 0;
    for (int o = 0; o < kOptionCount; ++o) {
        if (options[o])
            n = kTermCounts[o];
    }
    return n;
}

} // namespace fourier
